#include "assembly/findfile.h"

#include "assembly/booktext.h"
#include "platform/system/codepage.h"
#include "support/recordinghost.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace assembly {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::WriteFile;

// Which file a picture reference finds: the name as written when it exists, else of the names
// that match without regard to case the first in byte order; a folder is chosen the same way
// before the file is looked for in it.
TEST(FolderListings, ChooseTheSameFileWhetherListedOnceOrEachTime) {
  TempDir dir;
  for (const char* name : {"pic.gif", "PIC.GIF", "Pic.gif", "Images/Deep.Jpg", "IMAGES/other.png",
                           "\xC3\xA9lan.gif",  // élan.gif in UTF-8
                           "\xE9t\xE9.png"})   // été.png in code page 1252
    WriteFile(dir.File(name), "x");
  const struct {
    std::string reference;
    std::string found;  // relative to the folder; "" for none
  } cases[] = {
      {"pic.gif", "pic.gif"},
      {"PIC.GIF", "PIC.GIF"},
      {"pIc.GiF", "PIC.GIF"},
      {"Pic.GIF", "PIC.GIF"},
      {"./pic.gif", "pic.gif"},
      {"Images\\deep.JPG", "Images/Deep.Jpg"},
      {"images/OTHER.PNG", "IMAGES/other.png"},
      {"images/deep.jpg", ""},  // the folder taken is IMAGES, which has no such picture
      {"IMAGES/../PIC.gif", "IMAGES/../PIC.GIF"},
      {"\xC3\x89LAN.GIF", "\xC3\xA9lan.gif"},  // ÉLAN.GIF in UTF-8
      {"\xC9LAN.GIF", "\xC3\xA9lan.gif"},      // the same in code page 1252
      {"\xC9T\xC9.PNG", "\xE9t\xE9.png"},      // ÉTÉ.PNG in code page 1252
      {"missing.gif", ""},
      {"pic.gif/x", ""},
      {"images", ""},
      {"", ""},
  };
  const int saved = platform::AnsiCodePage();
  platform::SetAnsiCodePage(1252);
  FolderListings shared;
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      const std::string expected = c.found.empty() ? "" : dir.File(c.found);
      EXPECT_EQ(shared.Find(dir.Path().string() + "/", c.reference), expected) << c.reference;
      EXPECT_EQ(FolderListings().Find(dir.Path().string(), c.reference), expected) << c.reference;
    }
  }
  platform::SetAnsiCodePage(saved);
}

// A folder is listed once for a build, and again for the next one.
TEST(FolderListings, EachBookLoadSeesTheFolderAsItIsThen) {
  TempDir dir;
  const std::string book = dir.File("book.htm");
  WriteFile(book, "<img src=PICS/PIC1.GIF><img src=PICS/PIC2.GIF>");
  WriteFile(dir.File("pics/pic1.gif"), "x");
  const HostedPictureConverter convert = [](const std::string& path, std::string& png, BuildHost&) {
    png = fs::path(path).filename().string();
    return true;
  };
  testing::RecordingHost host;
  TPictureList pictures;
  LoadTextFiles(host, {book}, false, pictures, convert);
  EXPECT_EQ(pictures, TPictureList{"pic1.gif"});
  WriteFile(dir.File("pics/pic2.gif"), "x");
  LoadTextFiles(host, {book}, false, pictures, convert);
  EXPECT_EQ(pictures, (TPictureList{"pic1.gif", "pic2.gif"}));
}

}  // namespace
}  // namespace assembly
