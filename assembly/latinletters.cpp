#include "assembly/latinletters.h"

#include "assembly/utils.h"
#include "platform/imaging/letterparts.h"
#include "platform/system/codepage.h"

#include <optional>
#include <vector>

namespace assembly {

namespace {

bool IsCombiningMark(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// A character with the combining marks that follow it: the letter it is made of (itself when
// it has no marks), and whether a diaeresis is among its marks.
struct Glyph {
  char32_t Char = 0;
  char32_t Base = 0;
  bool Diaeresis = false;
};

std::vector<Glyph> GlyphsOf(std::u32string_view text) {
  std::vector<Glyph> glyphs;
  for (const char32_t c : text) {
    if (IsCombiningMark(c)) {
      if (!glyphs.empty() && c == 0x308) glyphs.back().Diaeresis = true;
      continue;
    }
    const std::optional<platform::LetterParts> parts = platform::LetterPartsOf(c);
    if (!parts) {
      glyphs.push_back({c, c, false});
      continue;
    }
    const bool diaeresis = parts->Marks[0] == platform::kMarkDiaeresis || parts->Marks[1] == platform::kMarkDiaeresis;
    glyphs.push_back({c, parts->Letter, diaeresis});
  }
  return glyphs;
}

// Letters spelled in lower case, for a capital in capitals before another capital and else
// with one capital.
std::string Cased(std::string_view lower, bool capital, bool nextCapital) {
  std::string out(lower);
  for (std::size_t i = 0; capital && i < out.size(); ++i)
    if (i == 0 || nextCapital) out[i] = static_cast<char>(out[i] - 'a' + 'A');
  return out;
}

// α..ω (U+03B1..U+03C9, ς at U+03C2).
constexpr std::string_view kGreek[] = {"a", "v", "g", "d", "e", "z", "i", "th", "i", "k",  "l",  "m", "n",
                                       "x", "o", "p", "r", "s", "s", "t", "y",  "f", "ch", "ps", "o"};

// The lower-case Greek letter of a letter without marks, or 0.
char32_t GreekLower(char32_t base) {
  if (base >= 0x391 && base <= 0x3A9) return base + 0x20;
  return base >= 0x3B1 && base <= 0x3C9 ? base : 0;
}

std::string_view GreekLetters(char32_t letter, char32_t before, char32_t after, bool diaeresis) {
  const std::u32string_view nasalBefore = U"\u03B3\u03BA\u03BE\u03C7";           // γ κ ξ χ
  const std::u32string_view diphthongFirst = U"\u03B1\u03B5\u03B7\u03BF\u03C9";  // α ε η ο ω
  if (letter == U'\u03B3' && after != 0 && nasalBefore.find(after) != std::u32string_view::npos) return "n";
  if (letter == U'\u03C5' && !diaeresis && before != 0 && diphthongFirst.find(before) != std::u32string_view::npos)
    return "u";
  return kGreek[letter - 0x3B1];
}

// Latin letters that are not a letter with marks, in lower case.
std::string_view OtherLatinLetters(char32_t lower) {
  struct Row {
    char32_t Letter;
    std::string_view Latin;
  };
  static constexpr Row kRows[] = {
      {U'\u00DF', "ss"}, {U'\u00E6', "ae"}, {U'\u0153', "oe"}, {U'\u00F0', "d"},
      {U'\u00FE', "th"}, {U'\u0140', "l"},  {U'\u0133', "ij"}, {U'\u014B', "n"},
  };
  for (const Row& r : kRows)
    if (r.Letter == lower) return r.Latin;
  return {};
}

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The letters of glyph k; its neighbours decide some Greek letters and the case of two
// letters for a capital.
std::string LettersOf(const std::vector<Glyph>& glyphs, std::size_t k) {
  const Glyph& g = glyphs[k];
  if (g.Char <= 127) return std::string(1, static_cast<char>(g.Char));
  if (g.Char >= 0x400 && g.Char <= 0x4FF) return std::string(1, TransliterateChar(g.Char));
  if (IsAsciiLetter(g.Base)) return std::string(1, static_cast<char>(g.Base));
  const bool nextCapital = k + 1 < glyphs.size() && platform::IsUpperCase(glyphs[k + 1].Base);
  const bool capital = platform::IsUpperCase(g.Base);
  if (const char32_t greek = GreekLower(g.Base); greek != 0) {
    const char32_t before = k > 0 ? GreekLower(glyphs[k - 1].Base) : 0;
    const char32_t after = k + 1 < glyphs.size() ? GreekLower(glyphs[k + 1].Base) : 0;
    return Cased(GreekLetters(greek, before, after, g.Diaeresis), capital, nextCapital);
  }
  const char32_t lower = platform::FoldCase(g.Base);
  if (IsAsciiLetter(lower)) return Cased(std::string(1, static_cast<char>(lower)), capital, nextCapital);
  const std::string_view other = OtherLatinLetters(lower);
  return other.empty() ? std::string("x") : Cased(other, capital, nextCapital);
}

}  // namespace

std::string LatinLetters(std::u32string_view text) {
  const std::vector<Glyph> glyphs = GlyphsOf(text);
  std::string out;
  out.reserve(glyphs.size());
  for (std::size_t k = 0; k < glyphs.size(); ++k) out += LettersOf(glyphs, k);
  return out;
}

}  // namespace assembly
