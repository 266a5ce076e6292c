#include "assembly/downsample.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace assembly {
namespace {

[[noreturn]] void CheckFailed() { throw std::logic_error("Assertion failure (AccumulationBuffer)"); }

using Span = TRowDownsampler::Span;

Span SpanAt(float p, float s) {
  const int c0 = static_cast<int>(p);
  const float f = p - static_cast<float>(c0);
  const float w0 = std::min(static_cast<float>(1.0 - f), s);
  const float w1 = std::max(static_cast<float>(static_cast<double>(f) + s - 1.0), 0.0f);
  return {c0, w0, w1};
}

// Destination position of source coordinate i: dst * (i / src), in extended precision.
float PositionOf(int i, int src, int dst) {
  return static_cast<float>(static_cast<long double>(dst) *
                            (static_cast<long double>(i) / static_cast<long double>(src)));
}

inline void Add(TAccumulationBuffer::Cell& c, float r, float g, float b, float w) {
  c.R += r * w;
  c.G += g * w;
  c.B += b * w;
  c.Weight += w;
}

}  // namespace

TAccumulationBuffer::TAccumulationBuffer(int width, int height)
    : cells_(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0))),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)) {}

void TAccumulationBuffer::AddSample(int x, int y, float r, float g, float b, float weight) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Add(cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)], r, g, b,
      weight);
}

void TAccumulationBuffer::AddPixel(float px, float py, float sx, float sy, float r, float g, float b) {
  if (sx > 1 || sy > 1) CheckFailed();
  const Span xs = SpanAt(px, sx), ys = SpanAt(py, sy);
  AddSample(xs.C0, ys.C0, r, g, b, xs.W0 * ys.W0);
  AddSample(xs.C0 + 1, ys.C0, r, g, b, xs.W1 * ys.W0);
  AddSample(xs.C0, ys.C0 + 1, r, g, b, xs.W0 * ys.W1);
  AddSample(xs.C0 + 1, ys.C0 + 1, r, g, b, xs.W1 * ys.W1);
}

std::uint32_t TAccumulationBuffer::GetColor(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return CellColor(
      cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]);
}

std::uint32_t CellColor(const TAccumulationBuffer::Cell& c) {
  if (c.Weight == 0) return 0;
  auto channel = [&](float sum) {
    const double v = static_cast<double>(sum) / c.Weight + 0.5;
    return static_cast<std::uint32_t>(std::min(255.0, std::max(0.0, v)));
  };
  return (channel(c.R) << 16) | (channel(c.G) << 8) | channel(c.B);
}

TBitmapRows::TBitmapRows(platform::Bitmap& dst) : dst_(dst) {
  if (dst.Format() != platform::PixelFormat::pf24bit) CheckFailed();
}

void TBitmapRows::Row(int y, const TAccumulationBuffer::Cell* cells) {
  std::uint8_t* q = dst_.ScanLine(y);
  for (int x = 0; x < dst_.Width(); ++x, q += 3) {
    const std::uint32_t c = CellColor(cells[x]);
    q[0] = static_cast<std::uint8_t>(c);
    q[1] = static_cast<std::uint8_t>(c >> 8);
    q[2] = static_cast<std::uint8_t>(c >> 16);
  }
}

TRowDownsampler::TRowDownsampler(int srcWidth, int srcHeight, int dstWidth, int dstHeight, TCellRows& out)
    : out_(out),
      top_(static_cast<std::size_t>(std::max(dstWidth, 0))),
      next_(static_cast<std::size_t>(std::max(dstWidth, 0))),
      dstHeight_(dstHeight),
      columns_(static_cast<std::size_t>(std::max(srcWidth, 0))),
      srcHeight_(srcHeight),
      sy_(static_cast<float>(static_cast<long double>(dstHeight) / srcHeight)) {
  if (srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0) CheckFailed();
  const auto sx = static_cast<float>(static_cast<long double>(dstWidth) / srcWidth);
  if (sx > 1 || sy_ > 1) CheckFailed();
  // The weights along x depend on the column only: work them out once. Samples of weight 0
  // and samples outside the grid change no sum, so they are left out; the others are added in
  // the order of pixel-by-pixel AddPixel calls, which keeps the sums exactly as they would be.
  for (int x = 0; x < srcWidth; ++x) {
    Span& xs = columns_[static_cast<std::size_t>(x)];
    xs = SpanAt(PositionOf(x, srcWidth, dstWidth), sx);
    if (xs.C0 + 1 >= dstWidth) xs.W1 = 0;
    wholeRows_.push_back(xs.W0 * sy_);
    if (xs.C0 >= dstWidth) continue;
    if (runs_.empty() || runs_.back().Cell != xs.C0 || columns_[static_cast<std::size_t>(x) - 1].W1 != 0)
      runs_.push_back({xs.C0, x, x});
    runs_.back().End = x + 1;
  }
  rowWeights_.resize(wholeRows_.size());
}

