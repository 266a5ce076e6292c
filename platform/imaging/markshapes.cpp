#include "platform/imaging/markshapes.h"

#include "platform/imaging/letterparts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace platform {

bool MarkPixels::Empty() const {
  return std::none_of(Ink.begin(), Ink.end(), [](std::uint8_t v) { return v != 0; });
}

MarkPlace UsualPlace(char32_t mark) {
  switch (mark) {
    case kMarkCedilla:
    case kMarkOgonek:
    case 0x0655:  // Arabic hamza below
      return MarkPlace::Below;
    case kMarkShortStroke:
    case kMarkShortSolidus:
    case kMarkLongSolidus: return MarkPlace::Through;
    case kMarkHorn: return MarkPlace::Beside;
    default: return MarkPlace::Above;
  }
}

int RowsToShow(char32_t mark) {
  switch (mark) {
    case kMarkGrave:
    case kMarkAcute:
    case kMarkCircumflex:
    case kMarkCaron:
    case kMarkBreve:
    case kMarkTilde:
    case kMarkDoubleAcute: return 2;
    default: return 1;
  }
}

namespace {

// A straight line of pixels from (c0, r0) to (c1, r1).
void Line(MarkPixels& m, int c0, int r0, int c1, int r1) {
  const int steps = std::max({std::abs(c1 - c0), std::abs(r1 - r0), 1});
  for (int i = 0; i <= steps; ++i)
    m.Set(c0 + static_cast<int>(std::lround(static_cast<double>((c1 - c0) * i) / steps)),
          r0 + static_cast<int>(std::lround(static_cast<double>((r1 - r0) * i) / steps)));
}

// A slanting stroke over `rows` rows: rising to the right, or falling.
MarkPixels Slant(int rows, int cols, bool rising) {
  if (rows == 1) {
    MarkPixels m(1, 1);
    m.Set(0, 0);
    return m;
  }
  const int w = std::clamp(cols, 2, rows);
  MarkPixels m(rows, w);
  if (rising) Line(m, 0, rows - 1, w - 1, 0);
  else Line(m, 0, 0, w - 1, rows - 1);
  return m;
}

// A point up (circumflex) or down (caron): two strokes meeting in the middle column.
MarkPixels Point(int rows, int cols, bool up) {
  if (rows == 1) {
    MarkPixels m(1, up ? 1 : 3);
    m.Set(0, 0);
    if (!up) m.Set(2, 0);
    return m;
  }
  const int r = std::clamp((cols + 1) / 2, 2, rows);
  const int w = 2 * r - 1;
  MarkPixels m(r, w);
  const int tip = up ? 0 : r - 1, ends = up ? r - 1 : 0;
  Line(m, 0, ends, r - 1, tip);
  Line(m, r - 1, tip, w - 1, ends);
  return m;
}

// A cup: two rows, the ends up; on three columns a point down.
MarkPixels Cup(int rows, int cols) {
  const int w = std::clamp(cols, 3, 5);
  if (rows == 1 || w == 3) return Point(rows == 1 ? 1 : 2, 3, false);
  MarkPixels m(2, w);
  m.Set(0, 0);
  m.Set(w - 1, 0);
  for (int c = 1; c < w - 1; ++c) m.Set(c, 1);
  return m;
}

// A wave: low at the left, up, down and up again at the right; one row: a bar.
MarkPixels Wave(int rows, int cols) {
  if (rows == 1) {
    MarkPixels m(1, std::clamp(cols, 2, 5));
    for (int c = 0; c < m.Cols; ++c) m.Set(c, 0);
    return m;
  }
  const int w = std::clamp(cols, 4, 6);
  MarkPixels m(2, w);
  for (int c = 1; c < w / 2; ++c) m.Set(c, 0);
  m.Set(w - 1, 0);
  m.Set(0, 1);
  for (int c = w / 2; c < w - 1; ++c) m.Set(c, 1);
  return m;
}

// A level bar.
MarkPixels Bar(int cols) {
  MarkPixels m(1, std::max(cols, 2));
  for (int c = 0; c < m.Cols; ++c) m.Set(c, 0);
  return m;
}

// Dots of `size` pixels square: one, or two with a gap between.
MarkPixels Dots(int count, int size, int cols) {
  const int w = count == 1 ? size : std::max(cols, 2 * size + 1);
  MarkPixels m(size, w);
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) {
      m.Set(c, r);
      if (count == 2) m.Set(w - 1 - c, r);
    }
  return m;
}

