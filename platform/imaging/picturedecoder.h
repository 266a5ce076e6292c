// Decoders of picture files, one class per format. A decoder hands the picture on row by row
// as it decodes it, so a picture that is shrunk on its way never exists whole in memory.
#pragma once

#include "platform/imaging/bitmap.h"
#include "platform/imaging/imagefile.h"

#include <cstdint>
#include <string>

namespace platform {

// What a decoder knows of a picture before its first row: its size, and the memory the decoder
// itself will hold while decoding it (beyond a few rows).
struct TPictureSize {
  int Width = 0;
  int Height = 0;
  std::uint64_t DecoderBytes = 0;
};

// Where a decoder puts a picture: its size first, then its rows from the top, each once.
class TPictureSink {
public:
  virtual ~TPictureSink() = default;
  // Called once before any row; books the picture's memory (the decoder's and the sink's own,
  // BookPictureMemory). False: the picture is not wanted, and no row is decoded.
  virtual bool Start(const TPictureSize& size) = 0;
  // Row y (0, 1, 2 ... in order): Width pixels of blue, green and red; transparent parts white.
  virtual void Row(int y, const std::uint8_t* bgr) = 0;
};

// Decodes one file format from the whole file in memory.
class TPictureDecoder {
public:
  virtual ~TPictureDecoder() = default;
  // Hands the picture to `sink`; false when the sink did not want it. Raises EImageError when
  // the file cannot be decoded (a file cut short fails as soon as its data runs out), and
  // EPictureTooLarge when the picture is beyond the bounds (CheckPictureSize, BookPictureMemory).
  // Whatever the sink raises passes through.
  virtual bool Read(const std::string& data, TPictureSink& sink) const = 0;
  // The whole picture as a 24-bit bitmap, its pixels booked with the decoder's memory.
  Bitmap Decode(const std::string& data) const;
};

// A white bitmap of the file's screen size (of the image's extent when the screen has no
// size) with the first image drawn at its offset (transparent index, interlaced rows, local
// or global colour map). An interlaced image keeps its colour indices, a byte a pixel, until
// its last pass.
class TGifDecoder final : public TPictureDecoder {
public:
  bool Read(const std::string& data, TPictureSink& sink) const override;
};

// Grey, RGB, YCbCr, CMYK and YCCK; a progressive file must carry the DC data of every block,
// and keeps the coefficients of every block until its last scan.
class TJpegDecoder final : public TPictureDecoder {
public:
  bool Read(const std::string& data, TPictureSink& sink) const override;
};

// Every colour type and depth, composited over white. An interlaced picture keeps its pixels,
// three bytes each, until its last pass.
class TPngDecoder final : public TPictureDecoder {
public:
  bool Read(const std::string& data, TPictureSink& sink) const override;
};

}  // namespace platform
