#include "platform/system/namedtexts.h"

#include "platform/system/uilanguage.h"

#include <algorithm>
#include <optional>

namespace platform {

TMessage TNamedTexts::Compose(std::string_view name, std::initializer_list<TMessage> parts) const {
  return ComposeMessage(TextByName(name), InterfaceCodePage(), std::span<const TMessage>(parts.begin(), parts.size()));
}

namespace {

// The part a mark at `pattern[i]` ("%s" or "%N$s") stands for, and its length; nothing when
// no mark starts there. `next` counts the plain marks.
struct Mark {
  std::size_t Part;
  std::size_t Length;
};

std::optional<Mark> MarkAt(std::string_view pattern, std::size_t i, std::size_t& next) {
  if (pattern.substr(i, 2) == "%s") return Mark{next++, 2};
  if (i + 3 < pattern.size() && pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
      pattern.substr(i + 2, 2) == "$s")
    return Mark{static_cast<std::size_t>(pattern[i + 1] - '1'), 4};
  return std::nullopt;
}

}  // namespace

TMessage ComposeMessage(std::string_view pattern, int cp, std::span<const TMessage> parts) {
  TMessage message;
  std::string run;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.substr(i, 2) == "%%") {
      run += '%';
      ++i;
      continue;
    }
    const std::optional<Mark> mark = MarkAt(pattern, i, next);
    if (!mark || mark->Part >= parts.size()) {
      run += pattern[i];
      continue;
    }
    if (!run.empty()) message.Own(run, cp);
    run.clear();
    message.Append(parts[mark->Part]);
    i += mark->Length - 1;
  }
  if (!run.empty()) message.Own(run, cp);
  return message;
}

std::vector<int> MarkedParts(std::string_view pattern) {
  std::vector<int> used;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.substr(i, 2) == "%%") {
      ++i;
    } else if (const std::optional<Mark> mark = MarkAt(pattern, i, next)) {
      used.push_back(static_cast<int>(mark->Part) + 1);
      i += mark->Length - 1;
    }
  }
  std::sort(used.begin(), used.end());
  return used;
}

TMessage MessageOf(const std::exception& e, const TNamedTexts& texts) {
  if (const auto* m = dynamic_cast<const EMessageError*>(&e)) return m->MessageIn(texts);
  return MessageOf(e);
}

}  // namespace platform
