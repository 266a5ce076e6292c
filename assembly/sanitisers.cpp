#include "assembly/sanitisers.h"

#include "assembly/latinletters.h"
#include "assembly/utils.h"
#include "platform/system/codepage.h"

namespace assembly {

namespace {

std::string_view FirstItem(std::string_view text) { return text.substr(0, text.find_first_of(",\r\n")); }

bool IsPlainAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The first 14 digits and plain Latin letters of a transliterated name.
std::string PlainName(const std::string& letters) {
  std::string name;
  for (char c : letters)
    if (IsPlainAlnum(c) && name.size() < 14) name += c;
  return name;
}

// The characters of a UTF-8 text that fill at most 16 UTF-16 code units (a character past
// U+FFFF takes two, and is not cut in half).
std::string FirstSixteenUnits(std::string_view text) {
  std::string out;
  std::size_t units = 0;
  for (const char32_t c : platform::DecodeUtf8(text)) {
    units += c >= 0x10000 ? 2 : 1;
    if (units > 16) break;
    platform::AppendUtf8(out, c);
  }
  return out;
}

// One file name, never a list: a comma in a folder's name does not split the path.
std::string_view NameOfPath(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string MakeMidletName(std::string_view text) {
  return PlainName(LatinLetters(platform::DecodeUtf8(ExtractNameNoExt(std::string(FirstItem(text))))));
}

std::string MakeBookTitle(std::string_view text) {
  return FirstSixteenUnits(ExtractNameNoExt(std::string(FirstItem(text))));
}

std::string MakeMidletNameFromPath(std::string_view path) {
  return PlainName(LatinLetters(platform::DecodeUtf8(ExtractNameNoExt(std::string(FirstItem(NameOfPath(path)))))));
}

std::string MakeBookTitleFromPath(std::string_view path) { return MakeBookTitle(NameOfPath(path)); }

}  // namespace assembly
