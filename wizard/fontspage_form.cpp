// The fonts page's part of the window: the JAR size estimate by a trial build.
#include "platform/ui/combobox.h"
#include "platform/ui/popupmenu.h"
#include "wizard/mainform.h"

#include "assembly/fullbuild.h"
#include "platform/ui/application.h"
#include "wizard/fontfit.h"

#include <QCursor>

using namespace platform;

namespace wizard {

int32_t TForm1::GetJarLimitKB() const { return spJARLimit->Value(); }

std::optional<int32_t> TForm1::EstimateJarSize() {
  // The program is ending after a fatal message: no more trial builds.
  if (Application().Terminated()) return std::nullopt;
  assembly::TMIDLETCONFIG config;
  CollectMidletConfig(config);
  assembly::BuildInputs inputs;
  CollectBuildInputs(inputs);
  return wizard::EstimateJarSize(
      *this, FTrialBuildFault, [&](assembly::BuildHost& host) { return MakeBuildContext(inputs, &host); }, config);
}

assembly::TJarCache* TForm1::JarCache() {
  if (!FJarCache) FJarCache = std::make_shared<assembly::TJarCache>();
  return FJarCache.get();
}

}  // namespace wizard
