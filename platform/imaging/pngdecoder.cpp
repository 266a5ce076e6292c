#include "platform/imaging/picturedecoder.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <png.h>

namespace platform {
namespace {

// Alpha blending over white.
inline std::uint8_t OverWhite(unsigned c, unsigned a) {
  return static_cast<std::uint8_t>((c * a + 255u * (255u - a) + 127u) / 255u);
}

struct PngState {
  const std::string* Data;
  std::size_t Pos;
  char Message[200];
};

void PngRead(png_structp png, png_bytep out, png_size_t n) {
  auto* st = static_cast<PngState*>(png_get_io_ptr(png));
  if (n > st->Data->size() - st->Pos) png_error(png, "unexpected end of file");
  std::memcpy(out, st->Data->data() + st->Pos, n);
  st->Pos += n;
}

void PngError(png_structp png, png_const_charp message) {
  auto* st = static_cast<PngState*>(png_get_error_ptr(png));
  std::snprintf(st->Message, sizeof st->Message, "%s", message ? message : "");
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// `count` pixels of RGBA, `step` pixels apart, over white as blue, green, red.
void CompositePixels(const std::uint8_t* rgba, std::uint8_t* bgr, png_uint_32 count, png_uint_32 step) {
  for (png_uint_32 i = 0; i < count; ++i, rgba += 4 * step, bgr += 3 * step) {
    const unsigned a = rgba[3];
    bgr[0] = OverWhite(rgba[2], a);
    bgr[1] = OverWhite(rgba[1], a);
    bgr[2] = OverWhite(rgba[0], a);
  }
}

// Each libpng call of its own, so that libpng's error jumps back only over plain data; false
// when libpng reported an error.
bool ReadInfo(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  // Only the chunks the picture needs are read (IHDR, PLTE, tRNS, IDAT, IEND); the others,
  // whatever length they declare, are skipped without a buffer.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_chunk_malloc_max(png, 1u << 20);
  png_set_user_limits(png, static_cast<png_uint_32>(kMaxPicturePixels), static_cast<png_uint_32>(kMaxPicturePixels));
  png_read_info(png, info);
  return true;
}

// Rows of 8-bit RGBA for a picture with transparency, else of 8-bit blue, green, red.
bool SetTransforms(png_structp png, png_infop info, bool* alpha, int* passes) {
  if (setjmp(png_jmpbuf(png))) return false;
  const int colour = png_get_color_type(png, info);
  png_set_expand(png);
  if (png_get_bit_depth(png, info) == 16) png_set_scale_16(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  *alpha = (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  if (!*alpha) png_set_bgr(png);
  *passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t bytes = *alpha ? 4 : 3;
  if (png_get_rowbytes(png, info) != std::size_t{png_get_image_width(png, info)} * bytes)
    png_error(png, "unexpected row format");
  return true;
}

bool ReadRow(png_structp png, png_bytep row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_row(png, row, nullptr);
  return true;
}

bool ReadEnd(png_structp png) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_end(png, nullptr);
  return true;
}

// A reader of the file in memory, destroyed on every way out.
class PngReader {
public:
  explicit PngReader(const std::string& data) : state_{&data, 0, {}} {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state_, PngError, PngWarning);
    if (png_ != nullptr) info_ = png_create_info_struct(png_);
    if (info_ == nullptr) {
      png_destroy_read_struct(&png_, nullptr, nullptr);
      throw EImageError("Broken PNG picture: no memory for its reader");
    }
    png_set_read_fn(png_, &state_, PngRead);
  }
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  png_structp Png() const { return png_; }
  png_infop Info() const { return info_; }
  // Raises libpng's error when a call failed.
  void Check(bool ok) const {
    if (!ok) throw EImageError(std::string("Broken PNG picture: ") + state_.Message);
  }

private:
  PngState state_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

// The rows of the picture one by one, as the file holds them.
void ReadPlainRows(const PngReader& reader, png_uint_32 w, png_uint_32 h, bool alpha, TPictureSink& sink) {
  std::vector<std::uint8_t> row(std::size_t{w} * (alpha ? 4 : 3)), bgr(alpha ? std::size_t{w} * 3 : 0);
  for (png_uint_32 y = 0; y < h; ++y) {
    reader.Check(ReadRow(reader.Png(), row.data()));
    if (alpha) CompositePixels(row.data(), bgr.data(), w, 1);
    sink.Row(static_cast<int>(y), alpha ? bgr.data() : row.data());
  }
}

// Interlaced pictures come in seven passes, each of some pixels of some rows: libpng puts the
// pixels of the pass into the row, which go straight into the picture kept whole until the
// last pass.
void ReadInterlacedRows(const PngReader& reader, png_uint_32 w, png_uint_32 h, bool alpha, TPictureSink& sink) {
  static const png_uint_32 kRowStart[7] = {0, 0, 4, 0, 2, 0, 1}, kRowStep[7] = {8, 8, 8, 4, 4, 2, 2};
  static const png_uint_32 kColStart[7] = {0, 4, 0, 2, 0, 1, 0}, kColStep[7] = {8, 8, 4, 4, 2, 2, 1};
  Bitmap picture(static_cast<int>(w), static_cast<int>(h), PixelFormat::pf24bit);
  std::vector<std::uint8_t> row(std::size_t{w} * (alpha ? 4 : 3));
  for (int pass = 0; pass < 7; ++pass)
    for (png_uint_32 y = 0; y < h; ++y) {
      reader.Check(ReadRow(reader.Png(), row.data()));
      if (y < kRowStart[pass] || (y - kRowStart[pass]) % kRowStep[pass] != 0 || kColStart[pass] >= w) continue;
      const png_uint_32 first = kColStart[pass], count = (w - first + kColStep[pass] - 1) / kColStep[pass];
      std::uint8_t* target = picture.ScanLine(static_cast<int>(y)) + std::size_t{first} * 3;
      if (alpha) {
        CompositePixels(row.data() + std::size_t{first} * 4, target, count, kColStep[pass]);
        continue;
      }
      for (png_uint_32 i = 0; i < count; ++i)
        std::memcpy(target + std::size_t{i} * kColStep[pass] * 3,
                    row.data() + (first + std::size_t{i} * kColStep[pass]) * 3, 3);
    }
  for (png_uint_32 y = 0; y < h; ++y) sink.Row(static_cast<int>(y), picture.ScanLine(static_cast<int>(y)));
}

}  // namespace

bool TPngDecoder::Read(const std::string& data, TPictureSink& sink) const {
  PngReader reader(data);
  reader.Check(ReadInfo(reader.Png(), reader.Info()));
  const png_uint_32 w = png_get_image_width(reader.Png(), reader.Info());
  const png_uint_32 h = png_get_image_height(reader.Png(), reader.Info());
  CheckPictureSize(w, h, data.size(), kPngPixelsPerFileByte);
  bool alpha = false;
  int passes = 1;
  reader.Check(SetTransforms(reader.Png(), reader.Info(), &alpha, &passes));
  TPictureSize size;
  size.Width = static_cast<int>(w);
  size.Height = static_cast<int>(h);
  size.DecoderBytes = std::uint64_t{w} * kRowBufferBytesPerColumn + (passes > 1 ? std::uint64_t{w} * h * 3 : 0);
  if (!sink.Start(size)) return false;
  if (passes > 1) ReadInterlacedRows(reader, w, h, alpha, sink);
  else ReadPlainRows(reader, w, h, alpha, sink);
  reader.Check(ReadEnd(reader.Png()));
  return true;
}

}  // namespace platform
