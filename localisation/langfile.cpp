#include "localisation/langfile.h"

#include "platform/system/wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include "localisation/escape.h"
#include "platform/system/codepage.h"

namespace localisation {

namespace {

enum class State { Header, Constants, Component };

bool SameName(std::string_view a, std::string_view b) { return platform::SameText(a, b); }

}  // namespace

bool TLang_CompTranslation::Find(int32_t id, int& index) const {
  int low = 0, high = Count() - 1;
  while (low <= high) {
    int middle = (low + high) / 2;
    int32_t m = entries_[static_cast<size_t>(middle)].Id;
    if (m == id) {
      index = middle;
      return true;
    }
    if (m < id) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  index = low;
  return false;
}

int TLang_CompTranslation::IndexOf(int32_t id) const {
  int index;
  return Find(id, index) ? index : -1;
}

const std::string* TLang_CompTranslation::TextOf(int32_t id) const {
  int index = IndexOf(id);
  return index < 0 ? nullptr : &entries_[static_cast<size_t>(index)].Text;
}

void TLang_CompTranslation::Add(int32_t id, std::string text) {
  int index;
  if (Find(id, index)) throw ELangError("Duplicate property value translation ID (" + std::to_string(id) + ")");
  entries_.insert(entries_.begin() + index, TLang_PropTranslation{id, std::move(text), 0});
}

const TLang_CompTranslation* TLang_CompTranslations::FindSection(std::string_view name) const {
  for (const TLang_CompTranslation& s : sections_)
    if (SameName(s.Name(), name)) return &s;
  return nullptr;
}

TLang_CompTranslation* TLang_CompTranslations::FindSection(std::string_view name) {
  for (TLang_CompTranslation& s : sections_)
    if (SameName(s.Name(), name)) return &s;
  return nullptr;
}

std::string TLang_CompTranslations::Param(std::string_view name) const {
  for (const auto& p : params_)
    if (CompareNames(p.first, name) == 0) return p.second;
  return {};
}

void TLang_CompTranslations::SetParam(std::string_view name, std::string_view value) {
  for (auto it = params_.begin(); it != params_.end(); ++it) {
    if (CompareNames(it->first, name) != 0) continue;
    if (value.empty()) {
      params_.erase(it);
    } else {
      it->second = std::string(value);
    }
    return;
  }
  if (!value.empty()) params_.emplace_back(std::string(name), std::string(value));
}

void TLang_CompTranslations::Clear() {
  sections_.clear();
  params_.clear();
  constants_.Clear();
}

namespace {

// The line at `pos` without its end (CR, LF or CR LF); `pos` moves past the end.
std::string_view NextLine(std::string_view source, size_t& pos) {
  size_t end = source.find_first_of("\r\n", pos);
  std::string_view raw = source.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
  if (end == std::string_view::npos) {
    pos = source.size();
  } else {
    pos = end + 1;
    if (source[end] == '\r' && pos < source.size() && source[pos] == '\n') ++pos;
  }
  return raw;
}

// The index of the component section `name`, added at the end when there is none.
size_t SectionIndex(TLang_CompTranslations& tr, std::string_view name) {
  auto& sections = tr.Sections();
  for (size_t i = 0; i < sections.size(); ++i)
    if (SameName(sections[i].Name(), name)) return i;
  sections.emplace_back(std::string(name));
  return sections.size() - 1;
}

}  // namespace

void ParseLanguageText(TLang_CompTranslations& tr, std::string_view source, bool headerOnly) {
  tr.Clear();
  size_t zero = source.find('\0');
  if (zero != std::string_view::npos) source = source.substr(0, zero);

  State state = State::Header;
  size_t section = 0;  // index of the current component section
  int lineIndex = 0;
  size_t pos = 0;
  while (pos < source.size()) {
    std::string_view raw = NextLine(source, pos);
    int index = lineIndex++;

    std::string_view line = TrimBlanks(raw);
    if (line.empty() || line[0] == ';') continue;
    try {
      if (line[0] == '[') {
        if (headerOnly) return;
        if (line.size() <= 2 || line.back() != ']') continue;
        std::string_view name = TrimBlanks(line.substr(1, line.size() - 2));
        if (CompareNames(name, TLang_Constants::kSectionName) == 0) {
          state = State::Constants;
          continue;
        }
        state = State::Component;
        section = SectionIndex(tr, name);
        continue;
      }
      size_t eq = line.find('=');
      if (eq == std::string_view::npos) continue;
      std::string_view name = TrimBlanks(line.substr(0, eq));
      std::string_view value = TrimBlanks(line.substr(eq + 1));
      if (name.empty()) continue;
      switch (state) {
        case State::Header: tr.SetParam(name, value); break;
        case State::Constants: tr.Constants().Add(name, UnescapeText(value), 0); break;
        case State::Component: {
          int32_t id = IntegerOr(name, 0);
          if (id <= 0) break;
          tr.Sections()[section].Add(id, UnescapeText(value));
          break;
        }
      }
    } catch (const std::exception& e) {
      throw ELangError("Loading translations failed.\r\nLine " + std::to_string(index) + ": " + e.what());
    }
  }
}

std::string ControllerTemplateLine(std::string_view componentPath, std::string_view propertyPath, int32_t id,
                                   std::string_view defaultText) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%.8d", id);
  std::string line(componentPath);
  line += propertyPath;
  line += '=';
  line += digits;
  line += ',';
  line += EscapeTemplateText(defaultText);
  return line;
}

EFOpenError::EFOpenError(const std::string& text) : EMessageError(platform::TMessage(text, platform::AnsiCodePage())) {}

EFOpenError::EFOpenError(const platform::EFileError& cause)
    : EMessageError(cause.Message()), cause_(std::make_shared<platform::EFileError>(cause)) {}

platform::TMessage EFOpenError::MessageIn(const platform::TNamedTexts& texts) const {
  return cause_ ? cause_->MessageIn(texts) : Message();
}

namespace {

[[noreturn]] void CannotOpen(const std::string& path, const char* reason) {
  throw EFOpenError("Cannot open file \"" + path + "\". " + reason);
}

// The header of a language file, read as a stream: each "name=value" line is handed on as
// soon as it ends, and nothing of the header is kept besides the line being read. With a
// wanted name only that parameter's lines are collected (a longer name is dropped unread), so
// a header of any size costs a few bytes.
class HeaderStream {
public:
  using Apply = std::function<void(std::string_view name, std::string_view value)>;
  HeaderStream(std::string_view wanted, Apply apply) : wanted_(wanted), apply_(std::move(apply)) {}

