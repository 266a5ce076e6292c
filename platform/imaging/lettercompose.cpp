#include "platform/imaging/lettercompose.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace platform::glyphink {
namespace {

// Coverage of channel `k` at (x, y): x from the pen, y rows above the baseline; 0 outside.
int ValueAt(const Glyph& g, int x, int y, int k, int channels) {
  const int c = x - g.Left, r = g.Top - y;
  return c >= 0 && c < g.Width && r >= 0 && r < g.Rows ? g.At(c, r, k, channels) : 0;
}

int Strongest(const Glyph& g, int c, int r, int channels) {
  int v = 0;
  for (int k = 0; k < channels; ++k) v = std::max(v, static_cast<int>(g.At(c, r, k, channels)));
  return v;
}

int Bottom(const Glyph& g) { return g.Top - g.Rows + 1; }

// Where the letter stands in the face's drawing of the accented letter: the shift, near the
// outlines' one, under which the two differ least over the letter's box.
std::pair<int, int> FindLetter(const Glyph& face, const Glyph& letter, int guess, int channels) {
  std::pair<int, int> best{guess, 0};
  long least = LONG_MAX;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = guess - 2; dx <= guess + 2; ++dx) {
      long diff = 0;
      for (int r = 0; r < letter.Rows; ++r)
        for (int c = 0; c < letter.Width; ++c)
          for (int k = 0; k < channels; ++k)
            diff += std::abs(ValueAt(face, letter.Left + c + dx, letter.Top - r + dy, k, channels) -
                             letter.At(c, r, k, channels));
      // Ties go to the smaller move.
      diff = diff * 16 + std::abs(dx - guess) + std::abs(dy);
      if (diff < least) {
        least = diff;
        best = {dx, dy};
      }
    }
  return best;
}

// Whether the glyph has ink at (x, y) or next to it.
bool NearInk(const Glyph& g, int x, int y, int channels) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      for (int k = 0; k < channels; ++k)
        if (ValueAt(g, x + dx, y + dy, k, channels) >= 32) return true;
  return false;
}

// The face's pixels of the marks, moved as the letter is moved from where the face has it
// to where it stands: above or below the letter's rows, beside its upper half away from the
// letter's ink (the face may draw its letter a little otherwise there), or, through it, where
// the face has clearly more ink than the letter or any away from it.
Glyph MarkOfFace(const Glyph& face, const Glyph& letter, std::pair<int, int> shift, MarkPlace place, int channels) {
  const auto [dx, dy] = shift;
  Glyph mark = face;
  for (int r = 0; r < face.Rows; ++r)
    for (int c = 0; c < face.Width; ++c) {
      const int x = face.Left + c, y = face.Top - r;
      bool kept = false;
      if (place == MarkPlace::Above) kept = y > letter.Top + dy;
      else if (place == MarkPlace::Below) kept = y < Bottom(letter) + dy;
      else if (place == MarkPlace::Beside)
        kept = 2 * (y - dy) > letter.Top + Bottom(letter) && Strongest(face, c, r, channels) >= 32 &&
               !NearInk(letter, x - dx, y - dy, channels);
      else if (Strongest(face, c, r, channels) >= 32 && !NearInk(letter, x - dx, y - dy, channels)) kept = true;
      else
        for (int k = 0; k < channels; ++k)
          kept = kept || face.At(c, r, k, channels) - ValueAt(letter, x - dx, y - dy, k, channels) >= 96;
      if (!kept)
        for (int k = 0; k < channels; ++k) mark.At(c, r, k, channels) = 0;
    }
  TrimInk(mark, channels);
  mark.Top -= dy;
  return mark;
}

// The mark in `rows` rows, each row the most of the rows it takes the place of.
Glyph Squeeze(const Glyph& mark, int rows, int channels) {
  if (mark.Rows <= rows) return mark;
  Glyph s = mark;
  s.Rows = rows;
  s.Coverage.assign(static_cast<std::size_t>(s.Width) * rows * channels, 0);
  for (int r = 0; r < mark.Rows; ++r)
    for (int c = 0; c < mark.Width; ++c)
      for (int k = 0; k < channels; ++k) {
        std::uint8_t& v = s.At(c, r * rows / mark.Rows, k, channels);
        v = std::max(v, mark.At(c, r, k, channels));
      }
  return s;
}

