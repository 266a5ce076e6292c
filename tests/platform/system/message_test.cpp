// Messages keep their parts in their own encodings and are converted once: under a Russian
// UTF-8 locale the path of a Cyrillic or an accented folder and the C library's Russian reason
// come out whole, whatever the process code page.
#include "platform/system/message.h"

#include "platform/system/codepage.h"
#include "platform/system/namedtexts.h"
#include "platform/system/uilanguage.h"
#include "platform/system/wholefile.h"
#include "support/russianlocale.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace platform;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

class CodePageScope {
public:
  explicit CodePageScope(int cp) : old_(AnsiCodePage()) { SetAnsiCodePage(cp); }
  ~CodePageScope() { SetAnsiCodePage(old_); }

private:
  int old_;
};

// The interface language for one test (its named texts are texts of its code page).
class LanguageScope {
public:
  explicit LanguageScope(int id) : old_(InterfaceLanguage()) { SetInterfaceLanguage(id); }
  ~LanguageScope() { SetInterfaceLanguage(old_); }

private:
  int old_;
};

// Russian texts of the file errors, in the Cyrillic code page as a language file holds them.
class RussianFileTexts : public TNamedTexts {
public:
  std::string TextByName(std::string_view name) const override {
    if (name == "CannotWriteFile")  // Не удаётся записать файл «%s»: %s
      return "\xCD\xE5 \xF3\xE4\xE0\xB8\xF2\xF1\xFF \xE7\xE0\xEF\xE8\xF1\xE0\xF2\xFC "
             "\xF4\xE0\xE9\xEB \xAB%s\xBB: %s";
    if (name == "CannotOpenFile")  // Не удаётся открыть файл «%s». %s
      return "\xCD\xE5 \xF3\xE4\xE0\xB8\xF2\xF1\xFF \xEE\xF2\xEA\xF0\xFB\xF2\xFC "
             "\xF4\xE0\xE9\xEB \xAB%s\xBB. %s";
    throw std::out_of_range(std::string(name));
  }
};

}  // namespace

TEST(Message, PartsKeepTheirEncodingsUntilShown) {
  TempDir dir;
  testing_support::RussianLocale russian(dir.Path());
  QW_REQUIRE_RUSSIAN_LOCALE(russian);
  TMessage m("\xCD\xE5\xF2 ", 1251);  // "Нет " in the Cyrillic code page
  m.Path("/home/\xD1\x8E/Caf\xC3\xA9").Own(" \xE9t\xE9: ", 1252).Reason(ENOENT);
  EXPECT_EQ(m.Utf8(), "Нет /home/ю/Café été: Нет такого файла или каталога");
  EXPECT_EQ(m.ForTerminal(), "Нет /home/ю/Café été: Нет такого файла или каталога");
  // For the code-page world only: what 1251 can hold, and '?' for the rest.
  EXPECT_EQ(m.InCodePage(1251),
            "\xCD\xE5\xF2 /home/\xFE/Caf? ?t?: \xCD\xE5\xF2 \xF2\xE0\xEA\xEE\xE3\xEE "
            "\xF4\xE0\xE9\xEB\xE0 \xE8\xEB\xE8 \xEA\xE0\xF2\xE0\xEB\xEE\xE3\xE0");
}

