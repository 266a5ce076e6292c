#include "assembly/phonelist.h"

#include "assembly/booktext.h"
#include "assembly/host.h"
#include "assembly/phones.h"
#include "assembly/tables.h"
#include "assembly/textdecode.h"
#include "platform/system/codepage.h"
#include "platform/system/message.h"
#include "platform/system/namedtexts.h"
#include "platform/system/uilanguage.h"

#include <charconv>

namespace assembly {

namespace {

// Key layouts a list can name: all but the custom key layout file.
constexpr int kListKeyLayouts = kCustomKeysConfig;

bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

// A whole decimal integer (an optional sign, then digits only).
bool ToInt(const std::string& token, int32_t& value) {
  value = 0;
  const char* first = token.data();
  const char* last = first + token.size();
  if (first != last && *first == '+') ++first;
  if (first == last) return false;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) {
    value = 0;
    return false;
  }
  return true;
}

// A token as a message quotes it: its first 40 characters and "..." when it is longer,
// control characters shown as "?" (a binary file or a quote left open).
platform::TMessage ShownToken(const std::string& s) {
  constexpr std::size_t kShown = 40;
  std::string shown = s.substr(0, kShown);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  if (s.size() > kShown) shown += "...";
  return platform::TMessage(shown, platform::AnsiCodePage());
}

// The line of a place in a text, for places asked for in order: CR, LF and CR LF each end a
// line; the first line is 1.
class LineCounter {
public:
  explicit LineCounter(std::string_view text) : text_(text) {}
  int LineOf(std::size_t place) {
    for (; at_ < place && at_ < text_.size(); ++at_)
      if (text_[at_] == '\n' || (text_[at_] == '\r' && (at_ + 1 == text_.size() || text_[at_ + 1] != '\n'))) ++line_;
    return line_;
  }

private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

// One pass over a phone list text. Each error is shown with the file and the line of the
// token it is about (of the model, for a token that is missing).
class ListReader {
public:
  ListReader(BuildHost& host, const std::string& fileName, std::string_view text)
      : host_(host), fileName_(fileName), text_(text), lines_(text) {}

  bool Read(TPHONESLIST& list) {
    const std::size_t before = list.size();
    for (;;) {
      const Token model = Next(0);
      if (model.Text.empty()) break;
      ReadModel(model, list.emplace_back());
    }
    if (list.size() == before) Fail("ListNoModels", "", 0);
    return ok_;
  }

private:
  struct Token {
    std::string Text;
    int Line;
  };

  // The next token, placed on its own line, or on `modelLine` when it is empty.
  Token Next(int modelLine) {
    std::size_t quote = 0;
    Token token{ReadListToken(text_, pos_, &quote), modelLine};
    if (!token.Text.empty()) token.Line = lines_.LineOf(quote);
    return token;
  }

  // The named text `name` about `token`, at `line` (0: the file as a whole).
  void Fail(std::string_view name, const std::string& token, int line) {
    const platform::TMessage error = host_.Texts().Compose(name, {ShownToken(token)});
    const platform::TMessage file = platform::TMessage().Path(fileName_);
    if (line > 0) {
      host_.ShowNamedMessage("PhonesListErrorAtLine",
                             {error, file, platform::TMessage(std::to_string(line), platform::AnsiCodePage())},
                             "ErrorTitle", MessageIcon::Error);
    } else {
      host_.ShowNamedMessage("PhonesListError", {error, file}, "ErrorTitle", MessageIcon::Error);
    }
    ok_ = false;
  }

