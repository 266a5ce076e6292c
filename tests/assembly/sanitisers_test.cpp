#include "assembly/sanitisers.h"

#include "platform/system/codepage.h"

#include <gtest/gtest.h>

using namespace assembly;

namespace {

// Runs with a process code page and restores the one before.
class CodePageScope {
public:
  explicit CodePageScope(int cp) : saved_(platform::AnsiCodePage()) { platform::SetAnsiCodePage(cp); }
  ~CodePageScope() { platform::SetAnsiCodePage(saved_); }

private:
  int saved_;
};

}  // namespace

TEST(Sanitisers, MidletNameAndBookTitle) {
  struct Case {
    std::string text, midletName, bookTitle;
  };
  const Case cases[] = {
      {"My Book, Part 2.txt", "MyBook", "My Book"},
      {"C:\\texts\\Old_Sea-tales of the North.txt", "OldSeatalesoft", "Old_Sea-tales of"},
      {"C:\\books\\sea.tales.second.txt", "sea", "sea"},
      {"/home/reader/books/a.b.c", "a", "a"},
      {"!!! ---.txt", "", "!!! ---"},
      // Both separators: the name after the last "\" and then after the last "/".
      {"C:\\dir/sub\\name.one.txt", "name", "name"},
      {"C:\\dir\\sub/Name2.txt", "Name2", "Name2"},
      // Only the first item of a list counts.
      {"first.txt\r\nsecond.txt", "first", "first"},
      {"one two,three", "onetwo", "one two"},
      // Cyrillic letters: transliterated for the name, kept in the title.
      {"Море.txt", "More", "Море"},
      {"Ёж и ъ.txt", "xzix", "Ёж и ъ"},  // ё and ъ give x
      {"", "", ""},
  };
  for (const int cp : {1251, 1252}) {
    const CodePageScope scope(cp);
    for (const Case& c : cases) {
      EXPECT_EQ(MakeMidletName(c.text), c.midletName) << c.text;
      EXPECT_EQ(MakeBookTitle(c.text), c.bookTitle) << c.text;
    }
  }
}

// Names of book files in the languages of the readers: the midlet name in plain Latin
// letters, the title as the name is written, whatever the process code page.
TEST(Sanitisers, NamesAndTitlesOfFilesInEveryScript) {
  struct Case {
    std::string path, midletName, bookTitle;
  };
  const Case cases[] = {
      {"/k/Červená čiapočka.txt", "Cervenaciapock", "Červená čiapočka"},      // Slovak
      {"/k/Příliš žluťoučký kůň.txt", "Priliszlutouck", "Příliš žluťoučký"},  // Czech
      {"/k/Zażółć gęślą jaźń.txt", "Zazolcgeslajaz", "Zażółć gęślą jaź"},     // Polish
      {"/k/Weiße Männer.txt", "WeisseManner", "Weiße Männer"},                // German
      {"/k/Café Müller.txt", "CafeMuller", "Café Müller"},
      {"/k/Cœur d'Éléphant.txt", "CoeurdElephant", "Cœur d'Éléphant"},  // French
      {"/k/Işık.txt", "Isik", "Işık"},                                  // Turkish: the dotless i
      {"/k/Øya þær.txt", "Oyathaer", "Øya þær"},                        // letters without a decomposition
      {"/k/Οδύσσεια.txt", "Odysseia", "Οδύσσεια"},                      // Greek
      {"/k/Ευαγγέλιο.txt", "Euangelio", "Ευαγγέλιο"},                   // ευ, γγ
      {"/k/Ταΰγετος.txt", "Taygetos", "Ταΰγετος"},                      // a diaeresis parts the vowels
      {"/k/Θεός μπου Ψυχή.txt", "TheosmpouPsych", "Θεός μπου Ψυχή"},    // θ, ου, μπ, ψ, χ
      {"/k/ΘΕΣΣΑΛΟΝΙΚΗ.txt", "THESSALONIKI", "ΘΕΣΣΑΛΟΝΙΚΗ"},
      {"/k/Петушок.html", "Petusok", "Петушок"},                         // Russian
      {"/k/Кіт у чоботях.txt", "Kxtucobotah", "Кіт у чоботях"},          // Ukrainian: і has no letter
      {"/k/Война 📖 мир.txt", "Voynaxmir", "Война 📖 мир"},                // an emoji
      {"/k/123456789012345📖.txt", "12345678901234", "123456789012345"},  // no half emoji
      {"/k/西游记 2.txt", "xxx2", "西游记 2"},
      {"/k/Cafe\xCC\x81.txt", "Cafe", "Cafe\xCC\x81"},                 // written decomposed
      {"/books/Tolstoy, Leo/Война.txt", "Voyna", "Война"},             // a comma in a folder
      {"/b/bad\xFF\xD0name.txt", "badxxname", "bad\uFFFD\uFFFDname"},  // malformed bytes
  };
  for (const int cp : {1251, 1252, 1250}) {
    const CodePageScope scope(cp);
    for (const Case& c : cases) {
      EXPECT_EQ(MakeMidletNameFromPath(c.path), c.midletName) << c.path << ", code page " << cp;
      EXPECT_EQ(MakeBookTitleFromPath(c.path), c.bookTitle) << c.path << ", code page " << cp;
    }
  }
}
