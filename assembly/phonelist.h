// Phone list files: one set of book midlets is built for each phone model they name, with
// the model's own key layout, JAR size limit and picture settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assembly {

class BuildHost;

struct TPhonesListEntry {
  int32_t Row = 0;         // phone table row 0..506
  uint8_t KeysConfig = 0;  // key layout 0..12
  int32_t JarLimitKB = 0;  // at least 64
  uint8_t Quality = 0;     // 0 none, 1 black-and-white, 2 16 colours, 3 64 colours
  int32_t MaxWidth = 0;    // at least 64
  int32_t MaxHeight = 0;   // at least 32
};

using TPHONESLIST = std::vector<TPhonesListEntry>;

// The next token of a phone list text from `pos` (0-based, advanced in place): the text
// between two double quotes, trimmed of blanks and control characters; ";" outside quotes
// starts a comment up to the line's end. Empty when none is left. `quote` receives the place
// of the token's opening quote (the end of the text when there is none).
std::string ReadListToken(std::string_view text, std::size_t& pos, std::size_t* quote = nullptr);

// Appends the models of a phone list text of the process code page, read from the file
// `fileName`. Every error is shown through the host with the file and the line it stands on
// (PhonesListErrorAtLine, under ErrorTitle); reading goes on to the end. True when there was
// no error at all: the caller then may build from the list, else the user mends the file (the
// program goes on).
bool ParsePhonesList(BuildHost& host, const std::string& fileName, std::string_view text, TPHONESLIST& list);

// Reads the phone list file and parses it: a file saved as UTF-8 or UTF-16 is read in the
// process code page, as text books are. A file that cannot be read is reported
// ("UnableToOpenListOfPhones") and gives false.
bool LoadPhonesList(BuildHost& host, const std::string& fileName, TPHONESLIST& list);

}  // namespace assembly
