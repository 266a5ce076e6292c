// Times the conversion of large photos as a book build converts them (64 colours,
// Floyd-Steinberg, shrunk to 240 x 320) against decoding alone (libjpeg or libpng called
// directly, every row read and dropped) and against ImageMagick's `convert -resize 240x320`,
// on the same files in the same run. Each conversion also runs once in a process of its own,
// whose peak memory is given beside ImageMagick's.
//
//   bench_picture [picture files...]   (without files, photos of 12, 48 and 108 megapixels
//                                       and a 48-megapixel PNG are made in a temporary folder)
#include "assembly/picture.h"
#include "localisation/langmanager.h"

#include <jpeglib.h>
#include <png.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

class QuietHost : public assembly::BuildHost {
public:
  const platform::TNamedTexts& Texts() const override { return localisation::ProgramTexts(); }
  void ShowMessage(const std::string& text, const std::string&, assembly::MessageIcon) override {
    std::fprintf(stderr, "message: %s\n", text.c_str());
  }
  void RequestTerminate() override {}
};

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Magick() { return fs::exists("/usr/bin/convert") ? "/usr/bin/convert" : "convert"; }

constexpr int kMaxW = 240, kMaxH = 320, kRuns = 3;

// A photo-like row: smooth colour fields, edges and grain, so that the files cost what a
// camera's cost to decode.
void PhotoRow(int w, int h, int y, std::vector<unsigned char>& rgb) {
  std::uint32_t seed = static_cast<std::uint32_t>(y) * 2654435761u + 1;
  const double fy = static_cast<double>(y) / h;
  for (int x = 0; x < w; ++x) {
    const double fx = static_cast<double>(x) / w;
    seed = seed * 1664525u + 1013904223u;
    const int grain = static_cast<int>(seed >> 28) - 8;
    const double a = std::sin(fx * 17.0 + fy * 5.0), b = std::cos(fx * 4.0 - fy * 23.0);
    const int edge = ((x / 97 + y / 89) % 7 == 0) ? 40 : 0;
    const int v[3] = {static_cast<int>(128 + 90 * a + 30 * b) + grain + edge,
                      static_cast<int>(110 + 60 * b + 50 * fy * a) + grain,
                      static_cast<int>(90 + 80 * fx - 40 * a * b) + grain - edge};
    for (int c = 0; c < 3; ++c)
      rgb[static_cast<std::size_t>(x) * 3 + static_cast<std::size_t>(c)] =
          static_cast<unsigned char>(std::clamp(v[c], 0, 255));
  }
}

bool MakeJpeg(const std::string& path, int w, int h, bool progressive) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  jpeg_stdio_dest(&c, f);
  c.image_width = static_cast<JDIMENSION>(w);
  c.image_height = static_cast<JDIMENSION>(h);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 90, TRUE);
  if (progressive) jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
  for (int y = 0; y < h; ++y) {
    PhotoRow(w, h, y, row);
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  return std::fclose(f) == 0;
}

bool MakePng(const std::string& path, int w, int h) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop i = png_create_info_struct(p);
  if (setjmp(png_jmpbuf(p))) std::abort();
  png_init_io(p, f);
  png_set_compression_level(p, 3);
  png_set_IHDR(p, i, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(p, i);
  std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
  for (int y = 0; y < h; ++y) {
    PhotoRow(w, h, y, row);
    png_write_row(p, row.data());
  }
  png_write_end(p, nullptr);
  png_destroy_write_struct(&p, &i);
  return std::fclose(f) == 0;
}

// Photos made in dir, kept there for the next run; false when one cannot be made.
bool MakePhotos(const fs::path& dir, std::vector<std::string>& files) {
  struct Make {
    const char* Name;
    int Width, Height;
    bool Png, Progressive;
  };
  const Make makes[] = {
      {"photo_12mp.jpg", 4000, 3000, false, false},
      {"photo_48mp.jpg", 8000, 6000, false, false},
      {"photo_108mp.jpg", 12000, 9000, false, false},
      {"photo_48mp.png", 8000, 6000, true, false},
      {"photo_48mp_progressive.jpg", 8000, 6000, false, true},
  };
  for (const Make& m : makes) {
    const std::string path = (dir / m.Name).string();
    if (!fs::exists(path)) {
      std::printf("making %s\n", path.c_str());
      std::fflush(stdout);
      const bool made = m.Png ? MakePng(path, m.Width, m.Height) : MakeJpeg(path, m.Width, m.Height, m.Progressive);
      if (!made) {
        std::fprintf(stderr, "could not make %s\n", path.c_str());
        return false;
      }
    }
    files.push_back(path);
  }
  return true;
}

assembly::TImageConversionParameters BookSettings() {
  assembly::TImageConversionParameters params;
  params.Colors = 3;  // 64 colours
  params.Dithering = 1;
  params.MaxWidth = kMaxW;
  params.MaxHeight = kMaxH;
  return params;
}

bool Convert(const std::string& file, std::string& png) {
  QuietHost host;
  try {
    return assembly::ConvertImage(file, png, BookSettings(), host);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), e.what());
    return false;
  }
}

