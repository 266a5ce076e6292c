#include "assembly/htmltext.h"

#include "assembly/normalize.h"
#include "assembly/pictureformats.h"
#include "assembly/textdecode.h"
#include "assembly/textpaths.h"
#include "platform/system/codepage.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace assembly {

namespace {

constexpr std::size_t npos = std::string::npos;

// Characters of a tag's words: the tag's text drops control characters, and blanks inside a
// word are the ones that stood around an "=".
bool InWord(char c) { return static_cast<unsigned char>(c) > 32; }

// One word of a tag: the html from its first character to its last (empty: First == Last).
struct WordSpan {
  std::size_t First = 0, Last = 0;
};

// The words of a tag's text html[begin, end) in order, as the tag is read: control characters
// dropped, the blanks around every "=" removed, the rest split at every blank (two blanks in a
// row give an empty word). Only positions are kept, so a tag costs no more than reading it.
class TagWordScanner {
public:
  TagWordScanner(std::string_view html, std::size_t begin, std::size_t end) : html_(html), pos_(begin), end_(end) {}

  // The next word; false after the last.
  bool Next(WordSpan& word) {
    if (emptyWords_ > 0) {
      --emptyWords_;
      word = {pos_, pos_};
      return true;
    }
    if (done_) return false;
    std::size_t first = npos, last = pos_;
    char previous = ' ';
    for (std::size_t i = pos_; i < end_;) {
      const char c = html_[i];
      if (c != ' ') {
        if (InWord(c)) {
          if (first == npos) first = i;
          last = i + 1;
          previous = c;
        }
        ++i;
        continue;
      }
      // A run of blanks, the control characters in it dropped: gone when an "=" stands on
      // either side of it, else every blank in it ends a word.
      std::size_t blanks = 0, j = i;
      for (; j < end_ && !InWord(html_[j]); ++j) blanks += html_[j] == ' ' ? 1 : 0;
      if (previous == '=' || (j < end_ && html_[j] == '=')) {
        i = j;
        continue;
      }
      word = first == npos ? WordSpan{i, i} : WordSpan{first, last};
      emptyWords_ = blanks - 1;
      pos_ = j;
      return true;
    }
    done_ = true;
    word = first == npos ? WordSpan{end_, end_} : WordSpan{first, last};
    return true;
  }

private:
  std::string_view html_;
  std::size_t pos_, end_;
  std::size_t emptyWords_ = 0;  // empty words still due from a run of blanks
  bool done_ = false;
};

// The words of a tag read upper-cased by a code page, in place in the html.
class TagWordReader {
public:
  TagWordReader(const std::string& html, const platform::CodePage& page) : html_(&html), page_(&page) {}

