// The ink of one rendered character and the operations the font engine fits it with: trimming
// to the ink, adding ink, and moving it into the character cell.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform::glyphink {

enum class RenderMode { Mono = 0, Grey = 1, Lcd = 2 };

inline int Channels(RenderMode mode) { return mode == RenderMode::Lcd ? 3 : 1; }

// One rendered character: coverage 0..255 per pixel (three per pixel, red first, for LCD),
// with its ink box relative to the pen on the baseline (Top = rows above the baseline), and
// the hinted outline's box in whole pixels (the character's metrics, kept whatever ink is
// drawn in the end).
struct Glyph {
  bool Ready = false;
  int Advance = 0;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Rows = 0;
  std::vector<std::uint8_t> Coverage;
  int BoxLeft = 0;
  int BoxWidth = 0;
  bool Refitted = false;  // moved up or down, or drawn otherwise, to fit the cell

  std::uint8_t& At(int col, int row, int channel, int channels) {
    return Coverage[(static_cast<std::size_t>(row) * Width + col) * channels + channel];
  }
  std::uint8_t At(int col, int row, int channel, int channels) const {
    return Coverage[(static_cast<std::size_t>(row) * Width + col) * channels + channel];
  }
  // Columns of the character's cell, relative to the pen: its box and its advance.
  int CellLeft() const { return std::min(BoxLeft, 0); }
  int CellRight() const { return std::max(BoxLeft + BoxWidth, Advance); }
};

// Ink to add to a glyph: pixel (x, y) with y the rows above the baseline.
struct InkPixel {
  int X = 0;
  int Y = 0;
  int Value = 0;
};

// Drops the columns without ink at both sides, so that the box is the ink's own.
void TrimColumns(Glyph& g, int channels);
// Drops the rows without ink at the top and the bottom (after TrimColumns).
void TrimRows(Glyph& g, int channels);
// Ink of a character only: columns, then rows.
void TrimInk(Glyph& g, int channels);
// `v` of the range from0..from1 carried over in proportion to the range to0..to1.
int MapAxis(int v, int from0, int from1, int to0, int to1);
// The glyph with more ink: its box grows to hold the pixels, each set in every channel (the
// most of the two where there is ink already).
void AddInk(Glyph& g, const std::vector<InkPixel>& pixels, int channels);
// Drops the rows of `g` that hold no ink, from the `count` rows below its top row down.
void DropEmptyRows(Glyph& g, int channels, int count);
// Moves the ink horizontally into the character's columns where they are wide enough; ink
// wider than them keeps its place, its outer columns folded into the edge columns.
void FitColumns(Glyph& g, int channels);
// Moves the ink vertically into the cell's rows when it has no more rows than the cell;
// answers whether it fits.
bool FitRows(Glyph& g, int ascent, int height);
// Keeps the `height` top rows of ink that the cell cannot hold, from the cell's top row.
void CutRows(Glyph& g, int channels, int ascent, int height);

}  // namespace platform::glyphink
