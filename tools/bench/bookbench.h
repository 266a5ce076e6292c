// Pieces shared by the book build benchmarks: texts by name, a generated book, JARs counted,
// a book read in a process of its own.
#pragma once

#include "assembly/host.h"
#include "assembly/midletconfig.h"
#include "localisation/langmanager.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace bookbench {

// Every named text is its own name.
class NameTexts : public assembly::NamedTexts {
public:
  std::string TextByName(std::string_view name) const override { return std::string(name); }
};

inline const NameTexts& Names() {
  static const NameTexts names;
  return names;
}

// A host that counts the messages shown and ignores the rest.
class CountingHost : public assembly::BuildHost {
public:
  const platform::TNamedTexts& Texts() const override { return localisation::ProgramTexts(); }
  void ShowMessage(const std::string&, const std::string&, assembly::MessageIcon) override { ++Messages; }
  void RequestTerminate() override {}
  int Messages = 0;
};

// Random words of 2..9 letters with a paragraph break now and then, at least length bytes.
inline std::string Words(std::mt19937& rng, std::size_t length) {
  std::string s;
  s.reserve(length + 16);
  while (s.size() < length) {
    if (!s.empty()) s += rng() % 40 == 0 ? "\r\n\r\n" : " ";
    const int n = 2 + int(rng() % 8);
    for (int i = 0; i < n; ++i) s += char('a' + rng() % 26);
  }
  return s;
}

inline int CountJars(const std::filesystem::path& folder) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.path().extension() == ".jar";
  return n;
}

// A benchmark program run as "program --convert book" in a child process (its output in
// `dir`): its wall time, its peak memory and the first line it printed, with its exit status
// when that is not 0.
struct ChildRun {
  double Seconds = 0;
  long PeakMb = 0;
  std::string Outcome;
};

inline ChildRun RunChild(const std::string& program, const std::filesystem::path& book,
                         const std::filesystem::path& dir) {
  const std::filesystem::path out = dir / "child.txt";
  std::fflush(stdout);  // the child must not write the parent's buffered lines again
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    std::freopen(out.c_str(), "w", stdout);
    execl(program.c_str(), program.c_str(), "--convert", book.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  ChildRun run;
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.PeakMb = usage.ru_maxrss / 1024;
  std::ifstream f(out);
  std::getline(f, run.Outcome);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) run.Outcome += " (exit " + std::to_string(status) + ")";
  return run;
}

}  // namespace bookbench
