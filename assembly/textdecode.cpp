#include "assembly/textdecode.h"

#include "platform/system/codepage.h"

#include <optional>

namespace assembly {

namespace {

// The UTF-8 sequence at s[i]: its length and code point when it is well-formed; otherwise
// the length of its malformed part, which is a stray byte or a lead byte with the
// continuation bytes that fit it (a cut sequence), and stands for one character.
struct Utf8Step {
  std::size_t Length;
  char32_t Code;
  bool WellFormed;
};

Utf8Step StepUtf8(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return {1, lead, true};
  int continuations = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the first continuation byte
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuations = 1;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    code = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    code = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return {1, U'\uFFFD', false};
  }
  std::size_t k = i + 1;
  for (int n = 0; n < continuations; ++n, ++k) {
    if (k >= s.size() || byte(k) < low || byte(k) > high) return {k - i, U'\uFFFD', false};
    code = (code << 6) | (byte(k) & 0x3Fu);
    low = 0x80;
    high = 0xBF;
  }
  return {k - i, code, true};
}

// `high` holds a pending high surrogate, or 0 when there is none.
void AppendUnit(std::string& out, char32_t unit, char32_t& high) {
  if (high != 0) {
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      platform::AppendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
      high = 0;
      return;
    }
    platform::AppendUtf8(out, U'\uFFFD');
    high = 0;
  }
  if (unit >= 0xD800 && unit <= 0xDBFF) high = unit;
  else platform::AppendUtf8(out, unit >= 0xDC00 && unit <= 0xDFFF ? U'\uFFFD' : unit);
}

}  // namespace

Utf8Evidence WeighUtf8(std::string_view bytes) {
  Utf8Evidence evidence;
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const Utf8Step step = StepUtf8(bytes, i);
    ++(step.WellFormed ? evidence.Valid : evidence.Malformed);
    i += step.Length;
  }
  return evidence;
}

ByteOrderMark MarkOf(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return ByteOrderMark::Utf8;
  if (bytes.starts_with("\xFF\xFE")) return ByteOrderMark::Utf16LE;
  if (bytes.starts_with("\xFE\xFF")) return ByteOrderMark::Utf16BE;
  return ByteOrderMark::None;
}

std::size_t MarkLength(ByteOrderMark mark) {
  switch (mark) {
    case ByteOrderMark::Utf8: return 3;
    case ByteOrderMark::Utf16LE:
    case ByteOrderMark::Utf16BE: return 2;
    case ByteOrderMark::None: break;
  }
  return 0;
}

StoredText Utf8ToCodePage(std::string_view utf8, int codePage) {
  const platform::CodePage& page = platform::CodePage::Get(codePage);
  StoredText stored;
  stored.Text.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80 && page.ToUnicode(c) == c) {
      stored.Text += static_cast<char>(c);
      ++i;
      continue;
    }
    const Utf8Step step = StepUtf8(utf8, i);
    const std::optional<unsigned char> b = step.WellFormed ? page.FromUnicode(step.Code) : std::nullopt;
    if (!b) ++stored.Lost;
    stored.Text += b ? static_cast<char>(*b) : '?';
    i += step.Length;
  }
  return stored;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  char32_t high = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
    AppendUnit(out, bigEndian ? (char32_t{first} << 8 | second) : (char32_t{second} << 8 | first), high);
  }
  if (high != 0) platform::AppendUtf8(out, U'\uFFFD');
  if (bytes.size() % 2 != 0) platform::AppendUtf8(out, U'\uFFFD');
  return out;
}

StoredText DecodeTextFile(std::string data, int codePage) {
  const ByteOrderMark mark = MarkOf(data);
  if (mark == ByteOrderMark::Utf16LE || mark == ByteOrderMark::Utf16BE)
    return Utf8ToCodePage(Utf16ToUtf8(std::string_view(data).substr(2), mark == ByteOrderMark::Utf16BE), codePage);
  data.erase(0, MarkLength(mark));
  if (!WeighUtf8(data).Utf8()) return {std::move(data), 0};
  return Utf8ToCodePage(data, codePage);
}

}  // namespace assembly