  // The position after `upper` when the word's characters from `at` on begin with it.
  std::size_t MatchAt(WordSpan word, std::size_t at, std::string_view upper) const {
    std::size_t i = at;
    const std::string& html = *html_;
    for (const char want : upper) {
      while (i < word.Last && !InWord(html[i])) ++i;
      if (i >= word.Last || page_->Upper(static_cast<unsigned char>(html[i])) != static_cast<unsigned char>(want))
        return npos;
      ++i;
    }
    return i;
  }
  bool Is(WordSpan word, std::string_view upper) const { return MatchAt(word, word.First, upper) == word.Last; }
  bool StartsWith(WordSpan word, std::string_view upper) const { return MatchAt(word, word.First, upper) != npos; }
  // The position after the first `upper` in the word, or npos.
  std::size_t Find(WordSpan word, std::string_view upper) const {
    for (std::size_t at = word.First; at < word.Last; ++at)
      if (InWord((*html_)[at]))
        if (const std::size_t end = MatchAt(word, at, upper); end != npos) return end;
    return npos;
  }
  bool Contains(WordSpan word, std::string_view upper) const { return Find(word, upper) != npos; }
  // The word's characters from `at` on, as written.
  std::string From(WordSpan word, std::size_t at) const {
    std::string text;
    for (std::size_t i = at; i < word.Last; ++i)
      if (InWord((*html_)[i])) text += (*html_)[i];
    return text;
  }

private:
  const std::string* html_;  // read where it stands, also after it was replaced
  const platform::CodePage* page_;
};

bool IsHeading(const TagWordReader& read, WordSpan word, bool closing) {
  const std::size_t at = read.MatchAt(word, word.First, closing ? "/H" : "H");
  if (at == npos) return false;
  for (const char level : std::string_view("123456"))
    if (read.MatchAt(word, at, std::string_view(&level, 1)) == word.Last) return true;
  return false;
}

// Whether a charset label (the characters at `at`) names UTF-8: "UTF-8" or "UTF8".
bool NamesUtf8(const TagWordReader& read, WordSpan word, std::size_t at) {
  return read.MatchAt(word, at, "UTF-8") != npos || read.MatchAt(word, at, "UTF8") != npos;
}

// The picture source after the "SRC=" that ends at `at`: up to the closing double quote when
// it starts with one, else the rest of the word (a single-quoted value keeps its quotes); every
// "%20" becomes a blank. Taken as written, since a name in UTF-8 does not survive the code
// page's upper-casing; file names are matched without regard to case anyway.
std::string PictureSource(const TagWordReader& read, WordSpan word, std::size_t at) {
  std::string value = read.From(word, at);
  if (!value.empty() && value[0] == '"') {
    const std::size_t quote = value.find('"', 1);
    value = value.substr(1, quote == npos ? npos : quote - 1);
  }
  ReplaceAll(value, "%20", " ");
  return value;
}

// How a document is written, as far as its marks and declarations say.
struct Charsets {
  bool Utf16 = false;     // a UTF-16 file, read as UTF-8
  bool Utf8Mark = false;  // a UTF-8 byte-order mark
  // A charset naming UTF-8 or windows-* in any tag.
  bool Utf8 = false, Windows = false;
  // A meta tag names a charset: it wins over the XML declaration.
  bool Meta = false;
  // An XML declaration, and what its encoding names.
  bool Declaration = false, DeclaredUtf8 = false, DeclaredWindows = false;

  bool NamesUtf8() const { return Utf16 || Utf8Mark || Utf8 || (!Meta && DeclaredUtf8); }
  bool NamesWindows() const { return Windows || (!Meta && DeclaredWindows); }
  bool NamesAny() const { return NamesUtf8() || NamesWindows() || Meta || Declaration; }
};

// A UTF-16 document: with its mark, or without one when its first character is "<".
std::optional<bool> Utf16BigEndian(std::string_view html) {
  const ByteOrderMark mark = MarkOf(html);
  if (mark == ByteOrderMark::Utf16LE || mark == ByteOrderMark::Utf16BE) return mark == ByteOrderMark::Utf16BE;
  if (html.size() >= 4 && html[0] == '<' && html[1] == '\0' && html[2] != '\0' && html[3] == '\0') return false;
  if (html.size() >= 4 && html[0] == '\0' && html[1] == '<' && html[2] == '\0' && html[3] != '\0') return true;
  return std::nullopt;
}

// One pass over an HTML document, collecting its text and title.
class HtmlReader {
public:
  HtmlReader(std::string html, TPictureList& pictures, const std::string& folder, const PictureConverter& convert,
             int codePage, FolderListings& listings)
      : html_(std::move(html)),
        pictures_(pictures),
        folder_(folder),
        convert_(convert),
        listings_(listings),
        page_(platform::CodePage::Get(codePage)),
        read_(html_, page_) {
    // UTF-16 is read as UTF-8, and a UTF-8 byte-order mark declares the charset as a meta tag
    // does.
    if (const std::optional<bool> bigEndian = Utf16BigEndian(html_)) {
      const std::size_t mark = MarkLength(MarkOf(html_));
      html_ = Utf16ToUtf8(std::string_view(html_).substr(mark), *bigEndian);
      charsets_.Utf16 = true;
    } else if (MarkOf(html_) == ByteOrderMark::Utf8) {
      html_.erase(0, 3);
      charsets_.Utf8Mark = true;
    }
    TabsAndBreaksToSpaces(html_);
    evidence_ = WeighUtf8(html_);
  }

