#include "platform/system/namedtexts.h"

#include "platform/system/uilanguage.h"

namespace platform {

TMessage TNamedTexts::Compose(std::string_view name, std::initializer_list<TMessage> parts) const {
  return ComposeMessage(TextByName(name), InterfaceCodePage(), std::span<const TMessage>(parts.begin(), parts.size()));
}

TMessage ComposeMessage(std::string_view pattern, int cp, std::span<const TMessage> parts) {
  TMessage message;
  std::string run;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool mark = pattern[i] == '%' && i + 1 < pattern.size();
    if (mark && pattern[i + 1] == '%') {
      run += '%';
      ++i;
    } else if (mark && pattern[i + 1] == 's' && next < parts.size()) {
      if (!run.empty()) message.Own(run, cp);
      run.clear();
      message.Append(parts[next++]);
      ++i;
    } else {
      run += pattern[i];
    }
  }
  if (!run.empty()) message.Own(run, cp);
  return message;
}

int MarkCount(std::string_view pattern) {
  int count = 0;
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
    if (pattern[i] != '%') continue;
    if (pattern[i + 1] == 's') ++count;
    ++i;  // "%%" and "%s" are read whole
  }
  return count;
}

TMessage MessageOf(const std::exception& e, const TNamedTexts& texts) {
  if (const auto* m = dynamic_cast<const EMessageError*>(&e)) return m->MessageIn(texts);
  return MessageOf(e);
}

}  // namespace platform