MarkPixels Ring(int rows, int cols) {
  if (rows == 1) return Dots(1, 1, 1);
  if (rows == 2) return Dots(1, 2, 2);
  if (rows >= 4 && cols >= 4) {
    MarkPixels m(4, 4);
    for (int i = 1; i < 3; ++i) {
      m.Set(i, 0);
      m.Set(i, 3);
      m.Set(0, i);
      m.Set(3, i);
    }
    return m;
  }
  MarkPixels m(3, 3);
  m.Set(1, 0);
  m.Set(0, 1);
  m.Set(2, 1);
  m.Set(1, 2);
  return m;
}

MarkPixels DoubleSlant(int rows) {
  if (rows == 1) return Dots(2, 1, 3);
  MarkPixels m(2, 4);
  m.Set(1, 0);
  m.Set(3, 0);
  m.Set(0, 1);
  m.Set(2, 1);
  return m;
}

// A mark hanging below: a cedilla hooks to the left, an ogonek to the right.
MarkPixels Hook(int rows, bool left) {
  if (rows == 1) return Dots(1, 1, 1);
  MarkPixels m(2, 2);
  if (left) {
    m.Set(1, 0);
    m.Set(0, 1);
    m.Set(1, 1);
  } else {
    m.Set(0, 0);
    m.Set(1, 1);
  }
  return m;
}

// A short upright stroke (a caron beside ď ľ ť, a horn).
MarkPixels Tick(int rows) {
  MarkPixels m(std::min(rows, 2), 1);
  for (int r = 0; r < m.Rows; ++r) m.Set(0, r);
  return m;
}

// The marks above a letter in one row, each unlike the others that share a letter: the
// acute right of the middle, the grave left of it, the circumflex three pixels, the caron
// two with a gap, the diaeresis two far apart, the double acute two with a gap right of the
// middle, the tilde four, the breve, ring and macron two, the dot one.
MarkPixels OneRow(const char* pattern) {
  const int cols = static_cast<int>(std::char_traits<char>::length(pattern));
  MarkPixels m(1, cols);
  for (int c = 0; c < cols; ++c)
    if (pattern[c] == '#') m.Set(c, 0);
  return m;
}

std::optional<MarkPixels> OneRowAbove(char32_t mark, int cols) {
  switch (mark) {
    case kMarkAcute: return OneRow("..#");
    case kMarkGrave: return OneRow("#..");
    case kMarkCircumflex: return OneRow("###");
    case kMarkCaron: return OneRow("#.#");
    case kMarkTilde: return OneRow("####");
    case kMarkDoubleAcute: return OneRow(".#.#");
    case kMarkBreve:
    case kMarkRingAbove: return OneRow("##");
    case kMarkDotAbove: return OneRow("#");
    case kMarkDiaeresis: return Dots(2, 1, std::max(cols, 4));
    case kMarkMacron: return Bar(cols);
    default: return std::nullopt;
  }
}

}  // namespace

MarkPixels DrawMark(char32_t mark, MarkPlace place, int rows, int cols) {
  rows = std::max(rows, 1);
  if (place == MarkPlace::Beside && mark != kMarkAcute) return Tick(rows);
  if (place == MarkPlace::Above && rows == 1)
    if (const auto one = OneRowAbove(mark, cols)) return *one;
  switch (mark) {
    case kMarkAcute: return Slant(rows, cols, true);
    case kMarkGrave: return Slant(rows, cols, false);
    case kMarkCircumflex: return Point(rows, cols, true);
    case kMarkCaron: return Point(rows, cols, false);
    case kMarkBreve: return Cup(rows, cols);
    case kMarkTilde: return Wave(rows, cols);
    case kMarkMacron: return Bar(cols);
    case kMarkDotAbove: return Dots(1, std::min(rows, 2), cols);
    case kMarkDiaeresis: return Dots(2, std::min(rows, 2) == 2 && cols >= 5 ? 2 : 1, cols);
    case kMarkRingAbove: return Ring(rows, cols);
    case kMarkDoubleAcute: return DoubleSlant(rows);
    case kMarkCedilla: return Hook(rows, true);
    case kMarkOgonek: return Hook(rows, false);
    case kMarkHorn: return Tick(rows);
    default: return Dots(1, std::min(rows, 2), cols);
  }
}

