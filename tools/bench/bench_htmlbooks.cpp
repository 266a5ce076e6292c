// Times large HTML books read as a book build reads them (pictures on all cores): one tag left
// open to the end, tags of many attributes, ordinary paragraphs, and paragraphs of UTF-8
// Cyrillic text decoded into code page 1251. Each book runs in a process of its own; the
// figures are its wall time and peak memory. Given the same benchmark built from other code,
// it runs that one on the same books and prints both side by side.
//   bench_htmlbooks [megabytes (60)] [other bench_htmlbooks]
#include "assembly/booktext.h"
#include "assembly/host.h"
#include "bookbench.h"
#include "platform/system/codepage.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Repeat(const std::string& piece, std::size_t bytes) {
  std::string s;
  s.reserve(bytes + piece.size());
  while (s.size() < bytes) s += piece;
  return s;
}

void Write(const fs::path& path, const std::string& data) { std::ofstream(path, std::ios::binary) << data; }

// Book `kind` of about `bytes` bytes, in the order of the names in main.
std::string MakeBook(int kind, std::size_t bytes) {
  const std::string head = "<html><head><meta charset=utf-8></head><body><p>Start</p>";
  switch (kind) {
    case 0: return head + "<div class=" + Repeat("ab ", bytes);
    case 1: return head + Repeat("<p class=a title=\"many words in a title\" id=x>text</p>\n", bytes);
    case 2: return head + Repeat("<p>The quick brown fox jumps over the lazy dog.</p>\n", bytes);
    default:  // Съешь ещё этих мягких булок.
      return head + Repeat(
                        "<p>\xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C \xD0\xB5\xD1\x89\xD1\x91 \xD1\x8D\xD1\x82"
                        "\xD0\xB8\xD1\x85 \xD0\xBC\xD1\x8F\xD0\xB3\xD0\xBA\xD0\xB8\xD1\x85 \xD0\xB1\xD1\x83"
                        "\xD0\xBB\xD0\xBE\xD0\xBA.</p>\n",
                        bytes);
  }
}

// The child's work: the book read and converted as a book build does, in code page 1251.
int Convert(const std::string& book) {
  platform::SetAnsiCodePage(1251);
  bookbench::CountingHost host;
  assembly::TPictureList pictures;
  const assembly::HostedPictureConverter none = [](const std::string&, std::string&, assembly::BuildHost&) {
    return false;
  };
  const std::string text = assembly::LoadTextFiles(host, {book}, false, pictures, none, 0);
  std::printf("%zu bytes of text, %d messages", text.size(), host.Messages);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--convert") return Convert(argv[2]);
  const std::size_t mb = argc > 1 ? static_cast<std::size_t>(std::atol(argv[1])) : 60;
  const std::size_t bytes = (mb > 0 ? mb : 60) << 20;
  const fs::path dir = fs::temp_directory_path() / ("bench_htmlbooks-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::vector<std::string> programs{fs::canonical("/proc/self/exe").string()};
  if (argc > 2) programs.push_back(fs::absolute(argv[2]).string());
  const char* const names[] = {"one open tag", "tags of many words", "paragraphs", "utf-8 cyrillic"};
  std::printf("books of %zu MB\n", mb);
  for (std::size_t p = 0; p < programs.size(); ++p) std::printf("program %zu: %s\n", p + 1, programs[p].c_str());
  std::printf("%-20s %-8s %9s %9s  %s\n", "book", "program", "seconds", "peak MB", "result");
  for (int kind = 0; kind < 4; ++kind) {
    const char* name = names[kind];
    const fs::path book = dir / "book.html";
    Write(book, MakeBook(kind, bytes));
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const bookbench::ChildRun run = bookbench::RunChild(programs[p], book, dir);
      std::printf("%-20s %-8zu %9.2f %9ld  %s\n", name, p + 1, run.Seconds, run.PeakMb, run.Outcome.c_str());
      std::fflush(stdout);
    }
  }
  fs::remove_all(dir);
  return 0;
}
