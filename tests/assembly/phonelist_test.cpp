#include "assembly/phonelist.h"

#include "platform/system/codepage.h"
#include "platform/system/uilanguage.h"
#include "support/recordinghost.h"
#include "support/russianlocale.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace assembly {
namespace {

constexpr const char* kListFile = "/lists/phones.txt";

struct Parsed {
  TPHONESLIST list;
  std::vector<std::string> messages;  // without the place
  std::vector<std::string> places;    // the second line of each message
  bool ok;
};

Parsed Parse(const std::string& text) {
  testing::RecordingHost host;
  Parsed p;
  p.ok = ParsePhonesList(host, kListFile, text, p.list);
  for (const auto& m : host.messages) {
    EXPECT_EQ(m.caption, "Error");
    EXPECT_EQ(m.icon, MessageIcon::Error);
    const std::size_t br = m.text.find("\r\n");
    p.messages.push_back(m.text.substr(0, br));
    p.places.push_back(br == std::string::npos ? std::string() : m.text.substr(br + 2));
  }
  // The program goes on: the user mends the file.
  EXPECT_EQ(host.terminateRequests, 0);
  EXPECT_EQ(p.ok, p.messages.empty());
  return p;
}

const std::string kNokia = "\"Nokia 6230\" \"Nokia phones keys config\" \"128\" \"IC_64\" \"128\" \"128\"\r\n";

TEST(ReadListToken, Tokens) {
  struct Case {
    std::string text;
    std::vector<std::string> tokens;
  } cases[] = {
      {"", {}},
      {"; only a comment\r\n  ; another", {}},
      {"\"a\" \"b\"", {"a", "b"}},
      {"words, commas \"  padded\t\" x", {"padded"}},
      {"\"semi;colon\" ; \"hidden\" \"tokens\"\n\"next\"", {"semi;colon", "next"}},
      {"\"two\r\nlines\"", {"two\r\nlines"}},
      {"\"open to the end", {"open to the end"}},
      {"\"first\"\"\"\"after\"", {"first"}},  // an empty token ends the reading
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    std::size_t pos = 0;
    for (std::string t = ReadListToken(c.text, pos); !t.empty(); t = ReadListToken(c.text, pos)) got.push_back(t);
    EXPECT_EQ(got, c.tokens) << c.text;
  }
}

TEST(ParsePhonesList, ReadsModels) {
  Parsed p = Parse("; model, keys, JAR KB, quality, width, height\r\n" + kNokia);
  ASSERT_EQ(p.list.size(), 1u);
  const TPhonesListEntry& e = p.list[0];
  EXPECT_EQ(e.Row, 224);
  EXPECT_EQ(e.KeysConfig, 8);
  EXPECT_EQ(e.JarLimitKB, 128);
  EXPECT_EQ(e.Quality, 3);
  EXPECT_EQ(e.MaxWidth, 128);
  EXPECT_EQ(e.MaxHeight, 128);

  p = Parse(
      "\"nokia 6230\" \"NOKIA PHONES KEYS CONFIG\" \"64\" \"IC_NONE\" \"64\" \"32\""
      "\"Nokia 6230i\" \"generic midp10 phones keys config\" \"200\" \"IC_BW\" \"64\" \"32\""
      "\"Nokia 6230i\" \"SonyErricsson phones keys config\" \"+70\" \"IC_16\" \"99\" \"40\"");
  ASSERT_EQ(p.list.size(), 3u);
  EXPECT_TRUE(p.messages.empty());
  EXPECT_EQ(p.list[0].Row, 224);
  EXPECT_EQ(p.list[1].Row, 225);
  EXPECT_EQ(p.list[1].KeysConfig, 0);
  EXPECT_EQ(p.list[1].Quality, 1);
  EXPECT_EQ(p.list[2].KeysConfig, 12);
  EXPECT_EQ(p.list[2].JarLimitKB, 70);
  EXPECT_EQ(p.list[2].Quality, 2);
}

TEST(ParsePhonesList, Errors) {
  const std::string keys = "\"Nokia phones keys config\"";
  struct Case {
    std::string text;
    std::vector<std::string> messages;
    std::size_t entries;
  } cases[] = {
      {"", {"No models found in list file."}, 0},
      {"; comments only\r\n;\r\n", {"No models found in list file."}, 0},
      {"\"\" " + kNokia, {"No models found in list file."}, 0},
      {"\"Nokia 6230\" " + keys + " \"128\" \"ic_64\" \"128\" \"128\"",
       {"Invalid images quality specified for model: \"Nokia 6230\""},
       1},
      {"\"Nokia 6230\" " + keys + " \"63\" \"IC_64\" \"128\" \"128\"",
       {"Invalid JAR size limit specified for model: \"Nokia 6230\""},
       1},
      {"\"Nokia 6230\" " + keys + " \"64k\" \"IC_64\" \"63\" \"31\"",
       {"Invalid JAR size limit specified for model: \"Nokia 6230\"",
        "Invalid Max Image Width specified for model: \"Nokia 6230\"",
        "Invalid Max Image Height specified for model: \"Nokia 6230\""},
       1},
      {"\"Nokia 9999\" \"Custom keys configuration...\" \"99999999999\" \"IC_64\" \"64\" \"32\"",
       {"Unrecognized token in list file: \"Nokia 9999\"",
        "Unrecognized token in list file: \"Custom keys configuration...\"",
        "Invalid JAR size limit specified for model: \"Nokia 9999\""},
       1},
      // A ";" outside quotes hides the rest of its line.
      {"\"Nokia 6230\" " + keys + " ; \"128\" \"IC_64\"\n \"128\" \"IC_64\" \"128\" \"128\"", {}, 1},
      // The file ends in the middle of a model.
      {"\"Nokia 6230\" " + keys + " \"128\"",
       {"Images Quality not specified for model: \"Nokia 6230\"",
        "Max Image Width not specified for model: \"Nokia 6230\"",
        "Invalid Max Image Width specified for model: \"Nokia 6230\"",
        "Max Image Height not specified for model: \"Nokia 6230\"",
        "Invalid Max Image Height specified for model: \"Nokia 6230\""},
       1},
      {"\" Nokia 6230 \"",
       {"Keys config not specified for model: \"Nokia 6230\"", "Unrecognized token in list file: \"\"",
        "JAR size limit not specified for model: \"Nokia 6230\"",
        "Invalid JAR size limit specified for model: \"Nokia 6230\"",
        "Images Quality not specified for model: \"Nokia 6230\"",
        "Max Image Width not specified for model: \"Nokia 6230\"",
        "Invalid Max Image Width specified for model: \"Nokia 6230\"",
        "Max Image Height not specified for model: \"Nokia 6230\"",
        "Invalid Max Image Height specified for model: \"Nokia 6230\""},
       1},
      // Long and binary tokens are shown shortened to 40 characters, control characters as "?".
      {"\"" + std::string(40, 'A') + "\" " + keys + " \"128\" \"IC_64\" \"128\" \"128\"",
       {"Unrecognized token in list file: \"" + std::string(40, 'A') + "\""},
       1},
      {"\"" + std::string(41, 'A') + "\" " + keys + " \"128\" \"IC_64\" \"128\" \"128\"",
       {"Unrecognized token in list file: \"" + std::string(40, 'A') + "...\""},
       1},
      {"\"Nok\x01\x02ia\t\xFF\x7F\" " + keys + " \"128\" \"IC_64\" \"128\" \"128\"",
       {"Unrecognized token in list file: \"Nok??ia?\xFF?\""},
       1},
      // A quote left open: the token runs to the end of a file of a megabyte.
      {"\"" + std::string(1 << 20, 'Z'),
       {"Unrecognized token in list file: \"" + std::string(40, 'Z') + "...\"",
        "Keys config not specified for model: \"" + std::string(40, 'Z') + "...\"",
        "Unrecognized token in list file: \"\"",
        "JAR size limit not specified for model: \"" + std::string(40, 'Z') + "...\"",
        "Invalid JAR size limit specified for model: \"" + std::string(40, 'Z') + "...\"",
        "Images Quality not specified for model: \"" + std::string(40, 'Z') + "...\"",
        "Max Image Width not specified for model: \"" + std::string(40, 'Z') + "...\"",
        "Invalid Max Image Width specified for model: \"" + std::string(40, 'Z') + "...\"",
        "Max Image Height not specified for model: \"" + std::string(40, 'Z') + "...\"",
        "Invalid Max Image Height specified for model: \"" + std::string(40, 'Z') + "...\""},
       1},
  };
  for (const Case& c : cases) {
    const Parsed p = Parse(c.text);
    EXPECT_EQ(p.messages, c.messages) << c.text.substr(0, 200);
    EXPECT_EQ(p.list.size(), c.entries) << c.text.substr(0, 200);
    for (const std::string& place : p.places)
      EXPECT_TRUE(place.starts_with("Phone list file \"/lists/phones.txt\"")) << place;
  }
}

// Each message names the file and the line of the token it is about; a missing token is
// placed on its model's line. CR LF, LF and CR each end a line.
TEST(ParsePhonesList, ErrorsNameTheFileAndTheLine) {
  const std::string keys = "\"Nokia phones keys config\"";
  const std::string at = "Phone list file \"/lists/phones.txt\", line ";
  struct Case {
    std::string text;
    std::vector<std::string> messages;  // whole
  } cases[] = {
      {"; phones\r\n" + kNokia + "\"Nokia 9999\" " + keys + " \"128\" \"IC_64\" \"128\" \"128\"\r\n",
       {"Unrecognized token in list file: \"Nokia 9999\"\r\n" + at + "3."}},
      {"\n\r\"Nokia 6230\"\r" + keys + "\n\"128\" \"IC_64\"\r\n\r\n\"12\"\n\"128\"",
       {"Invalid Max Image Width specified for model: \"Nokia 6230\"\r\n" + at + "7."}},
      {"\"Nokia\r\n6230\" " + keys + " \"128\"\r\n\"IC_65\"\r\n\"128\"",
       {"Unrecognized token in list file: \"Nokia??6230\"\r\n" + at + "1.",
        "Invalid images quality specified for model: \"Nokia??6230\"\r\n" + at + "3.",
        "Max Image Height not specified for model: \"Nokia??6230\"\r\n" + at + "1.",
        "Invalid Max Image Height specified for model: \"Nokia??6230\"\r\n" + at + "1."}},
      {"; no models\r\n", {"No models found in list file.\r\nPhone list file \"/lists/phones.txt\"."}},
  };
  for (const Case& c : cases) {
    testing::RecordingHost host;
    TPHONESLIST list;
    EXPECT_FALSE(ParsePhonesList(host, kListFile, c.text, list));
    std::vector<std::string> messages;
    for (const auto& m : host.messages) messages.push_back(m.text);
    EXPECT_EQ(messages, c.messages) << c.text;
  }
}

TEST(LoadPhonesList, ReadsTheFileAndReportsAMissingOne) {
  testing_support::TempDir dir;
  const std::string file = dir.File("phones.txt");
  testing_support::WriteFile(file, kNokia + kNokia);
  testing::RecordingHost host;
  TPHONESLIST list;
  EXPECT_TRUE(LoadPhonesList(host, file, list));
  EXPECT_EQ(list.size(), 2u);
  EXPECT_TRUE(host.messages.empty());

  testing::RecordingHost missing;
  TPHONESLIST none;
  EXPECT_FALSE(LoadPhonesList(missing, dir.File("none.txt"), none));
  ASSERT_EQ(missing.messages.size(), 1u);
  EXPECT_EQ(missing.messages[0].text, "Unable to open file with list of phones: \"" + dir.File("none.txt") + "\"");
  EXPECT_EQ(missing.messages[0].caption, "Error");
  EXPECT_EQ(missing.terminateRequests, 0);
  EXPECT_TRUE(none.empty());
}

// Under the English interface and a Russian UTF-8 locale, an unknown Cyrillic model is quoted
// whole, whichever way the list was saved.
TEST(LoadPhonesList, AnUnknownCyrillicModelIsQuotedWhole) {
  testing_support::TempDir dir;
  testing_support::RussianLocale locale(dir.Path());
  QW_REQUIRE_RUSSIAN_LOCALE(locale);
  const int savedCodePage = platform::AnsiCodePage();
  const int savedLanguage = platform::InterfaceLanguage();
  platform::SetAnsiCodePage(1251);  // what ru_RU gives
  platform::SetInterfaceLanguage(1033);
  const std::string rest = "\" \"Nokia phones keys config\" \"128\" \"IC_64\" \"128\" \"128\"\r\n";
  // Мой телефон in UTF-8, and as UTF-16 code units.
  const std::string model = "\xD0\x9C\xD0\xBE\xD0\xB9 \xD1\x82\xD0\xB5\xD0\xBB\xD0\xB5\xD1\x84\xD0\xBE\xD0\xBD";
  std::string utf16 = "\xFF\xFE";
  for (const char16_t u : u"\"\u041C\u043E\u0439 \u0442\u0435\u043B\u0435\u0444\u043E\u043D")
    if (u != 0) utf16 += std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
  for (const char c : rest) utf16 += std::string{c, '\0'};
  struct Case {
    const char* what;
    std::string file;
    const char* line;  // of the model
  };
  const Case cases[] = {
      {"utf-8", kNokia + "\"" + model + rest, "2"},
      {"utf-8 with its mark", "\xEF\xBB\xBF" + kNokia + "\"" + model + rest, "2"},
      {"utf-16", utf16, "1"},
      {"cp1251", kNokia + "\"\xCC\xEE\xE9 \xF2\xE5\xEB\xE5\xF4\xEE\xED" + rest, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = dir.File("phones.txt");
    testing_support::WriteFile(file, c.file);
    testing::RecordingHost host;
    TPHONESLIST list;
    EXPECT_FALSE(LoadPhonesList(host, file, list));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].whole, "Unrecognized token in list file: \"" + model + "\"\r\nPhone list file \"" +
                                          file + "\", line " + c.line + ".");
    EXPECT_EQ(host.messages[0].caption, "Error");
    EXPECT_EQ(list.back().KeysConfig, 8);
    EXPECT_EQ(list.back().JarLimitKB, 128);
  }
  platform::SetAnsiCodePage(savedCodePage);
  platform::SetInterfaceLanguage(savedLanguage);
}

}  // namespace
}  // namespace assembly
