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

// The mean colour of a cell as 0x00RRGGBB, rounded half up and capped at 255; black for a cell
// without weight.
std::uint32_t CellColor(const TAccumulationBuffer::Cell& cell);

// Takes the rows of cells of a shrunk picture as they are complete, from the top, each once.
class TCellRows {
public:
  virtual ~TCellRows() = default;
  virtual void Row(int y, const TAccumulationBuffer::Cell* cells) = 0;
};

// Writes rows of cells as the colours of the rows of a 24-bit bitmap.
class TBitmapRows final : public TCellRows {
public:
  explicit TBitmapRows(platform::Bitmap& dst);
  void Row(int y, const TAccumulationBuffer::Cell* cells) override;

private:
  platform::Bitmap& dst_;
};

// Shrinks a picture that comes row by row from the top, as a decoder gives it. A row of cells
// takes samples from the source rows over it only, so the cells of two rows are all it holds:
// a row is handed on as soon as the source rows have passed it. The sums are those of
// pixel-by-pixel AddPixel calls over the whole source, in its order.
class TRowDownsampler {
public:
  // Sizes of at least one pixel, the destination not larger than the source; the rows of
  // cells go to `out`.
  TRowDownsampler(int srcWidth, int srcHeight, int dstWidth, int dstHeight, TCellRows& out);
  // Adds source row y, the rows in order from 0: srcWidth pixels of blue, green, red.
  void AddRow(int y, const std::uint8_t* bgr);
  // Hands on the rows not handed on yet, once every source row is in.
  void Finish();
  // What it holds per pixel of the destination's width.
  static constexpr std::size_t kBytesPerColumn = 2 * sizeof(TAccumulationBuffer::Cell);

  // Weights of one source pixel along one axis: cell C0 gets W0, cell C0 + 1 gets W1.
  struct Span {
    int C0;
    float W0, W1;
  };

private:
  // Columns next to each other that add to one cell, of which only the last may add to the
  // next cell too.
  struct Run {
    int Cell, Begin, End;
  };

  void AddToCells(TAccumulationBuffer::Cell* cells, float wy, const std::uint8_t* bgr);
  // Hands on every row above `row`.
  void HandOnUpTo(int row);

  TCellRows& out_;
  std::vector<TAccumulationBuffer::Cell> top_, next_;  // the rows of cells `first_` and `first_` + 1
  int first_ = 0;
  int dstHeight_;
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