namespace {

// The columns of ink in one row (coverage 128 and more): first and last, or -1.
std::pair<int, int> Span(const MarkPixels& m, int row) {
  int first = -1, last = -1;
  for (int c = 0; c < m.Cols; ++c)
    if (m.At(c, row) >= 128) {
      if (first < 0) first = c;
      last = c;
    }
  return {first, last};
}

// The inked rows of the grid, top and bottom.
std::pair<int, int> InkedRows(const MarkPixels& m) {
  int top = -1, bottom = -1;
  for (int r = 0; r < m.Rows; ++r)
    if (Span(m, r).first >= 0) {
      if (top < 0) top = r;
      bottom = r;
    }
  return {top, bottom};
}

// Groups of touching pixels, each as its first and last column.
std::vector<std::pair<int, int>> Parts(const MarkPixels& m) {
  std::vector<int> label(m.Ink.size(), -1);
  std::vector<std::pair<int, int>> parts;
  for (std::size_t start = 0; start < m.Ink.size(); ++start) {
    if (m.Ink[start] < 128 || label[start] >= 0) continue;
    const int id = static_cast<int>(parts.size());
    parts.emplace_back(m.Cols, -1);
    std::vector<std::size_t> todo{start};
    label[start] = id;
    while (!todo.empty()) {
      const std::size_t i = todo.back();
      todo.pop_back();
      const int c = static_cast<int>(i) % m.Cols, r = static_cast<int>(i) / m.Cols;
      parts[static_cast<std::size_t>(id)].first = std::min(parts[static_cast<std::size_t>(id)].first, c);
      parts[static_cast<std::size_t>(id)].second = std::max(parts[static_cast<std::size_t>(id)].second, c);
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          const int nc = c + dc, nr = r + dr;
          if (nc < 0 || nc >= m.Cols || nr < 0 || nr >= m.Rows) continue;
          const std::size_t n =
              static_cast<std::size_t>(nr) * static_cast<std::size_t>(m.Cols) + static_cast<std::size_t>(nc);
          if (m.Ink[n] >= 128 && label[n] < 0) {
            label[n] = id;
            todo.push_back(n);
          }
        }
    }
  }
  return parts;
}

// The top row's ink leans right of the bottom row's (twice the middles, to stay whole).
int Lean(const MarkPixels& m) {
  const auto [top, bottom] = InkedRows(m);
  const auto t = Span(m, top), b = Span(m, bottom);
  return (t.first + t.second) - (b.first + b.second);
}

bool ShowsWave(const MarkPixels& m) {
  const auto [top, bottom] = InkedRows(m);
  const auto t = Span(m, top), b = Span(m, bottom);
  const int left = std::min(t.first, b.first), right = std::max(t.second, b.second);
  // Low at the left end, high at the right end, and up before down between them.
  if (t.first == left || b.second == right) return false;
  for (int c = left + 1; c < right; ++c)
    if (m.At(c, top) >= 128)
      for (int d = c + 1; d < right; ++d)
        if (m.At(d, bottom) >= 128) return true;
  return false;
}

}  // namespace

bool ShowsMark(char32_t mark, MarkPlace place, const MarkPixels& pixels, int rowsThere) {
  const auto [top, bottom] = InkedRows(pixels);
  if (top < 0) return false;
  const int rows = bottom - top + 1;
  if (place != MarkPlace::Above) return true;
  if (rows < std::min(RowsToShow(mark), rowsThere)) return false;
  const std::vector<std::pair<int, int>> parts = Parts(pixels);
  const auto t = Span(pixels, top), b = Span(pixels, bottom);
  switch (mark) {
    case kMarkAcute: return rows == 1 || Lean(pixels) > 0;
    case kMarkGrave: return rows == 1 || Lean(pixels) < 0;
    case kMarkCircumflex: return rows == 1 || (b.first < t.first && t.second < b.second);
    case kMarkCaron:
    case kMarkBreve: return rows == 1 || (t.first < b.first && b.second < t.second);
    case kMarkTilde: return rows == 1 || ShowsWave(pixels);
    case kMarkDiaeresis: return parts.size() >= 2;
    case kMarkDoubleAcute: return parts.size() >= 2 && (rows == 1 || Lean(pixels) > 0);
    case kMarkDotAbove:
    case kMarkRingAbove: return parts.size() == 1;
    case kMarkMacron: return parts.size() == 1 && t.second - t.first + 1 > rows;
    default: return true;
  }
}

}  // namespace platform
