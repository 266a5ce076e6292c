#include "platform/imaging/glyphink.h"

#include <cmath>

namespace platform::glyphink {

// Drops the columns without ink at both sides, so that the box is the ink's own.
void TrimColumns(Glyph& g, int channels) {
  auto inked = [&](int c) {
    for (int r = 0; r < g.Rows; ++r)
      for (int k = 0; k < channels; ++k)
        if (g.At(c, r, k, channels) != 0) return true;
    return false;
  };
  int first = 0, last = g.Width - 1;
  while (first <= last && !inked(first)) ++first;
  while (last >= first && !inked(last)) --last;
  if (first == 0 && last == g.Width - 1) return;
  if (last < first) {
    g.Left = g.Top = g.Width = g.Rows = 0;
    g.Coverage.clear();
    return;
  }
  const int width = last - first + 1;
  std::vector<std::uint8_t> kept(static_cast<std::size_t>(width) * g.Rows * channels);
  for (int r = 0; r < g.Rows; ++r)
    std::copy_n(&g.Coverage[(static_cast<std::size_t>(r) * g.Width + first) * channels],
                static_cast<std::size_t>(width) * channels, &kept[static_cast<std::size_t>(r) * width * channels]);
  g.Coverage = std::move(kept);
  g.Left += first;
  g.Width = width;
}

// Drops the rows without ink at the top and the bottom (after TrimColumns).
void TrimRows(Glyph& g, int channels) {
  const std::size_t rowBytes = static_cast<std::size_t>(g.Width) * channels;
  auto inked = [&](int r) {
    const auto begin = g.Coverage.begin() + static_cast<std::ptrdiff_t>(r * rowBytes);
    return std::any_of(begin, begin + static_cast<std::ptrdiff_t>(rowBytes), [](std::uint8_t v) { return v != 0; });
  };
  int first = 0, last = g.Rows - 1;
  while (first <= last && !inked(first)) ++first;
  while (last >= first && !inked(last)) --last;
  if (last < first) {
    g.Left = g.Top = g.Width = g.Rows = 0;
    g.Coverage.clear();
    return;
  }
  g.Coverage.erase(g.Coverage.begin() + static_cast<std::ptrdiff_t>((last + 1) * rowBytes), g.Coverage.end());
  g.Coverage.erase(g.Coverage.begin(), g.Coverage.begin() + static_cast<std::ptrdiff_t>(first * rowBytes));
  g.Top -= first;
  g.Rows = last - first + 1;
}

// Ink of a character only: columns, then rows.
void TrimInk(Glyph& g, int channels) {
  TrimColumns(g, channels);
  TrimRows(g, channels);
}

// `v` of the range from0..from1 carried over in proportion to the range to0..to1.
int MapAxis(int v, int from0, int from1, int to0, int to1) {
  if (from1 == from0) return to0 + (v - from0);
  return to0 + static_cast<int>(std::lround(static_cast<double>(v - from0) * (to1 - to0) / (from1 - from0)));
}

// The glyph with more ink: its box grows to hold the pixels, each set in every channel.
void AddInk(Glyph& g, const std::vector<InkPixel>& pixels, int channels) {
  if (pixels.empty()) return;
  int left = g.Rows ? g.Left : pixels[0].X, right = g.Rows ? g.Left + g.Width - 1 : pixels[0].X;
  int top = g.Rows ? g.Top : pixels[0].Y, bottom = g.Rows ? g.Top - g.Rows + 1 : pixels[0].Y;
  for (const InkPixel& p : pixels) {
    left = std::min(left, p.X);
    right = std::max(right, p.X);
    top = std::max(top, p.Y);
    bottom = std::min(bottom, p.Y);
  }
  Glyph grown = g;
  grown.Left = left;
  grown.Top = top;
  grown.Width = right - left + 1;
  grown.Rows = top - bottom + 1;
  grown.Coverage.assign(static_cast<std::size_t>(grown.Width) * grown.Rows * channels, 0);
  for (int r = 0; r < g.Rows; ++r)
    for (int c = 0; c < g.Width; ++c)
      for (int k = 0; k < channels; ++k)
        grown.At(g.Left - left + c, top - g.Top + r, k, channels) = g.At(c, r, k, channels);
  for (const InkPixel& p : pixels)
    for (int k = 0; k < channels; ++k) {
      std::uint8_t& v = grown.At(p.X - left, top - p.Y, k, channels);
      v = static_cast<std::uint8_t>(std::max(static_cast<int>(v), p.Value));
    }
  g = std::move(grown);
}

// Drops the rows of `g` that hold no ink, from the `count` rows below its top row down.
void DropEmptyRows(Glyph& g, int channels, int count) {
  const std::size_t rowBytes = static_cast<std::size_t>(g.Width) * channels;
  for (int r = 1; r < g.Rows - 1 && count > 0;) {
    const auto begin = g.Coverage.begin() + static_cast<std::ptrdiff_t>(r * rowBytes);
    if (std::any_of(begin, begin + static_cast<std::ptrdiff_t>(rowBytes), [](std::uint8_t v) { return v != 0; })) {
      ++r;
      continue;
    }
    g.Coverage.erase(begin, begin + static_cast<std::ptrdiff_t>(rowBytes));
    --g.Rows;
    --count;
  }
}

// Moves the ink horizontally into the character's columns where they are wide enough; ink
// wider than them (a subpixel fringe, a mark put back) keeps its place, its outer columns
// folded into the edge columns so that none of its coverage is lost.
void FitColumns(Glyph& g, int channels) {
  if (g.Rows == 0) return;
  const int cellLeft = g.CellLeft(), cellRight = g.CellRight();
  if (g.Width <= cellRight - cellLeft) {
    g.Left = std::clamp(g.Left, cellLeft, cellRight - g.Width);
    return;
  }
  if (cellRight <= cellLeft) return;
  Glyph folded = g;
  folded.Left = cellLeft;
  folded.Width = cellRight - cellLeft;
  folded.Coverage.assign(static_cast<std::size_t>(folded.Width) * g.Rows * channels, 0);
  for (int r = 0; r < g.Rows; ++r)
    for (int c = 0; c < g.Width; ++c) {
      const int to = std::clamp(g.Left + c, cellLeft, cellRight - 1) - cellLeft;
      for (int k = 0; k < channels; ++k) {
        std::uint8_t& v = folded.At(to, r, k, channels);
        v = static_cast<std::uint8_t>(std::min(255, v + g.At(c, r, k, channels)));
      }
    }
  g = std::move(folded);
}

// Moves the ink vertically into the cell's rows when it has no more rows than the cell;
// answers whether it fits.
bool FitRows(Glyph& g, int ascent, int height) {
  if (g.Rows == 0) return true;
  if (g.Rows > height) return false;
  if (g.Top > ascent) g.Top = ascent;
  if (g.Rows - g.Top > height - ascent) g.Top = g.Rows - (height - ascent);
  return true;
}

// Keeps the `height` top rows of ink that the cell cannot hold, from the cell's top row.
void CutRows(Glyph& g, int channels, int ascent, int height) {
  if (g.Rows <= height) return;
  g.Coverage.resize(static_cast<std::size_t>(g.Width) * height * channels);
  g.Rows = height;
  g.Top = ascent;
}

}  // namespace platform::glyphink
