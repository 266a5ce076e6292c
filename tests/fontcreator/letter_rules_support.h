// The rules every font of the font creator holds its letters to, checked against FreeType's
// own hinted rendering of the face read in the test: a plain letter or digit is FreeType's
// glyph of it, moved whole at most where it cannot stand on the baseline; an accented letter is
// its letter, on the same rows, with a mark that sets it apart from that letter and from the
// letter's other accented forms. Letters with marks come from Unicode's canonical
// decompositions (accent_pairs_support.h) and the letters with a stroke or bar.
#pragma once

#include "accent_pairs_support.h"
#include "freetype_reference_support.h"

#include <locale.h>
#include <clocale>
#include <cwctype>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fontcreator::testing {

// One glyph cell as a font draws it: coverage per pixel (the most of the three channels).
struct Cell {
  int width = 0, height = 0;
  std::vector<int> ink;
  int At(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x]; }
  InkBox Box() const {
    return InkBoxOf(width, height, [this](int x, int y) { return At(x, y); });
  }
  bool operator==(const Cell& o) const { return width == o.width && height == o.height && ink == o.ink; }
};

// How closely a font is compared with FreeType: pixel for pixel (black-and-white, and grey
// drawing of the same hinting), or by the rows its ink is in (subpixel drawing, and sheets
// whose colours went through a palette).
enum class Exactness { Pixels, Rows };

// From which size each rule holds.
struct RuleSizes {
  int letterPart = 8;         // the letter of an accented letter is its letter, on the same rows
  int unlikeBase = 8;         // no accented letter drawn as its letter
  int unlikeEachOther = 9;    // no two accented forms of one letter alike
  int unlikeWithTwoRows = 8;  // ... from this size where two rows are free above the letter
};

// The letters with a stroke or bar through them and their letters: Ł ł Đ đ Ð Ø ø Ħ ħ Ŧ ŧ.
inline std::optional<char32_t> StrokedLetterBase(char32_t c) {
  static const std::map<char32_t, char32_t> kStroked = {
      {U'\u0141', U'L'}, {U'\u0142', U'l'}, {U'\u0110', U'D'}, {U'\u0111', U'd'}, {U'\u00D0', U'D'}, {U'\u00D8', U'O'},
      {U'\u00F8', U'o'}, {U'\u0126', U'H'}, {U'\u0127', U'h'}, {U'\u0166', U'T'}, {U'\u0167', U't'}};
  const auto it = kStroked.find(c);
  if (it == kStroked.end()) return std::nullopt;
  return it->second;
}

// The letter an accented letter is drawn on: i and Cyrillic і without their dot.
inline char32_t DrawnBase(char32_t base) { return base == U'i' || base == U'\u0456' ? U'\u0131' : base; }

inline std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// The letters of a code page's codes 32..255, by what they are made of.
struct LetterTable {
  std::vector<std::optional<char32_t>> chars;  // by code - 32
  std::vector<int> plain;                      // letters and digits without mark or stroke
  std::map<int, int> accented;                 // accented or stroked letter -> its letter's code
  std::optional<char32_t> Char(int code) const { return chars[static_cast<std::size_t>(code - 32)]; }
  std::string Name(int code) const {
    const auto c = Char(code);
    std::ostringstream s;
    s << (c ? Utf8(*c) : "?") << " (0x" << std::hex << code << ")";
    return s.str();
  }
};