MarkPixels PixelsOf(const Glyph& mark, int channels) {
  MarkPixels p(mark.Rows, mark.Width);
  for (int r = 0; r < mark.Rows; ++r)
    for (int c = 0; c < mark.Width; ++c)
      if (Strongest(mark, c, r, channels) >= 128) p.Set(c, r);
  return p;
}

// Drawn pixels as ink with its top row at `top` and its first column at `left`.
Glyph GlyphOf(const MarkPixels& pixels, int left, int top, int channels) {
  Glyph g;
  g.Left = left;
  g.Top = top;
  g.Width = pixels.Cols;
  g.Rows = pixels.Rows;
  g.Coverage.assign(static_cast<std::size_t>(g.Width) * g.Rows * channels, 0);
  for (int r = 0; r < g.Rows; ++r)
    for (int c = 0; c < g.Width; ++c)
      for (int k = 0; k < channels; ++k) g.At(c, r, k, channels) = pixels.At(c, r);
  return g;
}

// `into` with the ink of `from` added, the most of the two in each channel.
void MergeInk(Glyph& into, const Glyph& from, int channels) {
  if (from.Rows == 0) return;
  std::vector<InkPixel> pixels;
  for (int r = 0; r < from.Rows; ++r)
    for (int c = 0; c < from.Width; ++c)
      if (Strongest(from, c, r, channels) > 0) pixels.push_back({from.Left + c, from.Top - r, 0});
  if (pixels.empty()) return;
  const Glyph before = into;
  AddInk(into, pixels, channels);
  for (const InkPixel& p : pixels)
    for (int k = 0; k < channels; ++k)
      into.At(p.X - into.Left, into.Top - p.Y, k, channels) = static_cast<std::uint8_t>(
          std::max(ValueAt(before, p.X, p.Y, k, channels), ValueAt(from, p.X, p.Y, k, channels)));
}

// The marks in their own shapes; the diaeresis with an acute (ΐ ΰ) as the dots and a tick
// between them.
MarkPixels DrawMarks(const LetterParts& parts, MarkPlace place, int rows, int cols) {
  if (parts.Marks[1] == 0) return DrawMark(parts.Marks[0], place, rows, cols);
  const MarkPixels dots = DrawMark(kMarkDiaeresis, place, 1, std::max(cols, 3));
  MarkPixels both(rows >= 2 ? 2 : 1, dots.Cols);
  for (int c = 0; c < dots.Cols; ++c)
    if (dots.At(c, 0)) both.Set(c, both.Rows - 1);
  both.Set(dots.Cols / 2, 0);
  return both;
}

// The column of the middle of the marks, carried from the outline's letter to the letter's ink.
double MarkCentre(const MarkOutline& outline, const Glyph& letter) {
  const double centre = (outline.Mark.Left + outline.Mark.Right) / 2;
  const double span = outline.Letter.Right - outline.Letter.Left;
  if (span <= 0) return letter.Left + (letter.Width - 1) / 2.0;
  return letter.Left + (centre - outline.Letter.Left) / span * letter.Width - 0.5;
}

// The row of a height of the outline, carried from the outline's letter to the letter's rows.
int MarkRow(const MarkOutline& outline, const Glyph& letter, double y) {
  const double span = outline.Letter.Top - outline.Letter.Bottom;
  if (span <= 0) return letter.Top;
  return Bottom(letter) + static_cast<int>(std::lround((y - outline.Letter.Bottom) / span * (letter.Rows - 1)));
}

int NaturalRows(const OutlineBox& box) { return std::max(1, static_cast<int>(std::lround(box.Top - box.Bottom))); }
int NaturalCols(const OutlineBox& box) { return std::max(1, static_cast<int>(std::lround(box.Right - box.Left))); }

