// Shrinking of 24-bit pictures by area averaging (a box filter): each destination pixel is the
// mean colour of the source area under it, weighted by the covered fraction.
#pragma once

#include "platform/imaging/bitmap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assembly {

class TAccumulationBuffer {
public:
  struct alignas(16) Cell {
    float R = 0, G = 0, B = 0, Weight = 0;
  };

  TAccumulationBuffer(int width, int height);

  // Adds a weighted colour to a cell; cells outside the grid are ignored.
  void AddSample(int x, int y, float r, float g, float b, float weight);
  // Spreads a source pixel at destination position (px, py) over up to four cells; sx and sy
  // are destination size over source size and must not exceed 1.
  void AddPixel(float px, float py, float sx, float sy, float r, float g, float b);
  // The cell's mean colour as 0x00RRGGBB, rounded half up and capped at 255; black for an
  // empty cell or one outside the grid.
  std::uint32_t GetColor(int x, int y) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The cells of row y (0 <= y < Height).
  Cell* CellRow(int y) { return cells_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
  const Cell* CellRow(int y) const {
    return cells_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }

private:
  std::vector<Cell> cells_;
  int width_;
  int height_;
};

// Shrinks a picture that comes row by row from the top, as a decoder gives it: only the
// destination's cells are held. The sums are those of one pass over the whole source.
class TRowDownsampler {
public:
  // Sizes of at least one pixel, the destination not larger than the source.
  TRowDownsampler(int srcWidth, int srcHeight, int dstWidth, int dstHeight);
  // Adds source row y, the rows in order from 0: srcWidth pixels of blue, green, red.
  void AddRow(int y, const std::uint8_t* bgr);
  // Fills `dst`, 24-bit and of the destination's size, once every row is in.
  void WriteTo(platform::Bitmap& dst) const;
  // What it holds per destination pixel.
  static constexpr std::size_t kBytesPerPixel = sizeof(TAccumulationBuffer::Cell);

  // Weights of one source pixel along one axis: cell C0 gets W0, cell C0 + 1 gets W1.
  struct Span {
    int C0;
    float W0, W1;
  };

  // The sums so far.
  const TAccumulationBuffer& Sums() const { return buffer_; }

private:
  // Columns next to each other that add to one cell, of which only the last may add to the
  // next cell too.
  struct Run {
    int Cell, Begin, End;
  };

  void AddToCells(TAccumulationBuffer::Cell* cells, float wy, const std::uint8_t* bgr);

  TAccumulationBuffer buffer_;
  std::vector<Span> columns_;
  std::vector<Run> runs_;          // of the columns that fall within the cells
  std::vector<float> rowWeights_;  // W0 x the row's weight, of every column
  std::vector<float> wholeRows_;   // the same for a row within one row of cells (its weight sy)
  int srcHeight_;
  float sy_;
};

// Fills `dst` (already sized, not larger than `src`) from `src`; both must be 24-bit.
void DownsampleBitmap(const platform::Bitmap& src, platform::Bitmap& dst);

}  // namespace assembly