  std::string Read(std::size_t* lost) {
    while (p_ < html_.size()) Step();
    return Finish(lost);
  }

private:
  void Step() {
    const std::size_t n = html_.size();
    if (n - p_ >= 4 && html_.compare(p_, 4, "<!--") == 0) {
      const std::size_t close = html_.find("-->", p_);
      p_ = close == npos ? n : close + 3;
    } else if (skipDepth_ > 0) {
      SkipElement();
    } else if (html_[p_] != '<') {
      const unsigned char c = static_cast<unsigned char>(html_[p_]);
      if (c >= 32) {
        cellBreakDone_ = cellBreakDone_ && c == ' ';
        (inTitle_ ? title_ : out_) += static_cast<char>(c);
      }
      ++p_;
    } else {
      ReadTag();
    }
  }

  // The first "</" and skip word at or after `from`, the word matched upper-cased.
  std::size_t FindClosingTag(std::size_t from) const {
    for (std::size_t at = html_.find("</", from); at != npos; at = html_.find("</", at + 1)) {
      std::size_t k = 0;
      while (k < skipWord_.size() && at + 2 + k < html_.size() &&
             page_.Upper(static_cast<unsigned char>(html_[at + 2 + k])) == static_cast<unsigned char>(skipWord_[k]))
        ++k;
      if (k == skipWord_.size()) return at;
    }
    return npos;
  }

  // An element whose end never comes drops the rest of the document.
  void SkipElement() {
    const std::size_t n = html_.size();
    const std::size_t close = FindClosingTag(p_);
    if (close == npos) {
      p_ = n;
    } else {
      const std::size_t gt = html_.find('>', close + 1);
      p_ = gt == npos ? n : gt + 1;
    }
    --skipDepth_;
  }

  // What one tag has shown so far.
  struct TagState {
    bool Xml = false, Meta = false;  // its first word
    bool Encoding = false;           // an XML declaration's encoding
    std::size_t SourceWord = npos;   // the word holding "SRC=" that the last IMG found
    bool SourceSearched = false;     // none after SourceWord: searched to the end
    std::string Source;
  };

  void ReadTag() {
    const std::size_t n = html_.size();
    const std::size_t gt = html_.find('>', p_ + 1);
    const std::size_t tagEnd = gt == npos ? n : gt;
    TagWordScanner words(html_, p_ + 1, tagEnd);
    p_ = gt == npos ? n : gt + 1;

    TagState tag;
    WordSpan word;
    for (std::size_t w = 0; words.Next(word); ++w) {
      if (w == 0) {
        tag.Xml = read_.Is(word, "?XML");
        tag.Meta = read_.Is(word, "META");
      }
      TagWord(tag, words, word, w);
    }
    // An XML declaration without an encoding declares UTF-8.
    if (tag.Xml) {
      charsets_.Declaration = true;
      if (!tag.Encoding) {
        charsets_.DeclaredUtf8 = true;
        charsets_.DeclaredWindows = false;
      }
    }
  }

  void TagWord(TagState& tag, const TagWordScanner& words, WordSpan word, std::size_t w) {
    if (const char* skipped = w == 0 ? SkippedElement(word) : nullptr) {
      ++skipDepth_;
      skipWord_ = skipped;
    } else if (read_.Is(word, "/P") || read_.Is(word, "/DIV") || read_.Is(word, "BR") || read_.Is(word, "BR/")) {
      out_ += "\n\n";
    } else if (read_.Is(word, "TITLE")) {
      inTitle_ = true;
    } else if (read_.Is(word, "/TITLE")) {
      inTitle_ = false;
    } else if (IsHeading(read_, word, false) || IsHeading(read_, word, true)) {
      out_ += "\n\n\n";
    } else if (read_.Is(word, "/TD") || read_.Is(word, "/TH")) {
      if (!cellBreakDone_) {
        out_ += "\n\n";
        cellBreakDone_ = true;
      }
    } else if (read_.Is(word, "IMG")) {
      FindSource(tag, words, w);
      if (tag.SourceWord != npos) Picture(tag.Source);
    } else if (tag.Xml && read_.StartsWith(word, "ENCODING=")) {
      tag.Encoding = true;
      Declaration(word);
    } else {
      Charset(tag, word);
    }
  }