  void ReadModel(const Token& model, TPhonesListEntry& entry) {
    const std::string upperModel = platform::UpperCase(model.Text);
    int row = -1;
    for (int r = 0; r < kPhoneModelCount && row < 0; ++r)
      if (platform::UpperCase(PhoneTable[static_cast<std::size_t>(r)].Name) == upperModel) row = r;
    if (row < 0) Fail("ListUnrecognizedToken", model.Text, model.Line);
    else entry.Row = row;

    const Token keys = Next(model.Line);
    if (keys.Text.empty()) Fail("ListKeysMissing", model.Text, keys.Line);
    const std::string upperKeys = platform::UpperCase(keys.Text);
    int layout = -1;
    for (int k = 0; k < kListKeyLayouts && layout < 0; ++k)
      if (platform::UpperCase(KeysConfigNames[static_cast<std::size_t>(k)]) == upperKeys) layout = k;
    if (layout < 0) Fail("ListUnrecognizedToken", keys.Text, keys.Line);
    else entry.KeysConfig = static_cast<uint8_t>(layout);

    ReadNumber(model, "ListJarLimitMissing", "ListJarLimitInvalid", 64, entry.JarLimitKB);
    ReadQuality(model, entry);
    ReadNumber(model, "ListMaxWidthMissing", "ListMaxWidthInvalid", 64, entry.MaxWidth);
    ReadNumber(model, "ListMaxHeightMissing", "ListMaxHeightInvalid", 32, entry.MaxHeight);
  }

  void ReadNumber(const Token& model, std::string_view missing, std::string_view invalid, int32_t least,
                  int32_t& value) {
    const Token token = Next(model.Line);
    if (token.Text.empty()) Fail(missing, model.Text, token.Line);
    if (!ToInt(token.Text, value) || value < least) Fail(invalid, model.Text, token.Line);
  }

  void ReadQuality(const Token& model, TPhonesListEntry& entry) {
    const Token quality = Next(model.Line);
    if (quality.Text.empty()) Fail("ListQualityMissing", model.Text, quality.Line);
    else if (quality.Text == "IC_NONE") entry.Quality = 0;
    else if (quality.Text == "IC_BW") entry.Quality = 1;
    else if (quality.Text == "IC_16") entry.Quality = 2;
    else if (quality.Text == "IC_64") entry.Quality = 3;
    else Fail("ListQualityInvalid", model.Text, quality.Line);
  }

  BuildHost& host_;
  const std::string& fileName_;
  std::string_view text_;
  LineCounter lines_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace

std::string ReadListToken(std::string_view text, std::size_t& pos, std::size_t* quote) {
  for (;;) {
    while (pos < text.size() && text[pos] != '"' && text[pos] != ';') ++pos;
    if (pos < text.size() && text[pos] == ';') {
      while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n') ++pos;
      continue;
    }
    if (quote) *quote = pos;
    if (pos >= text.size()) return std::string();
    const std::size_t start = ++pos;
    while (pos < text.size() && text[pos] != '"') ++pos;
    std::size_t end = pos;
    if (pos < text.size()) ++pos;
    std::size_t begin = start;
    while (begin < end && IsTrimmed(text[begin])) ++begin;
    while (end > begin && IsTrimmed(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
  }
}

bool ParsePhonesList(BuildHost& host, const std::string& fileName, std::string_view text, TPHONESLIST& list) {
  return ListReader(host, fileName, text).Read(list);
}

bool LoadPhonesList(BuildHost& host, const std::string& fileName, TPHONESLIST& list) {
  std::string data;
  if (!ReadFileToString(fileName, data)) {
    const platform::TNamedTexts& texts = host.Texts();
    const int cp = platform::AnsiCodePage();
    platform::TMessage message(texts.TextByName("UnableToOpenListOfPhones"), platform::InterfaceCodePage());
    host.ShowComposedMessage(message.Own(" \"", cp).Path(fileName).Own("\"", cp),
                             texts.TextByName("UnableToOpenListOfPhonesTitle"), MessageIcon::Error);
    return false;
  }
  // Read as a text book is: a list saved as UTF-8 or UTF-16 in the process code page.
  const std::string text = DecodeTextFile(std::move(data), platform::AnsiCodePage()).Text;
  return ParsePhonesList(host, fileName, text, list);
}

}  // namespace assembly
