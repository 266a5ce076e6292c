// Small files that declare huge pictures: each is refused or converted in bounded memory, and
// every message names the picture.
#include "assembly/booktext.h"
#include "assembly/picture.h"
#include "platform/imaging/picturedecoder.h"
#include "support/craftedpictures.h"
#include "support/recordinghost.h"
#include "support/tempdir.h"
#include "support/writtenpictures.h"

#include <gtest/gtest.h>

#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

using namespace assembly;
using testing_support::ProgressiveGreyJpeg;
using testing_support::Rgb8;
using testing_support::Rgba8;
using testing_support::ScreenGif;
using testing_support::TempDir;
using testing_support::TruncatedGif;
using testing_support::TruncatedPng;
using testing_support::WriteFile;
using testing_support::WriteJpeg;
using testing_support::WritePng;

namespace {

const std::string kPictures = std::string(QW_TEST_DATA) + "/pictures/";

// A progressive colour JPEG written by libjpeg itself, one colour all over.
std::string WriteProgressiveJpeg(int w, int h) {
  return WriteJpeg(w, h, true, [](int, int) { return Rgb8{200, 40, 90}; });
}

// A GIF whose screen is 10000 x 10000 and whose one image is a single red pixel.
std::string HugeScreenGif() {
  return std::string(
      "GIF89a\x10\x27\x10\x27\x80\x00\x00\xFF\x00\x00\xFF\xFF\xFF"
      "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B",
      35);
}

// A real PNG with a tEXt chunk declaring 0x7FFFFFF0 bytes after its header; the file ends soon.
std::string TextBombPng() {
  std::ifstream f(kPictures + "palette.png", std::ios::binary);
  std::string png{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  const std::string chunk("\x7F\xFF\xFF\xF0tEXtComment\0bomb", 20);
  return png.substr(0, 33) + chunk + std::string(60, 'x');
}

TImageConversionParameters Params() {
  TImageConversionParameters p;
  p.Colors = 3;
  p.MaxWidth = 96;
  p.MaxHeight = 64;
  return p;
}

constexpr int kBig = 6000;  // 36 megapixels: over 250 MB each for decoders that kept the picture whole

// The message for a damaged picture left out of the book.
std::string LeftOutAsDamaged(const std::string& path) {
  return "The picture \"" + path + "\" is damaged. The book is built without it.";
}

}  // namespace

TEST(HostilePictures, AreRefusedOrConvertedNamingThePicture) {
  TempDir dir;
  const auto solid = [](int, int) { return Rgba8{10, 200, 30, 255}; };
  // Refused: a message, the picture left out; Ended: a PNG's message, and the build ends.
  enum Outcome { Converted, Refused, Ended };
  const std::string damaged = "is damaged.";
  const struct {
    std::string name, data;
    Outcome outcome;
    std::string why;    // of a refusal
    int width, height;  // of the converted picture
  } cases[] = {
      {"text bomb.png", TextBombPng(), Ended, damaged, 0, 0},
      // A screen of 10000 x 10000 white pixels around one red one: its rows pass one by one.
      {"screen.gif", HugeScreenGif(), Converted, "", 64, 64},
      {"wide screen.gif", ScreenGif(65535, 65535, 0, 0, 2, 2), Refused,
       "is 65535 x 65535 pixels, more than this program converts: scale it down.", 0, 0},
      {"framed.gif", ScreenGif(300, 200, 250, 150, 40, 20), Converted, "", 96, 64},
      {"interlaced.png", WritePng(kBig, kBig, true, solid), Converted, "", 64, 64},  // width first, then height
      {"progressive.jpg", WriteProgressiveJpeg(kBig, kBig / 2), Converted, "", 96, 48},
      {"no dc.jpg", ProgressiveGreyJpeg(10000, 10000, -1, 6700), Refused, damaged, 0, 0},
      {"thin dc.jpg", ProgressiveGreyJpeg(2048, 2048, 1000, 40), Refused, damaged, 0, 0},
      // Whole, but its coefficients (2 bytes a pixel) need more than the memory of the conversion.
      {"coefficients beyond the budget.jpg", ProgressiveGreyJpeg(15000, 15000, 1875 * 1875 / 8 + 1, 200), Refused,
       "is 15000 x 15000 pixels, more than this program converts: scale it down.", 0, 0},
      // Cut off after 6.5 KB: beyond what the file can hold, or within it and broken.
      {"truncated bomb.gif", TruncatedGif(10000, 10000, 17000), Refused, damaged, 0, 0},
      {"truncated.gif", TruncatedGif(2000, 2000, 17000), Refused, damaged, 0, 0},
      {"truncated bomb.png", TruncatedPng(10000, 10000, 6500, 30010000), Ended, damaged, 0, 0},
      {"truncated.png", TruncatedPng(1000, 1000, 6500, 3001000), Ended, damaged, 0, 0},
  };
  EXPECT_LT(cases[0].data.size(), 120u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    WriteFile(path, c.data);
    assembly::testing::RecordingHost host;
    std::string png;
    bool converted = false, ended = false;
    try {
      converted = ConvertImage(path, png, Params(), host);
    } catch (const EPictureEndsBuild&) {
      ended = true;
    }
    EXPECT_EQ(converted, c.outcome == Converted);
    EXPECT_EQ(ended, c.outcome == Ended);
    EXPECT_EQ(host.terminateRequests, 0);
    if (c.outcome == Converted) {
      EXPECT_TRUE(host.messages.empty());
      ASSERT_GT(png.size(), 24u);
      const platform::Bitmap back = platform::TPngDecoder().Decode(png);
      EXPECT_EQ(back.Width(), c.width);
      EXPECT_EQ(back.Height(), c.height);
      continue;
    }
    ASSERT_EQ(host.messages.size(), 1u);
    const std::string start = "The picture \"" + path + "\" " + c.why + " ";
    EXPECT_EQ(host.messages[0].text,
              start + (c.outcome == Ended ? "The book is not built." : "The book is built without it."));
    EXPECT_EQ(host.messages[0].caption, c.outcome == Ended ? "Error" : "Warning");
  }
}

TEST(HostilePictures, InterlacedRgbaComesOutAsThePlainOne) {
  // Every pixel its own colour and alpha, over sizes that leave passes empty.
  const auto pattern = [](int x, int y) {
    return Rgba8{static_cast<png_byte>(x * 37 + y), static_cast<png_byte>(y * 11), static_cast<png_byte>(x ^ y),
                 static_cast<png_byte>((x * 7 + y * 13) % 256)};
  };
  for (const auto& [w, h] : {std::pair{1, 1}, {3, 2}, {5, 9}, {17, 23}}) {
    SCOPED_TRACE(::testing::Message() << w << " x " << h);
    const platform::Bitmap plain = platform::TPngDecoder().Decode(WritePng(w, h, false, pattern));
    const platform::Bitmap interlaced = platform::TPngDecoder().Decode(WritePng(w, h, true, pattern));
    ASSERT_EQ(interlaced.Width(), w);
    ASSERT_EQ(interlaced.Height(), h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Rgba8 c = pattern(x, y);
        // Over white, by hand: c * a + 255 * (255 - a), rounded.
        const auto over = [&](unsigned v) {
          return static_cast<std::uint8_t>((v * c[3] + 255u * (255u - c[3]) + 127u) / 255u);
        };
        EXPECT_EQ(interlaced.GetPixel(x, y), (platform::Rgb{over(c[0]), over(c[1]), over(c[2])})) << x << "," << y;
        EXPECT_EQ(plain.GetPixel(x, y), interlaced.GetPixel(x, y));
      }
  }
}

namespace {

// Converts the pictures of the book on eight threads in a child process; its exit status is
// 0 when `pictures` were converted and the messages are those of the `refused` files, left
// out as damaged, and `peakKB` its peak memory.
void ConvertBookInChild(const std::string& book, std::size_t pictures, const std::vector<std::string>& refused,
                        long& peakKB) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    assembly::testing::RecordingHost host;
    TPictureList list;
    const TImageConversionParameters params = Params();
    const HostedPictureConverter convert = [&](const std::string& path, std::string& png, BuildHost& h) {
      return ConvertImage(path, png, params, h);
    };
    try {
      LoadTextFiles(host, {book}, false, list, convert, 8);
    } catch (...) {
      _exit(3);
    }
    std::vector<std::string> named;
    for (const auto& m : host.messages) named.push_back(m.text);
    std::vector<std::string> expected;
    for (const std::string& f : refused) expected.push_back(LeftOutAsDamaged(f));
    std::sort(named.begin(), named.end());
    std::sort(expected.begin(), expected.end());
    _exit(list.size() == pictures && named == expected && host.terminateRequests == 0 ? 0 : 4);
  }
  int status = 0;
  struct rusage usage {};
  ASSERT_EQ(wait4(child, &status, 0, &usage), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  peakKB = usage.ru_maxrss;
}

}  // namespace

