// The built-in tables hold every named text that the programs ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "localisation/constants.h"

namespace localisation {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(std::span<const TBuiltInText> texts) {
  std::set<std::string> names;
  for (const TBuiltInText& t : texts) {
    std::string upper(t.Name);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    names.insert(upper);
  }
  return names;
}

// The names asked for in a source text: every string literal that is an identifier and stands
// directly in the arguments of TextByName, of its wrappers named Text (Text("Name"),
// Text(ctx, "Name")), of Compose (a named text with parts), of ShowNamedMessage (a named text
// and a named title) or of an error raised with a named text (EBuildError("Name", {parts})).
// Literals nested deeper (the parts) are not names.
std::vector<std::string> AskedNames(const std::string& source) {
  auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  auto isName = [&](const std::string& s) {
    return !s.empty() && !std::isdigit(static_cast<unsigned char>(s[0])) && std::all_of(s.begin(), s.end(), isWord);
  };
  // The end of the literal that starts at `open` (a quote), escapes skipped.
  auto literalEnd = [&](size_t open) {
    size_t i = open + 1;
    while (i < source.size() && source[i] != source[open]) i += source[i] == '\\' ? 2 : 1;
    return std::min(i, source.size());
  };
  static const std::set<std::string> kAsking = {"Text",        "TextByName",    "Compose",    "ShowNamedMessage",
                                                "EBuildError", "EMessageError", "EImageError"};
  std::vector<std::string> names;
  for (size_t pos = 0; pos < source.size();) {
    if (!isWord(source[pos]) || (pos > 0 && isWord(source[pos - 1]))) {
      pos = source[pos] == '"' || source[pos] == '\'' ? literalEnd(pos) + 1 : pos + 1;
      continue;
    }
    size_t end = pos;
    while (end < source.size() && isWord(source[end])) ++end;
    const std::string word = source.substr(pos, end - pos);
    pos = end;
    while (end < source.size() && std::isspace(static_cast<unsigned char>(source[end]))) ++end;
    if (!kAsking.contains(word) || end >= source.size() || source[end] != '(') continue;
    int depth = 0;
    for (size_t i = end; i < source.size(); ++i) {
      const char c = source[i];
      if (c == '(' || c == '{' || c == '[') ++depth;
      else if (c == ')' || c == '}' || c == ']') --depth;
      else if (c == '"' || c == '\'') {
        const size_t close = literalEnd(i);
        const std::string literal = source.substr(i + 1, close - i - 1);
        if (c == '"' && depth == 1 && isName(literal)) names.push_back(literal);
        i = close;
      }
      if (depth == 0) break;
    }
  }
  return names;
}

bool Holds(const std::set<std::string>& names, std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return names.count(name) != 0;
}

TEST(BuiltInTexts, EveryNameAskedForInTheSourcesIsInTheProgramsTable) {
  const std::set<std::string> quirewright = Names(QuirewrightTexts());
  const std::set<std::string> glyphkiln = Names(GlyphkilnTexts());
  int calls = 0;
  for (const char* folder : {"platform", "localisation", "assembly", "controls", "wizard", "fontcreator"}) {
    fs::path root = fs::path(QW_SOURCE_DIR) / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // The font creator's code reads Glyphkiln's table, the builder's (and the localisation's
      // examples) Quirewright's; the code both programs share (the platform, the controls)
      // reads either.
      const std::string f = folder;
      const bool builder = f != "platform" && f != "controls" && f != "fontcreator";
      const bool fontCreator = f == "fontcreator";
      for (const std::string& name : AskedNames(source)) {
        ++calls;
        if (!fontCreator) {
          EXPECT_TRUE(Holds(quirewright, name)) << name << " asked for in " << entry.path().string();
        }
        if (!builder) {
          EXPECT_TRUE(Holds(glyphkiln, name)) << name << " asked for in " << entry.path().string();
        }
      }
    }
  }
  EXPECT_GT(calls, 0);
}

