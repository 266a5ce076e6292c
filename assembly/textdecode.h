// The text of book and list files as they are written: code-page text, UTF-8 with or without a
// byte-order mark (also cut inside a letter or holding a stray byte) and UTF-16 with its mark,
// stored as text of one 8-bit code page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace assembly {

// How far a file's bytes read as UTF-8.
struct Utf8Evidence {
  std::size_t Valid = 0;      // well-formed sequences of two to four bytes
  std::size_t Malformed = 0;  // stray bytes and cut sequences

  // Plain ASCII, which reads the same either way.
  bool Ascii() const { return Valid == 0 && Malformed == 0; }
  // UTF-8, perhaps cut or holding stray bytes: at least four well-formed multi-byte sequences
  // for every malformed one. Code-page text forms a well-formed sequence only now and then
  // (a capital letter before a quotation mark), against a malformed one at almost every letter.
  bool Utf8() const { return Valid > 0 && Valid >= 4 * Malformed; }
};

Utf8Evidence WeighUtf8(std::string_view bytes);

enum class ByteOrderMark { None, Utf8, Utf16LE, Utf16BE };

// The mark a file starts with, and its length in bytes.
ByteOrderMark MarkOf(std::string_view bytes);
std::size_t MarkLength(ByteOrderMark mark);

// Text of one code page and the number of characters stored in it as "?".
struct StoredText {
  std::string Text;
  std::size_t Lost = 0;
};

// UTF-8 as text of code page `codePage`: every character the page lacks, every stray byte and
// every cut sequence becomes one "?" and counts as lost.
StoredText Utf8ToCodePage(std::string_view utf8, int codePage);

// UTF-16 without its mark as UTF-8; an unpaired surrogate or an odd last byte becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

// A text file (a text book, a phone list) as text of code page `codePage`. UTF-16 with its
// mark, and UTF-8 with or without its mark as WeighUtf8 judges it, are decoded; any other file
// is code-page text and keeps its bytes, a UTF-8 mark in front of it dropped.
StoredText DecodeTextFile(std::string data, int codePage);

}  // namespace assembly
