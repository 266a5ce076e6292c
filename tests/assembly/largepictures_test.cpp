// Photos as large as phones take them convert row by row into their small size: the outputs
// of pictures converted before are unchanged, large ones come out at their size, and the
// memory of a conversion follows the size it converts to, not the photo's.
#include "assembly/picture.h"
#include "platform/imaging/picturedecoder.h"
#include "support/craftedpictures.h"
#include "support/recordinghost.h"
#include "support/tempdir.h"
#include "support/writtenpictures.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace assembly;
using testing_support::Rgb8;
using testing_support::Rgba8;
using testing_support::TempDir;
using testing_support::WriteFile;
using testing_support::WriteJpeg;
using testing_support::WritePng;

#if defined(__SANITIZE_ADDRESS__)
#define QW_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QW_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef QW_ADDRESS_SANITIZER
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                                         void (*freeHook)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* p);
#endif

namespace {

const std::string kPictures = std::string(QW_TEST_DATA) + "/pictures/";

TImageConversionParameters Settings(std::uint8_t colors, std::uint8_t dither, int maxW, int maxH) {
  TImageConversionParameters p;
  p.Colors = colors;
  p.Dithering = dither;
  p.MaxWidth = maxW;
  p.MaxHeight = maxH;
  return p;
}

std::uint32_t Crc(const std::string& bytes) {
  return static_cast<std::uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

Rgba8 Translucent(int x, int y) {
  const Rgb8 c = testing_support::PhotoColour(x, y);
  return {c[0], c[1], c[2], static_cast<std::uint8_t>((x * 3 + y * 5) % 256)};
}

}  // namespace

// Each picture under a setting, and the PNG file the converter wrote for it before pictures
// were converted row by row (its CRC-32 and size, written down from that converter's output):
// the sums of the area average and so every byte stay as they were.
TEST(TodaysPictures, ConvertToTheSameBytesAsBefore) {
  TempDir dir;
  const struct {
    std::string name, data;
    std::uint8_t colors, dither;
    int maxW, maxH;
    std::uint32_t crc;
    std::size_t size;
  } cases[] = {
      {"rose.jpg", testing_support::ReadFile(kPictures + "rose.jpg"), 3, 1, 31, 20, 0x3F71063B, 658},
      {"rose_progressive.jpg", testing_support::ReadFile(kPictures + "rose_progressive.jpg"), 4, 0, 50, 20, 0xB5BD99DD,
       1410},
      {"rose_cmyk.jpg", testing_support::ReadFile(kPictures + "rose_cmyk.jpg"), 2, 1, 40, 40, 0x0FD87337, 471},
      {"rose_grey.jpg", testing_support::ReadFile(kPictures + "rose_grey.jpg"), 3, 0, 35, 35, 0xA45C8741, 742},
      {"palette.png", testing_support::ReadFile(kPictures + "palette.png"), 4, 1, 41, 41, 0xDF606FDF, 1451},
      {"grey16.png", testing_support::ReadFile(kPictures + "grey16.png"), 3, 1, 20, 20, 0x561AEFF2, 280},
      {"rgb.png", testing_support::ReadFile(kPictures + "rgb.png"), 1, 1, 33, 33, 0xDE2FA54A, 212},
      {"transparent.png", testing_support::ReadFile(kPictures + "transparent.png"), 3, 1, 25, 25, 0x766B8B9E, 446},
      {"grey_alpha.png", testing_support::ReadFile(kPictures + "grey_alpha.png"), 2, 0, -1, -1, 0x66143B1F, 149},
      {"interlaced.png", testing_support::ReadFile(kPictures + "interlaced.png"), 4, 1, 20, 20, 0x7D312B0C, 1121},
      {"logo.gif", testing_support::ReadFile(kPictures + "logo.gif"), 3, 1, -1, -1, 0xCD9C6246, 3579},
      {"logo_interlaced.gif", testing_support::ReadFile(kPictures + "logo_interlaced.gif"), 3, 1, 96, 64, 0xDF6CF2A7,
       1538},
      {"transparent.gif", testing_support::ReadFile(kPictures + "transparent.gif"), 2, 1, 17, 17, 0x9AB0FF30, 209},
      // An image partly beyond the right and lower edges of its larger screen.
      {"screen.gif", testing_support::ScreenGif(300, 200, 250, 150, 40, 20), 3, 1, 96, 64, 0x7296DCC8, 427},
      {"photo.jpg", WriteJpeg(1600, 1200, false, testing_support::PhotoColour), 3, 1, 240, 320, 0x9A32E706, 17716},
      {"photo_progressive.jpg", WriteJpeg(1200, 1600, true, testing_support::PhotoColour), 4, 1, 240, 320, 0xC4E93F5D,
       38743},
      {"photo.png", WritePng(1200, 900, false, testing_support::PhotoColour), 2, 1, 240, 320, 0x8077F039, 10341},
      {"translucent_interlaced.png", WritePng(900, 1200, true, Translucent), 1, 1, 96, 64, 0xC407AB08, 534},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.data.empty());
    const std::string path = dir.File(c.name);
    WriteFile(path, c.data);
    assembly::testing::RecordingHost host;
    std::string png;
    ASSERT_TRUE(ConvertImage(path, png, Settings(c.colors, c.dither, c.maxW, c.maxH), host));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(png.size(), c.size);
    EXPECT_EQ(Crc(png), c.crc) << std::hex << Crc(png);
  }
}