// Every way the programs ask for a text is seen, so a misspelt name fails the check above.
TEST(BuiltInTexts, TheSourceCheckSeesEveryWayANameIsAskedFor) {
  const std::set<std::string> quirewright = Names(QuirewrightTexts());
  struct Case {
    const char* source;
    std::vector<std::string> names;
  } cases[] = {
      {"LangManager().TextByName(\"GeneratingMidlet\");", {"GeneratingMidlet"}},
      {"ctx.Texts.TextByName(\n    \"GeneratingMidlet\")", {"GeneratingMidlet"}},
      {"SetCaption(Text(\"GeneratingMidlet\"));", {"GeneratingMidlet"}},
      {"TForm1::Text(\"GeneratingMidlet\") + \" \"", {"GeneratingMidlet"}},
      {"host.Error(Text(ctx, \"GeneratingMidlet\"));", {"GeneratingMidlet"}},
      {"texts.Compose(\"CannotWriteFle\", {TMessage(\"Plain\", cp), TMessage().Path(p)})", {"CannotWriteFle"}},
      {"host.ShowNamedMessage(\"UnableToLoadImag\", {TMessage().Path(path)}, \"ErrorTitel\", icon);",
       {"UnableToLoadImag", "ErrorTitel"}},
      {"Compose(\n  \"UnableToOpenFolda\",\n  {TMessage(\")\", cp)})", {"UnableToOpenFolda"}},
      {"throw EBuildError(\"UnableToOpenFyle\", {TMessage().Path(p)});", {"UnableToOpenFyle"}},
      {"throw EBuildError(\"The archive has no entry \" + name);", {}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> names = AskedNames(c.source);
    EXPECT_EQ(names, c.names) << c.source;
    for (const std::string& name : names)
      EXPECT_FALSE(Holds(quirewright, name)) << "a misspelt name would pass: " << c.source;
  }
  EXPECT_TRUE(AskedNames("Text(name); SetText(\"x\"); TextWidth(\"y\"); Texts(\"z\"); Text(\"a b\")").empty());
}

TEST(BuiltInTexts, NamesThatTheBuilderComposesAreInItsTable) {
  const std::set<std::string> quirewright = Names(QuirewrightTexts());
  std::vector<std::string> names = {
      // core descriptions, cores 0..9
      "SiemensCoreDesc", "SiemensMIDP20CoreDesc", "NokiaCoreDesc", "MIDP10CoreDesc", "MIDP10BacklightCoreDesc",
      "MotorolaMIDP10CoreDesc", "MOTOC650CoreDesc", "MIDP20CoreDesc", "MIDP20JSR75CoreDesc", "SX1CoreDesc",
      // key layout descriptions, layouts 0..13
      "MIDP10KeysConfigDesc", "MIDP20KeysConfigDesc", "JOYONLYKeysConfigDesc", "AlcatelKeysConfigDesc",
      "LGKeysConfigDesc", "Motorola1KeysConfigDesc", "Motorola2KeysConfigDesc", "NokiaKeysConfigDesc",
      "SamsungKeysConfigDesc", "SiemensKeysConfigDesc", "SiemensSX1KeysConfigDesc", "SonyErricssonKeysConfigDesc",
      "CustomKeysConfigDesc"};
  // file-system notes of the finish page: stem + "_1" and stem + "_2"
  for (const char* stem :
       {"FSSIEMENS45", "FSSIEMENS55", "FSSIEMENS65", "FSSIEMENSS75", "FSJSR75", "FSMOTO", "FSMOTOJSR75"}) {
    names.push_back(std::string(stem) + "_1");
    names.push_back(std::string(stem) + "_2");
  }
  // why a font file cannot be used (assembly::CheckFontBytes)
  for (const char* fault : {"FontNotAFontFile", "FontFileTooLarge", "FontFileTooShort", "FontLengthOutOfRange",
                            "FontSheetLengthMismatch", "FontTypeUnknown", "FontNegativeSheetDamaged"})
    names.push_back(fault);
  for (const std::string& name : names) EXPECT_TRUE(Holds(quirewright, name)) << name;
}

// The font creator's colour boxes name their colours by "Color" and the English name.
TEST(BuiltInTexts, NamesThatTheFontCreatorComposesAreInItsTable) {
  const std::set<std::string> glyphkiln = Names(GlyphkilnTexts());
  for (const char* name :
       {"ColorCustom",  "ColorBlack", "ColorMaroon",    "ColorGreen",  "ColorOlive", "ColorNavy",
        "ColorPurple",  "ColorTeal",  "ColorGray",      "ColorSilver", "ColorRed",   "ColorLime",
        "ColorYellow",  "ColorBlue",  "ColorFuchsia",   "ColorAqua",   "ColorWhite", "ColorMoneyGreen",
        "ColorSkyBlue", "ColorCream", "ColorMediumGray"})
    EXPECT_TRUE(Holds(glyphkiln, name)) << name;
}

}  // namespace
}  // namespace localisation
