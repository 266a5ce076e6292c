#include "platform/imaging/picturedecoder.h"

#include <cstring>

namespace platform {
namespace {

// Keeps every row in a bitmap of the picture's size.
class TBitmapSink final : public TPictureSink {
public:
  explicit TBitmapSink(Bitmap& out) : out_(out) {}
  bool Start(const TPictureSize& size) override {
    const auto w = static_cast<std::uint64_t>(size.Width), h = static_cast<std::uint64_t>(size.Height);
    BookPictureMemory(size.DecoderBytes + w * h * 3, w, h);
    out_ = Bitmap(size.Width, size.Height, PixelFormat::pf24bit);
    return true;
  }
  void Row(int y, const std::uint8_t* bgr) override {
    std::memcpy(out_.ScanLine(y), bgr, static_cast<std::size_t>(out_.Width()) * 3);
  }

private:
  Bitmap& out_;
};

}  // namespace

Bitmap TPictureDecoder::Decode(const std::string& data) const {
  Bitmap out;
  TBitmapSink sink(out);
  Read(data, sink);
  return out;
}

}  // namespace platform