// The whole-file reader and writer name the path as the file system writes it and the reason
// as the C library gives it; in the Cyrillic and the Western process code page alike.
TEST(Message, FileErrorsNameThePathAndTheReasonOfTheLocale) {
  TempDir dir;
  testing_support::RussianLocale russian(dir.Path());
  QW_REQUIRE_RUSSIAN_LOCALE(russian);
  const std::string base = dir.Path().string() + "/";
  const std::string folders[] = {"только чтение", "Café"};
  for (int cp : {1251, 1252}) {
    const CodePageScope page(cp);
    for (const std::string& folder : folders) {
      SCOPED_TRACE(std::to_string(cp) + " " + folder);
      const std::string at = base + folder + "/";
      fs::create_directories(at + "x.jar");  // a folder where a file should go
      testing_support::WriteFile(at + "ro.fnt", "old");
      ::chmod((at + "ro.fnt").c_str(), 0444);
      const struct {
        std::function<void()> call;
        std::string shown, inRussian;
      } calls[] = {
          {[&] { WriteWholeFile(at + "x.jar", "x"); }, "Cannot write file \"" + at + "x.jar\": Это каталог",
           "Не удаётся записать файл «" + at + "x.jar»: Это каталог"},
          {[&] { WriteWholeFile(at + "ro.fnt", "x"); }, "Cannot write file \"" + at + "ro.fnt\": Отказано в доступе",
           "Не удаётся записать файл «" + at + "ro.fnt»: Отказано в доступе"},
          {[&] { ReadWholeFile(at + "gone.txt"); },
           "Cannot open file \"" + at + "gone.txt\". Нет такого файла или каталога",
           "Не удаётся открыть файл «" + at + "gone.txt». Нет такого файла или каталога"},
      };
      for (const auto& c : calls) {
        try {
          c.call();
          ADD_FAILURE() << c.shown;
        } catch (const EFileError& e) {
          EXPECT_EQ(e.Message().Utf8(), c.shown);
          EXPECT_EQ(MessageOf(e).Utf8(), c.shown);
          const LanguageScope russianInterface(1049);
          EXPECT_EQ(MessageOf(e, RussianFileTexts()).Utf8(), c.inRussian);
        }
      }
    }
  }
}

// A named text with its parts: each "%s" mark takes the next part, each "%N$s" part N, in that
// part's own encoding.
TEST(Message, NamedTextsAreComposedWithTheirParts) {
  TempDir dir;
  testing_support::RussianLocale russian(dir.Path());
  QW_REQUIRE_RUSSIAN_LOCALE(russian);
  const TMessage path = TMessage().Path("/home/\xD1\x8E/Caf\xC3\xA9");  // /home/ю/Café
  const TMessage reason = TMessage().Reason(EACCES);
  const TMessage count("3", 1252);
  const struct {
    std::string pattern;  // in code page 1251
    std::vector<TMessage> parts;
    std::string shown;
    std::vector<int> marked;
  } cases[] = {
      {"\xD4\xE0\xE9\xEB \xAB%s\xBB: %s", {path, reason}, "Файл «/home/ю/Café»: Отказано в доступе", {1, 2}},
      {"%s \xE8 %s", {path, count}, "/home/ю/Café и 3", {1, 2}},
      {"95% \xE8 100%%: %s", {count}, "95% и 100%: 3", {1}},
      {"%s%s", {count, count}, "33", {1, 2}},
      {"%%s", {count}, "%s", {}},
      {"\xC1\xE5\xE7 \xF7\xE0\xF1\xF2\xE5\xE9", {}, "Без частей", {}},
      {"%s \xE8 %s", {count}, "3 и %s", {1, 2}},                        // a mark without its part stays
      {"\xD2\xEE\xEB\xFC\xEA\xEE %s", {count, path}, "Только 3", {1}},  // a part without a mark is left out
      {"%", {count}, "%", {}},
      {"\xCF\xF3\xF2\xFC %2$s: %1$s", {reason, path}, "Путь /home/ю/Café: Отказано в доступе", {1, 2}},
      {"%2$s, %s, %1$s, %s", {path, count}, "3, /home/ю/Café, /home/ю/Café, 3", {1, 1, 2, 2}},
      {"%3$s %0$s %2$x", {count}, "%3$s %0$s %2$x", {3}},
      {"", {count}, "", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComposeMessage(c.pattern, 1251, c.parts).Utf8(), c.shown) << c.pattern;
    EXPECT_EQ(MarkedParts(c.pattern), c.marked) << c.pattern;
  }
}

// An exception that keeps no parts: its what() read in the code page given.
TEST(Message, PlainExceptionsAreReadInTheirCodePage) {
  const std::runtime_error plain("\xCA\xED\xE8\xE3\xE8");  // "Книги" in 1251
  EXPECT_EQ(MessageOf(plain, 1251).Utf8(), "Книги");
  EXPECT_EQ(MessageOf(plain, 1252).Utf8(), "Êíèãè");
}
