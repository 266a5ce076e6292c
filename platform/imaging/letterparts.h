// What a letter with marks is made of: its letter and the marks above, below or through it.
// The font engine draws such a letter as its letter with the marks added, and every other
// character as the face draws it.
#pragma once

#include <array>
#include <optional>

namespace platform {

// Combining marks (Unicode code points) the letters are made with; the strokes and bars have
// no canonical decomposition and are given as the overlay marks they look like.
enum : char32_t {
  kMarkGrave = 0x0300,
  kMarkAcute = 0x0301,
  kMarkCircumflex = 0x0302,
  kMarkTilde = 0x0303,
  kMarkMacron = 0x0304,
  kMarkBreve = 0x0306,
  kMarkDotAbove = 0x0307,
  kMarkDiaeresis = 0x0308,
  kMarkRingAbove = 0x030A,
  kMarkDoubleAcute = 0x030B,
  kMarkCaron = 0x030C,
  kMarkHorn = 0x031B,
  kMarkCedilla = 0x0327,
  kMarkOgonek = 0x0328,
  kMarkShortStroke = 0x0335,   // the bar of đ Đ ħ ŧ
  kMarkShortSolidus = 0x0337,  // the stroke of ł Ł
  kMarkLongSolidus = 0x0338,   // the slash of ø Ø
};

struct LetterParts {
  char32_t Letter = 0;
  std::array<char32_t, 2> Marks{};  // 0 where there is no second mark
};

// The letter and marks of a character of the code pages the font creator knows (Unicode's
// canonical decomposition, taken to the end, and the letters with a stroke or bar); nullopt for
// every other character, which has no marks of its own.
std::optional<LetterParts> LetterPartsOf(char32_t c);

}  // namespace platform