// Whether the mark darkens some pixel of the glyph by a quarter of full ink or more.
bool Shows(const Glyph& into, const Glyph& mark, int channels) {
  for (int r = 0; r < mark.Rows; ++r)
    for (int c = 0; c < mark.Width; ++c) {
      const int x = mark.Left + c, y = mark.Top - r;
      int under = 0;
      for (int k = 0; k < channels; ++k) under = std::max(under, ValueAt(into, x, y, k, channels));
      if (Strongest(mark, c, r, channels) - under >= 64) return true;
    }
  return false;
}

// Whether the mark shows beside the glyph and the two fit the character's columns together
// (else the columns beyond them are folded onto the edge, where the mark may vanish).
bool ShowsWithin(const Glyph& into, const Glyph& mark, int channels) {
  const int span = std::max(into.Left + into.Width, mark.Left + mark.Width) - std::min(into.Left, mark.Left);
  return Shows(into, mark, channels) && (span <= into.CellRight() - into.CellLeft() || into.Width >= span);
}

// `into` with the mark added where it shows: moved sideways, `right` first, where it falls
// on the letter's ink (a mark drawn over the letter's top row) or past the character's columns.
void MergeVisible(Glyph& into, Glyph mark, bool right, int channels) {
  const int left = mark.Left;
  for (int step = 0; step <= 2 * (into.Width + mark.Width); ++step) {
    mark.Left = left + (step + 1) / 2 * ((step % 2 == 1) == right ? 1 : -1);
    if (ShowsWithin(into, mark, channels)) break;
  }
  if (!ShowsWithin(into, mark, channels)) mark.Left = left;
  MergeInk(into, mark, channels);
}

// Whether a mark leans to the right of its letter's middle (an acute, a double acute).
bool LeansRight(char32_t mark) { return mark != kMarkGrave; }

void MergeDrawn(Glyph& result, const MarkPixels& pixels, char32_t mark, double centre, int top, int channels) {
  const int left = static_cast<int>(std::lround(centre - (pixels.Cols - 1) / 2.0));
  MergeVisible(result, GlyphOf(pixels, left, top, channels), LeansRight(mark), channels);
}

// A mark above the letter: the face's own where it fits the rows above the letter (the gap
// between them closed first, then the mark squeezed into the rows left) and keeps its shape,
// else drawn in its own shape in those rows; with no row left, over the letter's top row.
void PlaceAbove(Glyph& result, const Glyph& faceMark, const LetterParts& parts, const MarkOutline& outline,
                CellRows cell, RenderMode mode, bool ownShapes) {
  const int channels = Channels(mode);
  const int room = cell.Ascent - result.Top;
  if (!ownShapes && faceMark.Rows > 0) {
    Glyph m = faceMark;
    if (m.Top > cell.Ascent) m.Top -= std::min(m.Top - cell.Ascent, Bottom(m) - result.Top - 1);
    if (m.Top > cell.Ascent || room < 1) {
      m = Squeeze(m, std::max(room, 1), channels);
      m.Top = room >= 1 ? cell.Ascent : result.Top;
    }
    // A mark told by its slant or point needs two rows: in fewer it takes the form that
    // still tells it from the others.
    const bool shaped = parts.Marks[1] != 0 || m.Rows >= RowsToShow(parts.Marks[0]);
    if (shaped && (mode != RenderMode::Mono || parts.Marks[1] != 0 ||
                   ShowsMark(parts.Marks[0], MarkPlace::Above, PixelsOf(m, channels), room))) {
      MergeVisible(result, m, LeansRight(parts.Marks[0]), channels);
      return;
    }
  }
  const int rows = room >= 1 ? std::min(room, std::max(RowsToShow(parts.Marks[0]), NaturalRows(outline.Mark))) : 1;
  const MarkPixels pixels = DrawMarks(parts, MarkPlace::Above, rows, NaturalCols(outline.Mark));
  const bool apart = outline.Mark.Bottom - outline.Letter.Top >= 0.3;
  const int gap = room >= pixels.Rows + 1 && apart ? 1 : 0;
  const int top = room >= 1 ? result.Top + gap + pixels.Rows : result.Top;
  MergeDrawn(result, pixels, parts.Marks[0], MarkCentre(outline, result), top, channels);
}