  // False once the header has ended (a section line or a byte 0).
  bool Feed(std::string_view chunk) {
    for (const char c : chunk) {
      if (c == '\0') return Stop();
      if (c == '\r' || c == '\n') EndLine();
      else if (!Take(c)) return false;
    }
    return true;
  }
  void Finish() { EndLine(); }

private:
  enum class Part { Start, Skip, Name, Value };
  static bool Blank(char c) { return static_cast<unsigned char>(c) <= 32; }

  bool Stop() {
    EndLine();
    return false;
  }

  // One byte of a line; false at the first section line.
  bool Take(char c) {
    switch (part_) {
      case Part::Start:
        if (Blank(c)) return true;
        if (c == '[') return false;
        part_ = c == ';' || c == '=' ? Part::Skip : Part::Name;  // a comment, an empty name
        if (part_ == Part::Name) Keep(c);
        return true;
      case Part::Skip: return true;
      case Part::Name:
        if (c != '=') {
          Keep(c);
        } else if (!wanted_.empty() && (nameTooLong_ || CompareNames(name_, wanted_) != 0)) {
          part_ = Part::Skip;
        } else {
          part_ = Part::Value;
          blanks_.clear();
        }
        return true;
      case Part::Value:
        if (value_.empty() && Blank(c)) return true;  // leading blanks
        if (Blank(c)) {
          blanks_ += c;
        } else {
          value_ += blanks_;
          blanks_.clear();
          value_ += c;
        }
        return true;
    }
    return true;
  }

  // Appends to the name; blanks wait until a later byte shows they are inside it. A name longer
  // than the wanted one is not kept (blanks past its length only count if more follows).
  void Keep(char c) {
    if (nameTooLong_) return;
    const bool full = !wanted_.empty() && name_.size() + nameBlanks_.size() >= wanted_.size();
    if (Blank(c)) {
      if (full) blanksPastWanted_ = true;
      else nameBlanks_ += c;
    } else if (full || blanksPastWanted_) {
      nameTooLong_ = true;
    } else {
      name_ += nameBlanks_;
      nameBlanks_.clear();
      name_ += c;
    }
  }

  void EndLine() {
    if (part_ == Part::Value) apply_(name_, value_);
    part_ = Part::Start;
    name_.clear();
    value_.clear();
    blanks_.clear();
    nameBlanks_.clear();
    nameTooLong_ = blanksPastWanted_ = false;
  }

  std::string_view wanted_;
  Apply apply_;
  Part part_ = Part::Start;
  std::string name_, value_, blanks_, nameBlanks_;
  bool nameTooLong_ = false, blanksPastWanted_ = false;
};

// Streams the header of a regular file up to its first section line (or a byte 0), however
// far into the file it stands.
void ReadHeader(const std::string& path, std::string_view wanted, const HeaderStream::Apply& apply) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) CannotOpen(path, std::strerror(errno));
  struct Closer {
    int Fd;
    ~Closer() { ::close(Fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) CannotOpen(path, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) CannotOpen(path, S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "It is not a regular file.");

  HeaderStream header(wanted, apply);
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      CannotOpen(path, std::strerror(errno));
    }
    if (n == 0) {
      header.Finish();
      return;
    }
    if (!header.Feed(std::string_view(buffer, static_cast<std::size_t>(n)))) return;
  }
}

}  // namespace

void TLang_CompTranslations::LoadFromFile(const std::string& path, bool headerOnly) {
  if (headerOnly) {
    Clear();
    ReadHeader(path, {}, [this](std::string_view name, std::string_view value) { SetParam(name, value); });
    return;
  }
  std::string bytes;
  try {
    bytes = platform::ReadWholeFile(path);
  } catch (const platform::EFileError& e) {
    throw EFOpenError(e);
  }
  ParseLanguageText(*this, bytes, false);
}

std::string ReadLanguageFileParam(const std::string& path, std::string_view name) {
  std::string found;
  ReadHeader(path, name, [&found](std::string_view, std::string_view value) { found = value; });
  return found;
}

void TLang_CompTranslations::LoadFromResource(HModule module, std::string_view name, bool headerOnly) {
  const std::string* bytes = FindRcData(module, name);
  if (!bytes) throw EFOpenError("Resource " + std::string(name) + " not found");
  ParseLanguageText(*this, *bytes, headerOnly);
}

void TLang_CompTranslations::LoadFromResource(HModule module, int id, bool headerOnly) {
  const std::string* bytes = FindRcData(module, id);
  if (!bytes) throw EFOpenError("Resource " + std::to_string(id) + " not found");
  ParseLanguageText(*this, *bytes, headerOnly);
}

}  // namespace localisation
