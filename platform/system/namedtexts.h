// A program's named texts: every message, title and caption that code shows, looked up by name
// (without regard to case) in the current interface language, as texts of the interface code
// page. The localisation's language manager serves them (localisation::ProgramTexts()); the
// layers below it are handed them: the engine through its build host (assembly/host.h), the
// controls when they are installed.
//
// A message with parts is one named text whose "%s" marks stand for the parts, in order:
//
//   texts.Compose("CannotWriteFile", {platform::TMessage().Path(path), reason})
//
// gives "Cannot write file "<path>": <reason>" in the user's language, each part kept in its
// own encoding (message.h). A translation marks the same parts as the English text, in the
// order of its own sentence ("%2$s" stands for the second part).
#pragma once

#include "platform/system/message.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TNamedTexts {
public:
  virtual ~TNamedTexts() = default;
  virtual std::string TextByName(std::string_view name) const = 0;

  // The named text as a message: the program's own text, each "%s" filled with the next part.
  TMessage Compose(std::string_view name, std::initializer_list<TMessage> parts = {}) const;
};

// `pattern`, a text of code page `cp`, with each "%s" replaced by the next part, each "%N$s"
// (N from 1 to 9) by part N, so that a language can put the parts in its own order, and each
// "%%" by "%"; any other "%" stays. A mark without its part stays as it is; parts without a
// mark are left out.
TMessage ComposeMessage(std::string_view pattern, int cp, std::span<const TMessage> parts);

// The parts a pattern's marks stand for (numbered from 1), in ascending order: a translation
// marks the same parts as its English text.
std::vector<int> MarkedParts(std::string_view pattern);

// The message of an exception in the language of `texts`: errors that keep the name of their
// text compose it here (EMessageError::MessageIn), the others give their message.
TMessage MessageOf(const std::exception& e, const TNamedTexts& texts);

}  // namespace platform