namespace {

// Four quarters of their own colours, for pictures whose every pixel need not be checked.
Rgb8 Quarters(int x, int y, int w, int h) {
  static const Rgb8 colours[4] = {{200, 30, 30}, {30, 200, 30}, {30, 30, 200}, {220, 220, 40}};
  return colours[(x >= w / 2 ? 1 : 0) + (y >= h / 2 ? 2 : 0)];
}

}  // namespace

// Beyond the 100 megapixels and the 48 a conversion used to take whole, at the size a
// phone shows: 9000 x 7000 fits 240 x 320 as 240 x 186, and each quarter keeps its colour.
TEST(LargePictures, AJpegAndAPngOf63MegapixelsConvertToTheirSize) {
  TempDir dir;
  constexpr int w = 9000, h = 7000;
  const auto quarters = [](int x, int y) { return Quarters(x, y, w, h); };
  const struct {
    const char* name;
    std::string data;
  } cases[] = {
      {"large.jpg", WriteJpeg(w, h, false, quarters)},
      {"large.png", WritePng(w, h, false, quarters, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    WriteFile(path, c.data);
    assembly::testing::RecordingHost host;
    std::string png;
    ASSERT_TRUE(ConvertImage(path, png, Settings(4, 0, 240, 320), host));
    EXPECT_TRUE(host.messages.empty());
    const platform::Bitmap out = platform::TPngDecoder().Decode(png);
    ASSERT_EQ(out.Width(), 240);
    ASSERT_EQ(out.Height(), 186);
    for (const auto& [x, y] : {std::pair{30, 30}, {200, 40}, {40, 150}, {210, 160}}) {
      const Rgb8 want = Quarters(x, y, 240, 186);
      const platform::Rgb got = out.GetPixel(x, y);
      EXPECT_NEAR(got.Red, want[0], 6) << x << "," << y;
      EXPECT_NEAR(got.Green, want[1], 6) << x << "," << y;
      EXPECT_NEAR(got.Blue, want[2], 6) << x << "," << y;
    }
  }
}

namespace {

#ifdef QW_ADDRESS_SANITIZER
// The sanitizer's allocator keeps freed blocks and its shadow memory in the process, so a
// sanitized child counts the bytes its heap holds instead of its resident pages.
std::atomic<std::int64_t> heapInUse{0}, heapPeak{0};

void CountMalloc(const volatile void*, std::size_t size) {
  const std::int64_t now = heapInUse += static_cast<std::int64_t>(size);
  for (std::int64_t peak = heapPeak; now > peak && !heapPeak.compare_exchange_weak(peak, now);) {}
}

void CountFree(const volatile void* p) { heapInUse -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(p)); }
#endif

// Runs `work` in a child process: its peak memory in MB (the peak of its resident pages, or
// of its heap under the address sanitizer), or -1 when the work failed.
long ChildPeakMB(const std::function<bool()>& work) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    long peak = 0;
#ifdef QW_ADDRESS_SANITIZER
    __sanitizer_install_malloc_and_free_hooks(CountMalloc, CountFree);
    const bool ok = work();
    peak = static_cast<long>(heapPeak.load() >> 20);
#else
    const bool ok = work();
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    peak = usage.ru_maxrss / 1024;
#endif
    if (!ok) peak = -1;
    const bool written = write(fds[1], &peak, sizeof peak) == static_cast<ssize_t>(sizeof peak);
    _exit(written ? 0 : 1);
  }
  close(fds[1]);
  long peak = -1;
  const bool read = child > 0 && ::read(fds[0], &peak, sizeof peak) == static_cast<ssize_t>(sizeof peak);
  close(fds[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  return read && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? peak : -1;
}

// A smooth field, cheap to write and to compress.
Rgb8 Gradient(int x, int y) {
  return {static_cast<std::uint8_t>(x / 50), static_cast<std::uint8_t>(y / 40),
          static_cast<std::uint8_t>((x + y) / 90)};
}

}  // namespace

// What a phone takes today, each converted in a process of its own: the peak stays under
// 400 MB (ImageMagick takes 400 to 550 MB for the JPEG files, and the picture alone would be
// 324, 144 and 192 MB at three bytes a pixel).
TEST(LargePictures, PhotosOfPhonesConvertWithAPeakUnder400MB) {
  TempDir dir;
  const struct {
    const char* name;
    int width, height;
    bool png, progressive;
    int outW, outH;
  } cases[] = {
      {"108 megapixels.jpg", 12000, 9000, false, false, 240, 180},
      {"48 megapixels progressive.jpg", 8000, 6000, false, true, 240, 180},
      {"64 megapixels.png", 9248, 6936, true, false, 240, 180},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    WriteFile(path, c.png ? WritePng(c.width, c.height, false, Gradient, 1)
                          : WriteJpeg(c.width, c.height, c.progressive, Gradient, 75));
    const long peak = ChildPeakMB([&] {
      assembly::testing::RecordingHost host;
      std::string png;
      if (!ConvertImage(path, png, Settings(3, 1, 240, 320), host) || !host.messages.empty()) return false;
      const platform::Bitmap out = platform::TPngDecoder().Decode(png);
      return out.Width() == c.outW && out.Height() == c.outH;
    });
    std::printf("%s: peak %ld MB\n", c.name, peak);
    EXPECT_GE(peak, 0) << "not converted to " << c.outW << " x " << c.outH;
    EXPECT_LT(peak, 400);
  }
}

// A large picture shrunk by a pixel holds two rows of sums, not a sum for each of its 20
// million pixels (which would be 320 MB): it converts as it did when it was shrunk whole.
TEST(LargePictures, APictureShrunkByAPixelConverts) {
  TempDir dir;
  const std::string path = dir.File("screen.gif");
  WriteFile(path, testing_support::ScreenGif(5000, 4000, 2500, 2000, 40, 20));
  assembly::testing::RecordingHost host;
  std::string png;
  ASSERT_TRUE(ConvertImage(path, png, Settings(4, 0, 4999, 3999), host));
  EXPECT_TRUE(host.messages.empty());
  const platform::Bitmap out = platform::TPngDecoder().Decode(png);
  EXPECT_EQ(out.Width(), 4999);
  EXPECT_EQ(out.Height(), 3999);
}
