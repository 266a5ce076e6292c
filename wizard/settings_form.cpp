// The settings file: what the Finish button writes.
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/customedit.h"
#include "platform/ui/memo.h"
#include "platform/ui/radiobutton.h"
#include "platform/ui/radiogroup.h"
#include "wizard/mainform.h"

#include "assembly/phones.h"
#include "assembly/tables.h"
#include "wizard/batchrun.h"
#include "wizard/buildrecord.h"
#include "wizard/settingsvalues.h"

using namespace platform;

namespace wizard {

bool TForm1::SaveSettings(std::string* reason) {
  return FSettings->Save(IsListRow() && rbFullVersion->Checked(), !rbHideAdvancedOptions->Checked(), reason);
}

}  // namespace wizard