// A mark below the letter, as above: the face's own where it fits, else moved up to the
// letter, squeezed, or drawn; with no row left, over the letter's bottom row.
void PlaceBelow(Glyph& result, const Glyph& faceMark, const LetterParts& parts, const MarkOutline& outline,
                CellRows cell, RenderMode mode, bool ownShapes) {
  const int channels = Channels(mode);
  const int cellBottom = cell.Ascent - cell.Height + 1;
  const int room = Bottom(result) - cellBottom;
  if (!ownShapes && faceMark.Rows > 0) {
    Glyph m = faceMark;
    if (Bottom(m) < cellBottom) m.Top += std::min(cellBottom - Bottom(m), Bottom(result) - m.Top - 1);
    if (Bottom(m) < cellBottom || room < 1) {
      m = Squeeze(m, std::max(room, 1), channels);
      m.Top = room >= 1 ? Bottom(result) - 1 : Bottom(result);
    }
    MergeVisible(result, m, LeansRight(parts.Marks[0]), channels);
    return;
  }
  const int rows = room >= 1 ? std::min(room, NaturalRows(outline.Mark)) : 1;
  const MarkPixels pixels = DrawMarks(parts, MarkPlace::Below, rows, NaturalCols(outline.Mark));
  const int top = room >= 1 ? Bottom(result) - 1 : Bottom(result);
  MergeDrawn(result, pixels, parts.Marks[0], MarkCentre(outline, result), top, channels);
}

// A mark beside the letter (a caron beside ď ľ ť, the Greek tonos, a horn): the face's own,
// moved down into the cell where it reaches above it, else drawn where the outline has it.
void PlaceBeside(Glyph& result, const Glyph& faceMark, const LetterParts& parts, const MarkOutline& outline,
                 CellRows cell, RenderMode mode, bool ownShapes) {
  const int channels = Channels(mode);
  if (!ownShapes && faceMark.Rows > 0) {
    Glyph m = faceMark;
    m.Top = std::min(m.Top, cell.Ascent);
    MergeVisible(result, m, LeansRight(parts.Marks[0]), channels);
    return;
  }
  const MarkPixels pixels =
      DrawMarks(parts, MarkPlace::Beside, std::min(2, NaturalRows(outline.Mark)), NaturalCols(outline.Mark));
  const int top = std::min(cell.Ascent, MarkRow(outline, result, outline.Mark.Top));
  MergeDrawn(result, pixels, parts.Marks[0], MarkCentre(outline, result), top, channels);
}

// The first and last column of the ink run of row `y` nearest to column `x`, or nullopt.
std::optional<std::pair<int, int>> RunNear(const Glyph& g, int y, double x, int channels) {
  std::optional<std::pair<int, int>> best;
  double nearest = 1e9;
  const int r = g.Top - y;
  if (r < 0 || r >= g.Rows) return best;
  // Ink: half the row's strongest coverage or more (thin grey stems are faint).
  int most = 0;
  for (int c = 0; c < g.Width; ++c) most = std::max(most, Strongest(g, c, r, channels));
  const int ink = std::max(1, (most + 1) / 2);
  for (int c = 0; c < g.Width;) {
    if (Strongest(g, c, r, channels) < ink) {
      ++c;
      continue;
    }
    int e = c;
    while (e + 1 < g.Width && Strongest(g, e + 1, r, channels) >= ink) ++e;
    const double d = std::abs((g.Left + (c + e) / 2.0) - x);
    if (d < nearest) {
      nearest = d;
      best = std::make_pair(g.Left + c, g.Left + e);
    }
    c = e + 1;
  }
  return best;
}