  // STYLE, SCRIPT or FORM: the element whose content up to its closing tag is dropped.
  const char* SkippedElement(WordSpan word) const {
    for (const char* name : {"STYLE", "SCRIPT", "FORM"})
      if (read_.Is(word, name)) return name;
    return nullptr;
  }

  // The source of an IMG at word `w`: the first later word of the tag holding "SRC=". The
  // answer of an earlier IMG of the tag holds while its word lies beyond `w`.
  void FindSource(TagState& tag, const TagWordScanner& words, std::size_t w) {
    if (tag.SourceWord != npos ? tag.SourceWord > w : tag.SourceSearched) return;
    TagWordScanner later = words;
    WordSpan word;
    for (std::size_t k = w + 1; later.Next(word); ++k)
      if (const std::size_t at = read_.Find(word, "SRC="); at != npos) {
        tag.SourceWord = k;
        tag.Source = PictureSource(read_, word, at);
        return;
      }
    tag.SourceWord = npos;
    tag.SourceSearched = true;
  }

  void Picture(const std::string& source) {
    if (source.empty()) return;
    // A name that is not UTF-8 is in the book's code page; the file system's names are UTF-8.
    const std::string name = platform::IsUtf8(source) ? source : platform::ToUtf8(source, page_.Number());
    const std::string path = listings_.Find(folder_, name);
    if (path.empty() || PictureFormatOf(path) == nullptr) return;
    std::string png;
    if (convert_ && convert_(path, png)) {
      pictures_.push_back(std::move(png));
      out_ += kMarkerStart;
      out_ += std::to_string(pictures_.size());
      out_ += ".png";
      out_ += kMarkerEnd;
    }
  }

  // The encoding of an XML declaration names a charset as a meta tag does; a meta tag's
  // charset, where there is one, wins (Finish).
  void Declaration(WordSpan word) {
    std::size_t at = read_.MatchAt(word, word.First, "ENCODING=");
    for (const char* quote : {"\"", "'"})
      if (const std::size_t after = read_.MatchAt(word, at, quote); after != npos) at = after;
    charsets_.DeclaredUtf8 = NamesUtf8(read_, word, at);
    charsets_.DeclaredWindows = read_.MatchAt(word, at, "WINDOWS-") != npos;
  }

  void Charset(const TagState& tag, WordSpan word) {
    const bool content = read_.StartsWith(word, "CONTENT=");
    const bool charset = read_.StartsWith(word, "CHARSET=");
    charsets_.Meta = charsets_.Meta || (tag.Meta && (charset || (content && read_.Contains(word, "CHARSET="))));
    // A meta tag may quote its charset (<meta charset="utf-8">).
    std::size_t quoted = npos;
    if (tag.Meta && charset)
      for (const char* quote : {"CHARSET=\"", "CHARSET='"})
        if (const std::size_t at = read_.MatchAt(word, word.First, quote); at != npos) quoted = at;
    const std::size_t label = charset ? read_.MatchAt(word, word.First, "CHARSET=") : npos;
    if ((content && (read_.Contains(word, "CHARSET=UTF-8") || read_.Contains(word, "CHARSET=UTF8"))) ||
        (label != npos && NamesUtf8(read_, word, label)) || (quoted != npos && NamesUtf8(read_, word, quoted)))
      charsets_.Utf8 = true;
    if ((content && read_.Contains(word, "CHARSET=WINDOWS-")) ||
        (label != npos && read_.MatchAt(word, label, "WINDOWS-") != npos) ||
        (quoted != npos && read_.MatchAt(word, quoted, "WINDOWS-") != npos))
      charsets_.Windows = true;
  }

