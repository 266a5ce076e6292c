// What the picture decoders share: their errors, the bounds of the sizes they decode and the
// memory budget of the pictures converted at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

// A picture that cannot be decoded: a damaged file, or one that is no picture of its format.
class EImageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A good picture that needs more than this program converts: more pixels than it takes, or
// more memory to decode (or to keep at the size it is converted to) than the budget.
class EPictureTooLarge : public EImageError {
public:
  EPictureTooLarge(std::uint64_t width, std::uint64_t height);
  std::uint64_t Width() const { return width_; }
  std::uint64_t Height() const { return height_; }

private:
  std::uint64_t width_, height_;
};

// The largest pictures we decode: 16384 x 16384 pixels in all, whatever their shape, as the
// time a picture takes follows its pixels. And a file cannot hold more pixels per byte than
// its format can encode: LZW codes of 12 bits stand for at most 4096 pixels, deflate inflates
// at most 1032 times to 8 pixels a byte, and every 8 x 8 block of a JPEG picture takes at
// least one bit; a file that declares more is cut short or forged, and counts as damaged.
constexpr std::uint64_t kMaxPicturePixels = std::uint64_t{16384} * 16384;
constexpr std::uint64_t kGifPixelsPerFileByte = 4096;
constexpr std::uint64_t kPngPixelsPerFileByte = 1032 * 8;
constexpr std::uint64_t kJpegPixelsPerFileByte = 64 * 8;

// What a decoder's buffers of a few rows take at most, per pixel of the picture's width.
constexpr std::uint64_t kRowBufferBytesPerColumn = 128;

// Raises EImageError for a declared size of no pixels or one the file is too short for, and
// EPictureTooLarge for one beyond kMaxPicturePixels.
void CheckPictureSize(std::uint64_t width, std::uint64_t height, std::size_t fileSize, std::uint64_t pixelsPerFileByte);

// The memory of the pictures converted at once, shared by every thread. A conversion holds a
// TPictureMemory for its whole run and books what the picture will need, once, as soon as its
// size is known (BookPictureMemory), waiting while other conversions hold the budget. A
// picture that needs more than the whole budget is refused (EPictureTooLarge with its size),
// alone or not. Without a holder on the thread, booking only refuses such a picture.
constexpr std::uint64_t kPictureMemoryBudget = 384ull << 20;
class TPictureMemory {
public:
  TPictureMemory();
  ~TPictureMemory();
  TPictureMemory(const TPictureMemory&) = delete;
  TPictureMemory& operator=(const TPictureMemory&) = delete;

private:
  TPictureMemory* outer_;
  std::uint64_t booked_ = 0;
  friend void BookPictureMemory(std::uint64_t bytes, std::uint64_t width, std::uint64_t height);
};
// Books `bytes` for the picture of width x height.
void BookPictureMemory(std::uint64_t bytes, std::uint64_t width, std::uint64_t height);

}  // namespace platform