// Marks that count as letters in the C library's classes: the spacing modifier letters (ˆ ˜)
// and the combining marks of the code pages (Hebrew points, Arabic vowel signs).
inline bool IsMark(char32_t c) {
  return (c >= 0x02B0 && c <= 0x036F) || (c >= 0x0591 && c <= 0x05C7) || (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

inline LetterTable LettersOf(const char* codePage) {
  LetterTable t;
  t.chars = CharactersOf(codePage);
  for (const auto& [accented, base] : AccentPairsOf(codePage)) t.accented[accented] = base;
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  for (int code = 32; code < 256; ++code) {
    const auto c = t.Char(code);
    if (!c || t.accented.count(code)) continue;
    if (const auto base = StrokedLetterBase(*c)) {
      for (int b = 32; b < 256; ++b)
        if (t.Char(b) == base) t.accented[code] = b;
      continue;
    }
    if (iswalnum_l(static_cast<wint_t>(*c), utf8) && !IsMark(*c)) t.plain.push_back(code);
  }
  return t;
}

// What one font draws, to be held to the rules.
struct DrawnFont {
  std::string name;  // face, kind, set and size, for the messages
  int height = 0;
  std::map<int, Cell> cells;  // codes 32..255
};

// The ink of FreeType's glyph in its own box and the rows from its top row to the baseline
// (ShapeOf), and the same for a cell, with the cell row of its top row.
struct CellShape {
  int top = 0;  // first inked row of the cell
  int width = 0;
  std::vector<int> ink;
};

inline std::optional<CellShape> CellShapeOf(const Cell& cell, int threshold) {
  const InkBox box =
      InkBoxOf(cell.width, cell.height, [&cell, threshold](int x, int y) { return cell.At(x, y) >= threshold; });
  if (box.bottom < box.top) return std::nullopt;
  CellShape s{box.top, box.right - box.left + 1, {}};
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x) s.ink.push_back(cell.At(x, y));
  return s;
}

// The rows of FreeType's glyph with ink of at least `threshold`, counted from its top row down,
// and its rows above the baseline.
struct RefRows {
  int above = 0;  // rows from the first inked row to the baseline
  std::vector<bool> inked;
};

inline std::optional<RefRows> RefRowsOf(const RefGlyph& g, int threshold) {
  std::vector<bool> rows;
  int first = -1, last = -1;
  for (int y = 0; y < g.rows; ++y) {
    bool inked = false;
    for (int x = 0; x < g.width; ++x) inked = inked || g.At(x, y) >= threshold;
    rows.push_back(inked);
    if (inked) {
      if (first < 0) first = y;
      last = y;
    }
  }
  if (first < 0) return std::nullopt;
  return RefRows{g.top - first, std::vector<bool>(rows.begin() + first, rows.begin() + last + 1)};
}

inline std::vector<bool> CellRows(const Cell& cell, int threshold) {
  std::vector<bool> rows(static_cast<std::size_t>(cell.height), false);
  for (int y = 0; y < cell.height; ++y)
    for (int x = 0; x < cell.width; ++x)
      rows[static_cast<std::size_t>(y)] = rows[static_cast<std::size_t>(y)] || cell.At(x, y) >= threshold;
  return rows;
}

// Holds a drawn font to the rules; every failure names the font, the rule and the letters.
class LetterRules {
public:
  // Coverage below this is a trace, not ink, where rows are compared.
  static constexpr int kTrace = 32;

  LetterRules(Reference& ref, int ppem, const Rendering& rendering, const LetterTable& letters, Exactness exactness,
              RuleSizes sizes = {})
      : ref_(ref), ppem_(ppem), rendering_(rendering), letters_(letters), exactness_(exactness), sizes_(sizes) {}

  // The failures, one line per rule that fails.
  std::vector<std::string> Check(const DrawnFont& font) {
    failures_.clear();
    font_ = &font;
    baselines_.clear();
    CheckPlain();
    CheckAccented();
    return failures_;
  }
  // The baseline the plain letters stand on (cell rows above it).
  int Baseline() const { return baseline_; }

private:
  const Cell& CellOf(int code) const { return font_->cells.at(code); }
  RefGlyph RefOf(std::optional<char32_t> c) { return ref_.Glyph(c, ppem_, rendering_); }

  void Fail(const std::string& rule, const std::vector<std::string>& letters) {
    if (letters.empty()) return;
    std::string line = font_->name + ": " + rule + ":";
    for (const std::string& l : letters) line += " " + l;
    failures_.push_back(line);
  }

  // Where the plain letter may stand: the baselines its ink agrees with (none when its ink is
  // not FreeType's; every one for a blank).
  std::optional<std::vector<int>> StandsAt(int code) {
    const RefGlyph g = RefOf(letters_.Char(code));
    const Cell& cell = CellOf(code);
    if (exactness_ == Exactness::Pixels) {
      const auto [above, width, ink] = ShapeOf(g);
      const auto shape = CellShapeOf(cell, 1);
      if (ink.empty() || !shape) return ink.empty() && !shape ? std::optional(std::vector<int>{}) : std::nullopt;
      if (shape->width != width || shape->ink != ink) return std::nullopt;
      return std::vector<int>{shape->top + above};
    }
    // Rows: the cell's inked rows (more than a trace) are rows where FreeType's glyph has ink,
    // and its rows of full ink are inked in the cell.
    const auto any = RefRowsOf(g, 1), strong = RefRowsOf(g, 128);
    const std::vector<bool> drawn = CellRows(cell, kTrace);
    const bool blank = std::find(drawn.begin(), drawn.end(), true) == drawn.end();
    if (!any || blank) return !any && blank ? std::optional(std::vector<int>{}) : std::nullopt;
    std::vector<int> baselines;
    for (int baseline = -any->above; baseline <= cell.height + any->above; ++baseline)
      if (RowsFit(drawn, *any, baseline, false) && (!strong || RowsFit(drawn, *strong, baseline, true)))
        baselines.push_back(baseline);
    if (baselines.empty()) return std::nullopt;
    return baselines;
  }

  // With the glyph's rows standing on `baseline`: every inked row of the cell is one of them
  // (or, `covered`, every one of them is inked in the cell).
  static bool RowsFit(const std::vector<bool>& drawn, const RefRows& rows, int baseline, bool covered) {
    const int top = baseline - rows.above;
    for (int y = 0; y < static_cast<int>(drawn.size()); ++y) {
      const int r = y - top;
      const bool inked = r >= 0 && r < static_cast<int>(rows.inked.size()) && rows.inked[static_cast<std::size_t>(r)];
      if (!covered && drawn[static_cast<std::size_t>(y)] && !inked) return false;
      if (covered && inked && !drawn[static_cast<std::size_t>(y)]) return false;
    }
    // Rows of the glyph outside the cell are never drawn.
    return !covered || (top >= 0 && top + static_cast<int>(rows.inked.size()) <= static_cast<int>(drawn.size()));
  }

  // A glyph taller than the cell, or one whose hinting lost its descender, may be drawn
  // otherwise, so that it is whole.
  bool DrawnWhole(int code) {
    const RefGlyph g = RefOf(letters_.Char(code));
    const auto rows = RefRowsOf(g, 1);
    return (rows && static_cast<int>(rows->inked.size()) > font_->height) ||
           ref_.LostDescender(letters_.Char(code), ppem_, g);
  }

  void CheckPlain() {
    std::vector<std::string> unlike, moved;
    std::map<int, std::vector<int>> stands;
    std::map<int, int> votes;
    for (int code : letters_.plain) {
      if (DrawnWhole(code)) continue;
      const auto at = StandsAt(code);
      if (!at) unlike.push_back(letters_.Name(code));
      else if (!at->empty()) stands[code] = *at;
      for (int b : at.value_or(std::vector<int>{})) ++votes[b];
    }
    baseline_ = votes.empty() ? 0 : std::max_element(votes.begin(), votes.end(), [](const auto& a, const auto& b) {
                                      return a.second < b.second;
                                    })->first;
    // A letter stands elsewhere only where it cannot stand on the baseline: moved whole.
    for (const auto& [code, at] : stands) {
      if (std::find(at.begin(), at.end(), baseline_) != at.end()) {
        baselines_[code] = baseline_;
        continue;
      }
      baselines_[code] = at.front();
      // Its ink as drawn (faint fringes too), moved from where it stands to the baseline.
      const InkBox box = CellOf(code).Box();
      const int top = box.top + baseline_ - at.front(), bottom = box.bottom + baseline_ - at.front();
      if (top >= 0 && bottom < font_->height) moved.push_back(letters_.Name(code));
    }
    Fail("plain letters unlike FreeType's glyph", unlike);
    Fail("plain letters off their baseline", moved);
  }

  // Rows above the letter of `baseCode` in the cell.
  int RoomAbove(int baseCode) {
    const RefGlyph g = RefOf(DrawnBase(*letters_.Char(baseCode)));
    const auto rows = RefRowsOf(g, 1);
    return rows ? BaselineOf(baseCode) - rows->above : 0;
  }
  int BaselineOf(int baseCode) const {
    const auto it = baselines_.find(baseCode);
    return it == baselines_.end() ? baseline_ : it->second;
  }

  // The letter of the accented letter: FreeType's glyph of its letter, on the rows it stands
  // on, somewhere in the cell's columns.
  bool HoldsLetter(const Cell& cell, int baseCode) {
    const RefGlyph g = RefOf(DrawnBase(*letters_.Char(baseCode)));
    const int baseline = BaselineOf(baseCode);
    if (exactness_ == Exactness::Rows) {
      const auto rows = RefRowsOf(g, 128);
      if (!rows) return true;
      const std::vector<bool> drawn = CellRows(cell, kTrace);
      for (std::size_t r = 0; r < rows->inked.size(); ++r) {
        const int y = baseline - rows->above + static_cast<int>(r);
        if (rows->inked[r] && (y < 0 || y >= cell.height || !drawn[static_cast<std::size_t>(y)])) return false;
      }
      return true;
    }
    const InkBox box = InkBoxOf(g);
    if (box.bottom < box.top) return true;
    // A letter wider than the accented letter's columns keeps what they hold of it
    const bool wider = box.right - box.left + 1 > cell.width;
    // (the letter then covers all the columns).
    const int first = wider ? cell.width - 1 - box.right : -box.left,
              last = wider ? -box.left : cell.width - 1 - box.right;
    for (int dx = first; dx <= last; ++dx) {
      bool held = true;
      for (int r = box.top; r <= box.bottom && held; ++r)
        for (int c = box.left; c <= box.right && held; ++c) {
          if (!g.At(c, r)) continue;
          const int x = c + dx, y = baseline - g.top + r;
          if (wider && (x < 0 || x >= cell.width)) continue;
          held = x >= 0 && x < cell.width && y >= 0 && y < cell.height && cell.At(x, y) >= g.At(c, r);
        }
      if (held) return true;
    }
    return false;
  }

  void CheckAccented() {
    const int size = font_->height;
    std::vector<std::string> letterLost, asBase, alike;
    std::map<int, std::vector<int>> forms;
    for (const auto& [code, base] : letters_.accented) {
      const Cell& cell = CellOf(code);
      if (size >= sizes_.letterPart && !HoldsLetter(cell, base)) letterLost.push_back(letters_.Name(code));
      if (size >= sizes_.unlikeBase && cell == CellOf(base)) asBase.push_back(letters_.Name(code));
      forms[base].push_back(code);
    }
    for (const auto& [base, codes] : forms) {
      if (size < sizes_.unlikeEachOther && (size < sizes_.unlikeWithTwoRows || RoomAbove(base) < 2)) continue;
      for (std::size_t i = 0; i < codes.size(); ++i)
        for (std::size_t j = i + 1; j < codes.size(); ++j)
          if (CellOf(codes[i]) == CellOf(codes[j]))
            alike.push_back(letters_.Name(codes[i]) + " = " + letters_.Name(codes[j]));
    }
    Fail("accented letters whose letter is not their letter's glyph on its rows", letterLost);
    Fail("accented letters drawn as their letter", asBase);
    Fail("accented forms of one letter drawn alike", alike);
  }

  Reference& ref_;
  int ppem_;
  Rendering rendering_;
  const LetterTable& letters_;
  Exactness exactness_;
  RuleSizes sizes_;
  const DrawnFont* font_ = nullptr;
  std::vector<std::string> failures_;
  std::map<int, int> baselines_;
  int baseline_ = 0;
};

}  // namespace fontcreator::testing
