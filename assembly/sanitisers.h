// Names derived from a book file name or a title: a plain ASCII midlet name and a short
// readable book title. Texts are UTF-8, in any script.
#pragma once

#include <string>
#include <string_view>

namespace assembly {

// 0..14 characters, each 0-9, A-Z or a-z, from the first item (up to the first comma or line
// break) of a text: its name without folder and extension, in Latin letters (LatinLetters).
std::string MakeMidletName(std::string_view text);
// The first item's name without folder and extension, cut to 16 UTF-16 code units (a
// character is never cut in half); no character is dropped or changed.
std::string MakeBookTitle(std::string_view text);

// The same for the name of one file at a host path; the folders of the path play no part.
std::string MakeMidletNameFromPath(std::string_view path);
std::string MakeBookTitleFromPath(std::string_view path);

}  // namespace assembly