  // Whether the text is decoded from UTF-8: a UTF-16 file always; a document that names UTF-8
  // unless its bytes are plainly not UTF-8 (then they are the code page's, as when it names
  // nothing and its bytes are not UTF-8); a document that names another charset never.
  bool DecodesUtf8() const {
    if (charsets_.Utf16) return true;
    if (charsets_.NamesUtf8()) return evidence_.Ascii() || evidence_.Utf8();
    return !charsets_.NamesAny() && evidence_.Utf8();
  }

  std::string Finish(std::size_t* lost) {
    const bool decode = DecodesUtf8();
    // No-break spaces become blanks in decoded text and where a windows charset is named.
    const bool noBreakSpaces = decode || charsets_.NamesWindows();
    for (std::string* text : {&out_, &title_}) {
      if (decode) {
        StoredText stored = Utf8ToCodePage(*text, page_.Number());
        *text = std::move(stored.Text);
        if (lost) *lost += stored.Lost;
      }
      if (noBreakSpaces) std::replace(text->begin(), text->end(), '\xA0', ' ');
      DecodeHtmlEntities(*text);
      TrimSpacesAndLineFeeds(*text);
    }
    const int cp = page_.Number();
    if (!platform::UpperCase(out_, cp).starts_with(platform::UpperCase(title_, cp))) out_ = title_ + "\n\n\n" + out_;
    return std::move(out_);
  }

  std::string html_;
  TPictureList& pictures_;
  const std::string& folder_;
  const PictureConverter& convert_;
  FolderListings& listings_;
  const platform::CodePage& page_;
  TagWordReader read_;
  Utf8Evidence evidence_;
  Charsets charsets_;
  std::size_t p_ = 0;
  std::string out_, title_;
  int skipDepth_ = 0;
  std::string skipWord_;
  bool inTitle_ = false, cellBreakDone_ = false;
};

}  // namespace

void TabsAndBreaksToSpaces(std::string& text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
}

void TrimSpacesAndLineFeeds(std::string& text) {
  auto blank = [](char c) { return c == ' ' || c == '\n'; };
  std::size_t end = text.size();
  while (end > 0 && blank(text[end - 1])) --end;
  std::size_t start = 0;
  while (start < end && blank(text[start])) ++start;
  text = text.substr(start, end - start);
}

void DecodeHtmlEntities(std::string& text) {
  static const std::pair<std::string_view, std::string_view> entities[] = {
      {"&quot;", "\""},    {"&nbsp;", " "},   {"&#9;", " "},       {"&amp;", "&"},    {"&lt;", "<"},
      {"&gt;", ">"},       {"&copy;", "(C)"}, {"&reg;", "(R)"},    {"&ensp;", " "},   {"&emsp;", " "},
      {"&thinsp;", " "},   {"&ndash;", "-"},  {"&mdash;", "-"},    {"&lsquo;", "`"},  {"&rsquo;", "'"},
      {"&sbquo;", "'"},    {"&ldquo;", "\""}, {"&bdquo;", "\""},   {"&rdquo;", "\""}, {"&bull;", "- "},
      {"&hellip;", "..."}, {"&frasl;", "/"},  {"&trade;", "(tm)"}, {"&sim;", "~"},    {"&le;", "<="},
      {"&ge;", ">="},      {"&sdot;", "*"}};
  if (text.find('&') == std::string::npos) return;
  for (const auto& [entity, replacement] : entities) ReplaceAll(text, entity, replacement);
}

std::string HtmlToText(std::string html, TPictureList& pictures, const std::string& folder,
                       const PictureConverter& convert, int codePage, std::size_t* lost, FolderListings* listings) {
  if (codePage == 0) codePage = platform::AnsiCodePage();
  FolderListings own;
  return HtmlReader(std::move(html), pictures, folder, convert, codePage, listings ? *listings : own).Read(lost);
}

}  // namespace assembly
