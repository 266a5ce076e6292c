// Times the picture look-up of HTML books: a book naming every picture of a folder exactly as
// the files are named, the same book naming them in another letter case (as HTML written on a
// system that ignores case names them after a copy), and a book naming pictures that are not
// in a folder full of other files. The pictures are not converted (each counts as converted
// at once), so the figures are the loading of the book and the look-up of its pictures.
//   bench_picturelookup [pictures] [files in the folder of the missing pictures]
#include "assembly/booktext.h"
#include "assembly/host.h"
#include "localisation/langmanager.h"

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class QuietHost : public assembly::BuildHost {
public:
  const platform::TNamedTexts& Texts() const override { return localisation::ProgramTexts(); }
  void ShowMessage(const std::string& text, const std::string&, assembly::MessageIcon) override {
    std::fprintf(stderr, "build message: %s\n", text.c_str());
  }
  void RequestTerminate() override {}
};

void Write(const fs::path& path, const std::string& data) { std::ofstream(path, std::ios::binary) << data; }

// An HTML book of `count` pictures named `prefix` + number + `suffix`.
void WriteBook(const fs::path& path, int count, const std::string& prefix, const std::string& suffix) {
  std::string html = "<html><head><title>Pictures</title></head><body>";
  for (int i = 1; i <= count; ++i)
    html += "<p>Picture " + std::to_string(i) + "</p><img src=\"" + prefix + std::to_string(i) + suffix + "\">";
  Write(path, html + "</body></html>");
}

struct Loaded {
  double Seconds = 1e9;  // the best of three
  std::size_t Pictures = 0;
};

Loaded Load(const fs::path& book) {
  const assembly::HostedPictureConverter convert = [](const std::string&, std::string& png, assembly::BuildHost&) {
    png = "png";
    return true;
  };
  QuietHost host;
  Loaded loaded;
  for (int run = 0; run < 3; ++run) {
    assembly::TPictureList pictures;
    const auto start = std::chrono::steady_clock::now();
    assembly::LoadTextFiles(host, {book.string()}, false, pictures, convert, 1);
    loaded.Seconds =
        std::min(loaded.Seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    loaded.Pictures = pictures.size();
  }
  return loaded;
}

}  // namespace

int main(int argc, char** argv) {
  const int pictures = argc > 1 ? std::atoi(argv[1]) : 3000;
  const int files = argc > 2 ? std::atoi(argv[2]) : 5000;
  const fs::path work = fs::temp_directory_path() / ("qw_bench_lookup_" + std::to_string(::getpid()));
  fs::create_directories(work / "pics2");
  fs::create_directories(work / "many");
  for (int i = 1; i <= pictures; ++i) Write(work / "pics2" / ("pic" + std::to_string(i) + ".gif"), "GIF89a");
  for (int i = 1; i <= files; ++i) Write(work / "many" / ("file" + std::to_string(i) + ".gif"), "GIF89a");
  WriteBook(work / "exact.htm", pictures, "pics2/pic", ".gif");
  WriteBook(work / "case.htm", pictures, "PICS2/PIC", ".GIF");
  WriteBook(work / "missing.htm", files, "many/gone", ".gif");

  const Loaded exact = Load(work / "exact.htm");
  const Loaded other = Load(work / "case.htm");
  const Loaded missing = Load(work / "missing.htm");
  std::printf("%-44s %9s %9s\n", "HTML book", "seconds", "pictures");
  std::printf("%-44s %9.3f %9zu\n", ("pics2/pic1.gif ... exactly as named (" + std::to_string(pictures) + ")").c_str(),
              exact.Seconds, exact.Pictures);
  std::printf("%-44s %9.3f %9zu\n", ("PICS2/PIC1.GIF ... in another case (" + std::to_string(pictures) + ")").c_str(),
              other.Seconds, other.Pictures);
  std::printf("%-44s %9.3f %9zu\n",
              (std::to_string(files) + " missing among " + std::to_string(files) + " files").c_str(), missing.Seconds,
              missing.Pictures);
  std::printf("another case / exactly as named: %.2f times the time\n", other.Seconds / exact.Seconds);
  std::printf("Times are the best of three loads of the book on one thread.\n");
  fs::remove_all(work);
  return 0;
}
