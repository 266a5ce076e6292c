// The outputs of pictures of every kind, as the converter writes them.
#include "assembly/picture.h"
#include "support/craftedpictures.h"
#include "support/recordinghost.h"
#include "support/tempdir.h"
#include "support/writtenpictures.h"

#include <gtest/gtest.h>

#include <zlib.h>

using namespace assembly;
using testing_support::Rgb8;
using testing_support::Rgba8;
using testing_support::TempDir;
using testing_support::WriteFile;
using testing_support::WriteJpeg;
using testing_support::WritePng;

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

// Each picture under a setting, and the PNG file the converter writes for it (its CRC-32 and
// size, written down from the converter's output): a change to how pictures are read must
// leave the sums of the area average, and so every byte, as they are.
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
