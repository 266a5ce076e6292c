// The letters and marks of accented letters against Python's own Unicode database: every
// character of every code page the font creator knows that decomposes into a letter and
// combining marks is found with that letter and those marks, and no other character is,
// but for the letters with a stroke or bar.
#include "platform/imaging/letterparts.h"

#include "platform/imaging/textrender.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace platform {
namespace {

// Each code page as Python names it, with a character set that gives it.
struct Page {
  const char* python;
  int charset;
};

const Page kPages[] = {
    {"cp1250", EASTEUROPE_CHARSET}, {"cp1251", RUSSIAN_CHARSET}, {"cp1252", ANSI_CHARSET},   {"cp1253", GREEK_CHARSET},
    {"cp1254", TURKISH_CHARSET},    {"cp1255", HEBREW_CHARSET},  {"cp1256", ARABIC_CHARSET}, {"cp1257", BALTIC_CHARSET},
    {"cp1258", VIETNAMESE_CHARSET}, {"mac_roman", MAC_CHARSET},
};

// Python's reading of every code of the page: the character and, where it decomposes into a
// letter and marks, its full canonical decomposition, letter first.
std::map<int, std::vector<char32_t>> PythonCharacters(const char* page) {
  const std::string script =
      "import unicodedata\n"
      "for b in range(32, 256):\n"
      "    try: c = bytes([b]).decode('" +
      std::string(page) +
      "')\n"
      "    except UnicodeDecodeError: continue\n"
      "    d = unicodedata.normalize('NFD', c)\n"
      "    parts = d if len(d) > 1 and unicodedata.category(d[0]).startswith('L') else ''\n"
      "    print(b, ord(c), *[ord(x) for x in parts])\n";
  std::string output;
  EXPECT_EQ(testing_support::RunCommand(
                testing_support::ShellQuote(QW_TOOL_PYTHON3) + " -c " + testing_support::ShellQuote(script), &output),
            0)
      << output;
  std::map<int, std::vector<char32_t>> result;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    int code = 0;
    fields >> code;
    for (unsigned long cp = 0; fields >> cp;) result[code].push_back(static_cast<char32_t>(cp));
  }
  return result;
}

TEST(LetterPartsTest, AreUnicodesCanonicalDecompositionsOfEveryCodePage) {
  int decomposed = 0;
  for (const Page& page : kPages) {
    SCOPED_TRACE(page.python);
    const auto python = PythonCharacters(page.python);
    ASSERT_FALSE(python.empty());
    for (const auto& [code, known] : python) {
      // Codes both read as the same character.
      const auto c = CharsetToUnicode(page.charset, static_cast<unsigned char>(code));
      if (!c || *c != known.front()) continue;
      const auto parts = LetterPartsOf(*c);
      const std::vector<char32_t> decomposition(known.begin() + 1, known.end());
      if (decomposition.empty()) {
        // Only the letters with a stroke or bar have parts Unicode does not give them.
        if (parts) {
          EXPECT_GE(parts->Marks[0], kMarkShortStroke) << std::hex << "U+" << static_cast<unsigned>(*c);
        }
        continue;
      }
      ++decomposed;
      ASSERT_TRUE(parts) << std::hex << "U+" << static_cast<unsigned>(*c);
      std::vector<char32_t> ours{parts->Letter, parts->Marks[0]};
      if (parts->Marks[1] != 0) ours.push_back(parts->Marks[1]);
      EXPECT_EQ(ours, decomposition) << std::hex << "U+" << static_cast<unsigned>(*c);
    }
  }
  EXPECT_GT(decomposed, 300);
}

TEST(LetterPartsTest, StrokedLettersAndPlainOnes) {
  struct Case {
    char32_t c;
    char32_t letter;
    char32_t mark;
  };
  const Case cases[] = {
      {U'\u0142', U'l', kMarkShortSolidus}, {U'\u0141', U'L', kMarkShortSolidus}, {U'\u0111', U'd', kMarkShortStroke},
      {U'\u0110', U'D', kMarkShortStroke},  {U'\u00D0', U'D', kMarkShortStroke},  {U'\u00F8', U'o', kMarkLongSolidus},
      {U'\u00D8', U'O', kMarkLongSolidus},  {U'\u0127', U'h', kMarkShortStroke},  {U'\u0167', U't', kMarkShortStroke},
  };
  for (const Case& k : cases) {
    const auto parts = LetterPartsOf(k.c);
    ASSERT_TRUE(parts) << std::hex << static_cast<unsigned>(k.c);
    EXPECT_EQ(parts->Letter, k.letter);
    EXPECT_EQ(parts->Marks[0], k.mark);
    EXPECT_EQ(parts->Marks[1], 0u);
  }
  // Letters of their own, however alike some look: o, d, q, u, ш, щ, S, ı, ð, ß, Ђ.
  for (char32_t c : {U'o', U'd', U'q', U'u', U'\u0448', U'\u0449', U'S', U'\u0131', U'\u00F0', U'\u00DF', U'\u0402'})
    EXPECT_FALSE(LetterPartsOf(c)) << std::hex << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace platform