void TRowDownsampler::AddRow(int y, const std::uint8_t* bgr) {
  Span ys = SpanAt(PositionOf(y, srcHeight_, dstHeight_), sy_);
  if (ys.C0 >= dstHeight_) return;
  if (ys.C0 < first_) CheckFailed();  // the positions of the rows only grow
  if (ys.C0 + 1 >= dstHeight_) ys.W1 = 0;
  // The rows above this source row's take nothing more.
  HandOnUpTo(ys.C0);
  AddToCells(top_.data(), ys.W0, bgr);
  if (ys.W1 != 0) AddToCells(next_.data(), ys.W1, bgr);
}

void TRowDownsampler::HandOnUpTo(int row) {
  for (; first_ < row; ++first_) {
    out_.Row(first_, top_.data());
    top_.swap(next_);
    std::fill(next_.begin(), next_.end(), TAccumulationBuffer::Cell());
  }
}

void TRowDownsampler::Finish() { HandOnUpTo(dstHeight_); }

#if defined(__SSE2__)
// A cell's sums in the lanes of one register, blue, green, red and weight as a pixel's bytes
// come (the cell keeps red first). Each lane is summed as the single-precision sum alone
// would be: the weight lane adds 1 x w, which is w.
class CellSums {
public:
  void Load(const TAccumulationBuffer::Cell& c) { sums_ = Swapped(_mm_load_ps(&c.R)); }
  void Store(TAccumulationBuffer::Cell& c) const { _mm_store_ps(&c.R, Swapped(sums_)); }
  // Adds the pixel at p (blue, green, red) times w, and w; reads the byte after the pixel too.
  void Add(const std::uint8_t* p, float w) {
    std::uint32_t bytes;
    std::memcpy(&bytes, p, 4);
    AddBytes(bytes, w);
  }
  // The same for the last pixel of a row, whose next byte may not be there.
  void AddLast(const std::uint8_t* p, float w) {
    AddBytes(p[0] | static_cast<std::uint32_t>(p[1]) << 8 | static_cast<std::uint32_t>(p[2]) << 16, w);
  }

private:
  static __m128 Swapped(__m128 v) { return _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 0, 1, 2)); }
  void AddBytes(std::uint32_t bytes, float w) {
    const auto lanes = static_cast<int>((bytes & 0xFFFFFFu) | 1u << 24);
    const __m128i zero = _mm_setzero_si128();
    const __m128i values = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(lanes), zero), zero);
    sums_ = _mm_add_ps(sums_, _mm_mul_ps(_mm_cvtepi32_ps(values), _mm_set1_ps(w)));
  }

  __m128 sums_ = _mm_setzero_ps();
};
#else
class CellSums {
public:
  void Load(const TAccumulationBuffer::Cell& c) { sums_ = c; }
  void Store(TAccumulationBuffer::Cell& c) const { c = sums_; }
  void Add(const std::uint8_t* p, float w) { assembly::Add(sums_, p[2], p[1], p[0], w); }
  void AddLast(const std::uint8_t* p, float w) { Add(p, w); }

private:
  TAccumulationBuffer::Cell sums_;
};
#endif

void TRowDownsampler::AddToCells(TAccumulationBuffer::Cell* cells, float wy, const std::uint8_t* bgr) {
  // Each sample is added alone, in the order of the pixels, as pixel-by-pixel AddPixel calls
  // add it; a sample of weight 0 changes no sum, whether added or not. The sums of the cell
  // the samples go to stay in a register while a run of pixels falls into it.
  const float* w0 = wholeRows_.data();
  if (wy != sy_) {
    for (std::size_t x = 0; x < rowWeights_.size(); ++x) rowWeights_[x] = columns_[x].W0 * wy;
    w0 = rowWeights_.data();
  }
  CellSums sums;
  int at = -1;
  const auto moveTo = [&](int cell) {
    if (at >= 0) sums.Store(cells[at]);
    at = cell;
    sums.Load(cells[at]);
  };
  const int lastColumn = static_cast<int>(columns_.size()) - 1;
  for (const Run& run : runs_) {
    if (run.Cell != at) moveTo(run.Cell);
    const std::uint8_t* p = bgr + std::size_t{3} * static_cast<std::size_t>(run.Begin);
    const int end = std::min(run.End, lastColumn);
    for (int x = run.Begin; x < end; ++x, p += 3) sums.Add(p, w0[x]);
    if (end < run.End) sums.AddLast(p, w0[end]);
    const Span& last = columns_[static_cast<std::size_t>(run.End) - 1];
    if (last.W1 == 0) continue;
    moveTo(run.Cell + 1);
    sums.AddLast(bgr + std::size_t{3} * static_cast<std::size_t>(run.End - 1), last.W1 * wy);
  }
  if (at >= 0) sums.Store(cells[at]);
}

void DownsampleBitmap(const platform::Bitmap& src, platform::Bitmap& dst) {
  using platform::PixelFormat;
  if (src.Format() != PixelFormat::pf24bit || dst.Format() != PixelFormat::pf24bit) CheckFailed();
  const int sw = src.Width(), sh = src.Height(), dw = dst.Width(), dh = dst.Height();
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  TBitmapRows rows(dst);
  TRowDownsampler downsampler(sw, sh, dw, dh, rows);
  for (int y = 0; y < sh; ++y) downsampler.AddRow(y, src.ScanLine(y));
  downsampler.Finish();
}

}  // namespace assembly