// The pictures of a book are converted on all cores at once; eight copies of each hostile
// picture must stay within a gigabyte for the whole process.
TEST(HostilePictures, ABookOfEightOfEachStaysUnderAGigabyte) {
  TempDir dir;
  const auto solid = [](int, int) { return Rgba8{10, 200, 30, 128}; };
  const std::pair<std::string, std::string> kinds[] = {
      {".gif", HugeScreenGif()},
      {".png", WritePng(kBig, kBig, true, solid)},
      {".jpg", WriteProgressiveJpeg(kBig, kBig)},
  };
  std::string html = "<html><body>";
  for (const auto& [ext, data] : kinds)
    for (int i = 0; i < 8; ++i) {
      const std::string name = "p" + std::to_string(i) + ext;
      WriteFile(dir.File(name), data);
      html += "<p>picture <img src=\"" + name + "\"></p>";
    }
  WriteFile(dir.File("book.htm"), html + "</body></html>");
  long peakKB = 0;
  ConvertBookInChild(dir.File("book.htm"), 24, {}, peakKB);
  std::printf("peak memory of the book's pictures: %ld MB\n", peakKB / 1024);
  EXPECT_LT(peakKB, 1024L * 1024L);
}

// Eight small progressive files declaring 10000 x 10000 with AC codes alone, and eight that
// carry their DC data for 1500 x 1500 pixels: the first are refused at once, the others fit.
TEST(HostilePictures, ABookOfEightProgressiveJpegBombsStaysUnder400MB) {
  TempDir dir;
  std::string html = "<html><body>";
  std::vector<std::string> refused;
  for (int i = 0; i < 8; ++i) {
    const std::string bomb = "bomb" + std::to_string(i) + ".jpg", dc = "dc" + std::to_string(i) + ".jpg";
    WriteFile(dir.File(bomb), ProgressiveGreyJpeg(10000, 10000, -1, 6700));
    WriteFile(dir.File(dc), ProgressiveGreyJpeg(1500, 1500, 188 * 188 / 8 + 1, 8));
    refused.push_back(dir.File(bomb));
    html += "<p><img src=\"" + bomb + "\"> and <img src=\"" + dc + "\"></p>";
  }
  WriteFile(dir.File("book.htm"), html + "</body></html>");
  long peakKB = 0;
  ConvertBookInChild(dir.File("book.htm"), 8, refused, peakKB);
  std::printf("peak memory of the book's progressive pictures: %ld MB\n", peakKB / 1024);
  EXPECT_LT(peakKB, 400L * 1024L);
}