// Pixels of a straight line from (x0, y0) to (x1, y1).
void AddLine(std::vector<InkPixel>& pixels, int x0, int y0, int x1, int y1) {
  const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
  for (int i = 0; i <= steps; ++i)
    pixels.push_back({x0 + static_cast<int>(std::lround(static_cast<double>((x1 - x0) * i) / steps)),
                      y0 + static_cast<int>(std::lround(static_cast<double>((y1 - y0) * i) / steps)), 255});
}

// A stroke or bar through the letter, drawn where the outline has it: a bar across the stem
// at its height, one pixel past it on both sides; a short stroke rising to the right across
// the stem; a slash across the whole letter.
void AddStroke(Glyph& result, char32_t mark, const MarkOutline& outline, RenderMode mode) {
  const int channels = Channels(mode);
  const int inner = result.Rows > 2 ? 1 : 0;
  const int y = std::clamp(MarkRow(outline, result, (outline.Mark.Bottom + outline.Mark.Top) / 2),
                           Bottom(result) + inner, result.Top - inner);
  const double span = outline.Letter.Right - outline.Letter.Left;
  auto column = [&](double x) {
    return span <= 0
               ? result.Left
               : static_cast<int>(std::lround(result.Left + (x - outline.Letter.Left) / span * result.Width - 0.5));
  };
  const int x0 = column(outline.Mark.Left), x1 = column(outline.Mark.Right);
  const auto run = RunNear(result, y, (x0 + x1) / 2.0, channels);
  std::vector<InkPixel> pixels;
  if (mark == kMarkLongSolidus) {
    AddLine(pixels, x0, MarkRow(outline, result, outline.Mark.Bottom), x1, MarkRow(outline, result, outline.Mark.Top));
  } else if (run && mark == kMarkShortSolidus) {
    AddLine(pixels, run->first - 1, y - 1, run->second + 1, y + 1);
  } else if (run) {
    AddLine(pixels, std::min(run->first - 1, x0), y, std::max(run->second + 1, x1), y);
  }
  AddInk(result, pixels, channels);
}

}  // namespace

Glyph ComposeLetter(const Glyph& letter, const Glyph& face, const LetterParts& parts, const MarkOutline& outline,
                    CellRows cell, RenderMode mode, bool ownShapes) {
  const int channels = Channels(mode);
  Glyph result = letter;
  result.Advance = face.Advance;
  result.BoxLeft = face.BoxLeft;
  result.BoxWidth = face.BoxWidth;
  result.Refitted = false;
  if (letter.Rows == 0) return result;
  const auto shift = FindLetter(face, letter, static_cast<int>(std::lround(outline.LetterShift)), channels);
  result.Left += shift.first;
  // The letter whole in the character's columns; a mark that does not fit beside it is what
  // gives way.
  if (result.Width <= result.CellRight() - result.CellLeft())
    result.Left = std::clamp(result.Left, result.CellLeft(), result.CellRight() - result.Width);
  const Glyph faceMark = MarkOfFace(face, letter, shift, outline.Place, channels);
  switch (outline.Place) {
    case MarkPlace::Above: PlaceAbove(result, faceMark, parts, outline, cell, mode, ownShapes); break;
    case MarkPlace::Below: PlaceBelow(result, faceMark, parts, outline, cell, mode, ownShapes); break;
    case MarkPlace::Beside: PlaceBeside(result, faceMark, parts, outline, cell, mode, ownShapes); break;
    case MarkPlace::Through:
      if (!ownShapes && faceMark.Rows > 0) MergeInk(result, faceMark, channels);
      else AddStroke(result, parts.Marks[0], outline, mode);
      break;
  }
  FitColumns(result, channels);
  if (!FitRows(result, cell.Ascent, cell.Height)) CutRows(result, channels, cell.Ascent, cell.Height);
  return result;
}

bool SameInk(const Glyph& a, const Glyph& b) {
  return a.Top == b.Top && a.Rows == b.Rows && a.Width == b.Width && a.Coverage == b.Coverage;
}

}  // namespace platform::glyphink
