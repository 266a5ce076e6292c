#include "support/recordinghost.h"

#include "localisation/constants.h"
#include "platform/system/codepage.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace assembly::testing {

namespace {

class BuiltInTexts final : public NamedTexts {
public:
  std::string TextByName(std::string_view name) const override {
    for (const localisation::TBuiltInText& t : localisation::QuirewrightTexts())
      if (SameName(t.Name, name)) return std::string(t.Text);
    throw std::out_of_range("The builder has no named text \"" + std::string(name) + "\"");
  }

private:
  static bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
  }
};

}  // namespace

const NamedTexts& BuilderTexts() {
  static const BuiltInTexts texts;
  return texts;
}

void RecordingHost::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) {
  messages.push_back({text, caption, icon, platform::ToUtf8(text, platform::InterfaceCodePage())});
}

void RecordingHost::ShowComposedMessage(const platform::TMessage& text, const std::string& caption, MessageIcon icon) {
  messages.push_back({text.InCodePage(platform::InterfaceCodePage()), caption, icon, text.Utf8()});
}

void RecordingHost::SetProgress(int position, int max) { progress.emplace_back(position, max); }

std::string FakeTexts::TextByName(std::string_view name) const {
  const auto it = texts_.find(std::string(name));
  return it != texts_.end() ? it->second : std::string("<").append(name) + ">";
}

void RecordingHost::SetWindowEnabled(bool enabled) {
  enabledCalls.push_back(enabled);
  windowEnabled = enabled;
}

}  // namespace assembly::testing