// Best of a few runs of `run`; a negative figure when it fails.
double Best(const std::function<bool()>& run) {
  double best = 1e9;
  for (int r = 0; r < kRuns; ++r) {
    const auto t = Clock::now();
    if (!run()) return -1;
    best = std::min(best, Seconds(t));
  }
  return best;
}

// libjpeg alone: every row decoded into one buffer, as RGB.
bool DecodeJpeg(const std::string& data) {
  jpeg_decompress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_decompress(&c);
  jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&c, TRUE);
  jpeg_start_decompress(&c);
  std::vector<unsigned char> row(static_cast<std::size_t>(c.output_width) *
                                 static_cast<std::size_t>(c.output_components));
  JSAMPROW r = row.data();
  while (c.output_scanline < c.output_height) jpeg_read_scanlines(&c, &r, 1);
  jpeg_finish_decompress(&c);
  jpeg_destroy_decompress(&c);
  return true;
}

// libpng alone: every row read into one buffer, 8 bits a channel.
bool DecodePng(const std::string& data) {
  struct Source {
    const std::string* Data;
    std::size_t Pos;
  } src{&data, 8};
  png_structp p = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop i = png_create_info_struct(p);
  if (setjmp(png_jmpbuf(p))) {
    png_destroy_read_struct(&p, &i, nullptr);
    return false;
  }
  png_set_read_fn(p, &src, [](png_structp png, png_bytep out, png_size_t n) {
    auto* s = static_cast<Source*>(png_get_io_ptr(png));
    if (n > s->Data->size() - s->Pos) png_error(png, "end of file");
    std::copy_n(s->Data->data() + s->Pos, n, reinterpret_cast<char*>(out));
    s->Pos += n;
  });
  png_set_sig_bytes(p, 8);
  png_read_info(p, i);
  png_set_expand(p);
  png_set_scale_16(p);
  const int passes = png_set_interlace_handling(p);
  png_read_update_info(p, i);
  std::vector<unsigned char> row(png_get_rowbytes(p, i));
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < png_get_image_height(p, i); ++y) png_read_row(p, row.data(), nullptr);
  png_read_end(p, nullptr);
  png_destroy_read_struct(&p, &i, nullptr);
  return true;
}

bool IsPng(const std::string& file) {
  std::string ext = fs::path(file).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".png";
}

// Runs `work` in a child process; its wall time is not counted, its peak memory in MB is
// returned (-1 when it failed).
long PeakOfChild(const std::function<bool()>& work) {
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) _exit(work() ? 0 : 1);
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss / 1024;
}

struct Figures {
  double Ours = -1, Decode = -1, Magick = -1;
  long OursMb = -1, MagickMb = -1;
};

Figures Measure(const std::string& file, const fs::path& dir) {
  Figures f;
  std::string png;
  f.Ours = Best([&] { return Convert(file, png); });
  f.OursMb = PeakOfChild([&] { return Convert(file, png); });
  const std::string data = ReadFile(file);
  f.Decode = Best([&] { return IsPng(file) ? DecodePng(data) : DecodeJpeg(data); });
  const std::string out = (dir / "convert_out.png").string();
  const std::string cmd =
      Magick() + " '" + file + "' -resize " + std::to_string(kMaxW) + "x" + std::to_string(kMaxH) + " '" + out + "'";
  f.Magick = Best([&] { return std::system(cmd.c_str()) == 0; });
  f.MagickMb = PeakOfChild([&] { return std::system(cmd.c_str()) == 0; });
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files(argv + 1, argv + argc);
  const fs::path dir = fs::temp_directory_path() / "qw_bench_picture";
  fs::create_directories(dir);
  if (files.empty() && !MakePhotos(dir, files)) return 1;

  std::printf("%-28s %8s | %8s %7s | %8s %6s | %9s %7s %6s\n", "picture", "MB", "ours s", "peak MB", "decode s",
              "ratio", "convert s", "peak MB", "ratio");
  for (const std::string& file : files) {
    const Figures f = Measure(file, dir);
    const auto ratio = [](double a, double b) { return a > 0 && b > 0 ? a / b : -1.0; };
    std::printf("%-28s %8.1f | %8.3f %7ld | %8.3f %6.2f | %9.3f %7ld %6.2f\n", fs::path(file).filename().c_str(),
                static_cast<double>(fs::file_size(file)) / 1e6, f.Ours, f.OursMb, f.Decode, ratio(f.Ours, f.Decode),
                f.Magick, f.MagickMb, ratio(f.Ours, f.Magick));
    std::fflush(stdout);
  }
  std::printf(
      "ours: the conversion, %dx%d, 64 colours, Floyd-Steinberg; decode: the library alone; convert: "
      "ImageMagick -resize %dx%d; best of %d runs, peaks of one run in a process of its own; a figure of -1 "
      "failed\n",
      kMaxW, kMaxH, kMaxW, kMaxH, kRuns);
  return 0;
}
