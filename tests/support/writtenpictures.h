// Pictures written by libjpeg and libpng themselves, of any size, from a colour function of
// the pixel position: for tests that need pictures larger than the fixtures.
#pragma once

#include <array>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace testing_support {

using Rgb8 = std::array<std::uint8_t, 3>;
using Rgba8 = std::array<std::uint8_t, 4>;

// A JPEG of w x h, baseline or progressive, at the quality given (libjpeg's default 2 x 2
// chroma subsampling); pixel (x, y) is colour(x, y).
template <class Colour>
std::string WriteJpeg(int w, int h, bool progressive, Colour colour, int quality = 90) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(w);
  cinfo.image_height = static_cast<JDIMENSION>(h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(w) * 3);
  JSAMPROW rows[1] = {row.data()};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgb8 c = colour(x, y);
      row[static_cast<std::size_t>(x) * 3] = c[0];
      row[static_cast<std::size_t>(x) * 3 + 1] = c[1];
      row[static_cast<std::size_t>(x) * 3 + 2] = c[2];
    }
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return out;
}

// A PNG of w x h, 8 bits a channel, RGBA when colour gives four channels and RGB when it
// gives three, interlaced (Adam7) or not, deflated at `level`; pixel (x, y) is colour(x, y).
template <class Colour>
std::string WritePng(int w, int h, bool interlaced, Colour colour, int level = 6) {
  constexpr std::size_t channels = std::tuple_size_v<decltype(colour(0, 0))>;
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) std::abort();
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), n);
      },
      nullptr);
  png_set_compression_level(png, level);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
               channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const int passes = png_set_interlace_handling(png);
  std::vector<png_byte> row(static_cast<std::size_t>(w) * channels);
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const auto c = colour(x, y);
        for (std::size_t i = 0; i < channels; ++i) row[static_cast<std::size_t>(x) * channels + i] = c[i];
      }
      png_write_row(png, row.data());
    }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// A colour field that changes smoothly with a little grain, like a photo: what a camera's
// picture costs to decode and to shrink, without its size on disk.
inline Rgb8 PhotoColour(int x, int y) {
  const auto mix = static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u;
  const int grain = static_cast<int>((mix >> 13) & 7) - 4;
  const auto channel = [&](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
  return {channel(((x / 7 + y / 5) & 255) + grain), channel(((x / 11) ^ (y / 13)) & 255),
          channel(((x + 2 * y) / 23 & 127) + 64 + grain)};
}

}  // namespace testing_support
