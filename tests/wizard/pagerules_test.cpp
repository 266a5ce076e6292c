#include "wizard/pagerules.h"

#include "localisation/escape.h"

#include <gtest/gtest.h>

#include <vector>

using namespace wizard;

namespace {

// Follows NextPage from the first page to the build page (the manager proposes the next page
// of the notebook).
std::vector<int> ForwardRoad(const TRoadChoices& c) {
  std::vector<int> road{pgWizardLanguage};
  while (road.back() != pgBuild && road.size() < 20) road.push_back(NextPage(road.back(), road.back() + 1, c));
  road.push_back(pgFinish);
  return road;
}

std::vector<int> BackwardRoad(const TRoadChoices& c, int from) {
  std::vector<int> road{from};
  while (road.back() != pgWizardLanguage && road.size() < 20)
    road.push_back(PriorPage(road.back(), road.back() - 1, c));
  return road;
}

}  // namespace

TEST(PageOrder, ForwardRoads) {
  struct Case {
    const char* what;
    TRoadChoices c;
    std::vector<int> road;
  } cases[] = {
      {"full, ordinary model",
       {true, false, 3, false},
       {pgWizardLanguage, pgWelcome, pgFullOrLite, pgPhoneModel, pgKeyConfig, pgInterfaceLanguage, pgZipSupport,
        pgFonts, pgAdvancedOptions, pgBuild, pgFinish}},
      {"full, JSR-75 core 8",
       {true, false, 8, false},
       {pgWizardLanguage, pgWelcome, pgFullOrLite, pgPhoneModel, pgKeyConfig, pgInterfaceLanguage, pgZipSupport,
        pgJSR75Storage, pgFonts, pgAdvancedOptions, pgBuild, pgFinish}},
      {"full, core 6",
       {true, false, 6, false},
       {pgWizardLanguage, pgWelcome, pgFullOrLite, pgPhoneModel, pgKeyConfig, pgInterfaceLanguage, pgZipSupport,
        pgJSR75Storage, pgFonts, pgAdvancedOptions, pgBuild, pgFinish}},
      {"full, all versions",
       {true, true, 0, false},
       {pgWizardLanguage, pgWelcome, pgFullOrLite, pgPhoneModel, pgBuild, pgFinish}},
      {"lite, text books",
       {false, false, 3, false},
       {pgWizardLanguage, pgWelcome, pgFullOrLite, pgPhoneModel, pgKeyConfig, pgInterfaceLanguage, pgFonts, pgEmbed,
        pgMidletName, pgAdvancedOptions, pgBuild, pgFinish}},
      {"lite, HTML books",
       {false, false, 3, true},
       {pgWizardLanguage, pgWelcome, pgFullOrLite, pgPhoneModel, pgKeyConfig, pgInterfaceLanguage, pgFonts, pgEmbed,
        pgMidletName, pgImages, pgAdvancedOptions, pgBuild, pgFinish}},
      {"lite, phone list with HTML books",
       {false, true, 0, true},
       {pgWizardLanguage, pgWelcome, pgFullOrLite, pgPhoneModel, pgInterfaceLanguage, pgFonts, pgEmbed, pgMidletName,
        pgAdvancedOptions, pgBuild, pgFinish}},
  };
  for (const Case& k : cases) EXPECT_EQ(ForwardRoad(k.c), k.road) << k.what;
}

TEST(PageOrder, BackwardRoads) {
  struct Case {
    const char* what;
    TRoadChoices c;
    int from;
    std::vector<int> road;
  } cases[] = {
      {"full, ordinary model",
       {true, false, 3, false},
       pgAdvancedOptions,
       {pgAdvancedOptions, pgFonts, pgZipSupport, pgInterfaceLanguage, pgKeyConfig, pgPhoneModel, pgFullOrLite,
        pgWelcome, pgWizardLanguage}},
      {"full, core 6",
       {true, false, 6, false},
       pgAdvancedOptions,
       {pgAdvancedOptions, pgFonts, pgJSR75Storage, pgZipSupport, pgInterfaceLanguage, pgKeyConfig, pgPhoneModel,
        pgFullOrLite, pgWelcome, pgWizardLanguage}},
      {"full, all versions from the finish page",
       {true, true, 0, false},
       pgFinish,
       {pgFinish, pgPhoneModel, pgFullOrLite, pgWelcome, pgWizardLanguage}},
      {"lite, text books",
       {false, false, 3, false},
       pgAdvancedOptions,
       {pgAdvancedOptions, pgMidletName, pgEmbed, pgFonts, pgInterfaceLanguage, pgKeyConfig, pgPhoneModel, pgFullOrLite,
        pgWelcome, pgWizardLanguage}},
      {"lite, HTML books",
       {false, false, 3, true},
       pgAdvancedOptions,
       {pgAdvancedOptions, pgImages, pgMidletName, pgEmbed, pgFonts, pgInterfaceLanguage, pgKeyConfig, pgPhoneModel,
        pgFullOrLite, pgWelcome, pgWizardLanguage}},
      // Back from the interface language page shows the key layout page even on the phone-list
      // road.
      {"lite, phone list",
       {false, true, 0, true},
       pgAdvancedOptions,
       {pgAdvancedOptions, pgMidletName, pgEmbed, pgFonts, pgInterfaceLanguage, pgKeyConfig, pgPhoneModel, pgFullOrLite,
        pgWelcome, pgWizardLanguage}},
  };
  for (const Case& k : cases) EXPECT_EQ(BackwardRoad(k.c, k.from), k.road) << k.what;
}

TEST(PageOrder, EndsAndTheListRowReset) {
  TRoadChoices full;
  EXPECT_EQ(PriorPage(pgWizardLanguage, -1, full), -1);
  EXPECT_EQ(NextPage(pgFinish, -1, full), -1);
  bool reset = true;
  EXPECT_EQ(NextPage(pgPhoneModel, pgKeyConfig, full, &reset), pgKeyConfig);
  EXPECT_FALSE(reset);
  TRoadChoices list{false, true, 0, false};
  EXPECT_EQ(NextPage(pgPhoneModel, pgKeyConfig, list, &reset), pgInterfaceLanguage);
  EXPECT_TRUE(reset);
  TRoadChoices all{true, true, 0, false};
  EXPECT_EQ(NextPage(pgPhoneModel, pgKeyConfig, all, &reset), pgBuild);
  EXPECT_FALSE(reset);
}

namespace {

// The wizard's roads as the page order table writes them, for every choice: the pages shown
// going forward from the first page.
std::vector<int> RoadOfTheOrderTable(const TRoadChoices& c) {
  const bool jsr = c.Core == 6 || c.Core == 8;
  if (c.Full && c.ListRow) return {pgWizardLanguage, pgWelcome, pgFullOrLite, pgPhoneModel, pgBuild, pgFinish};
  if (c.Full) {
    std::vector<int> road{pgWizardLanguage, pgWelcome,           pgFullOrLite, pgPhoneModel,
                          pgKeyConfig,      pgInterfaceLanguage, pgZipSupport};
    if (jsr) road.push_back(pgJSR75Storage);
    road.insert(road.end(), {pgFonts, pgAdvancedOptions, pgBuild, pgFinish});
    return road;
  }
  if (c.ListRow)
    return {pgWizardLanguage, pgWelcome,         pgFullOrLite, pgPhoneModel, pgInterfaceLanguage, pgFonts, pgEmbed,
            pgMidletName,     pgAdvancedOptions, pgBuild,      pgFinish};
  std::vector<int> road{pgWizardLanguage,    pgWelcome, pgFullOrLite, pgPhoneModel, pgKeyConfig,
                        pgInterfaceLanguage, pgFonts,   pgEmbed,      pgMidletName};
  if (c.HtmlBooks) road.push_back(pgImages);
  road.insert(road.end(), {pgAdvancedOptions, pgBuild, pgFinish});
  return road;
}

// Going back: the forward road mirrored from the page before the build (the build page moves
// on by itself and the finish page has no Back button), except that back from the interface
// language page always shows the key layout page; the all-versions road goes back from the
// finish page.
std::vector<int> BackRoadOfTheOrderTable(const TRoadChoices& c) {
  if (c.Full && c.ListRow) return {pgFinish, pgPhoneModel, pgFullOrLite, pgWelcome, pgWizardLanguage};
  std::vector<int> back;
  for (int page : RoadOfTheOrderTable(c)) {
    if (page == pgBuild || page == pgFinish) continue;
    if (page == pgInterfaceLanguage && back.back() != pgKeyConfig) back.push_back(pgKeyConfig);
    back.push_back(page);
  }
  return {back.rbegin(), back.rend()};
}

// Walks the rows of the page table as the page manager does: it proposes the neighbouring
// page (none past either end) and the row of the page being left corrects the proposal.
std::vector<int> RoadOfTheRows(const TRoadChoices& c, int from, int step, int last) {
  std::vector<int> road{from};
  while (road.back() != last && road.back() != -1 && road.size() <= Pages.size()) {
    const TPageRow& row = Pages.at(static_cast<size_t>(road.back()));
    const int neighbour = road.back() + step;
    const int proposal = neighbour >= 0 && neighbour < kPageCount ? neighbour : -1;
    const int page =
        step > 0 ? (row.Next ? row.Next(c, proposal) : proposal) : (row.Prior ? row.Prior(c, proposal) : proposal);
    road.push_back(page);
  }
  return road;
}

}  // namespace

TEST(PageTable, EveryRoadFollowsFromTheRows) {
  for (bool full : {true, false})
    for (bool listRow : {false, true})
      for (int core : {0, 3, 6, 8})
        for (bool html : {false, true}) {
          const TRoadChoices c{full, listRow, core, html};
          const std::string what = std::string(full ? "full" : "lite") + (listRow ? ", list row" : "") + ", core " +
                                   std::to_string(core) + (html ? ", HTML books" : "");
          // Forward to the build page, whose build moves on to the finish page.
          std::vector<int> forward = RoadOfTheRows(c, pgWizardLanguage, 1, pgBuild);
          forward.push_back(pgFinish);
          EXPECT_EQ(forward, RoadOfTheOrderTable(c)) << what;
          const int backFrom = full && listRow ? pgFinish : pgAdvancedOptions;
          EXPECT_EQ(RoadOfTheRows(c, backFrom, -1, pgWizardLanguage), BackRoadOfTheOrderTable(c)) << what;
          // Only leaving the phone model page for a phone list resets the list's choices.
          for (size_t page = 0; page < Pages.size(); ++page) {
            const TPageRow& row = Pages[page];
            EXPECT_EQ(row.Leave != nullptr && row.Leave(c),
                      row.Control == PageRow(pgPhoneModel).Control && listRow && !full)
                << what << ", page " << row.Control;
          }
        }
  // No page before the first, none after the last.
  EXPECT_EQ(RoadOfTheRows(TRoadChoices{}, pgWizardLanguage, -1, -1), (std::vector<int>{pgWizardLanguage, -1}));
  EXPECT_EQ(RoadOfTheRows(TRoadChoices{}, pgFinish, 1, -1), (std::vector<int>{pgFinish, -1}));
}

TEST(PageTable, RowsNameTheNotebookPagesAndTheirSections) {
  const struct {
    int page;
    const char* control;
    const char* section;
    bool needsArchive;
  } rows[] = {
      {pgWizardLanguage, "WizardLanguagePage", "PI_WIZARDLANGUAGEPAGE", false},
      {pgWelcome, "WelcomePage", "", false},
      {pgFullOrLite, "FullorLite", "PI_FULLORLITEPAGE", false},
      {pgPhoneModel, "PhoneModelPage", "PI_PHONEMODELPAGE", false},
      {pgKeyConfig, "KeyConfigPage", "PI_KEYCONFIGPAGE", false},
      {pgInterfaceLanguage, "InterfaceLanguagePage", "PI_INTERFACELANGUAGEPAGE", false},
      {pgZipSupport, "ZipsupportPage", "PI_ZIPSUPPORTPAGE", false},
      {pgJSR75Storage, "JSR75StoragePage", "PI_JSR75STORAGEPAGE", false},
      {pgFonts, "FontsPage", "PI_FONTSPAGE", true},
      {pgEmbed, "EmbedPage", "", true},
      {pgMidletName, "MidletNamePage", "PI_MIDLETNAMEPAGE", true},
      {pgImages, "ImagesConversionOptionsPage", "PI_IMAGESPAGE", true},
      {pgAdvancedOptions, "AdvancedOptionsPage", "PI_ADVANCEDOPTIONSPAGE", true},
      {pgBuild, "BuildPage", "", true},
      {pgFinish, "FinishPage", "PI_FINISHPAGE", true},
  };
  for (const auto& r : rows) {
    const TPageRow& row = PageRow(r.page);
    EXPECT_STREQ(row.Control, r.control);
    EXPECT_STREQ(row.Section, r.section) << row.Control;
    EXPECT_EQ(row.NeedsArchive, r.needsArchive) << row.Control;
  }
  EXPECT_STREQ(PageRow(kPageCount).Control, "");
  EXPECT_STREQ(PageRow(-1).Control, "");
  EXPECT_FALSE(PageRow(-1).NeedsArchive);
}

TEST(PageOrder, HtmlBooks) {
  EXPECT_FALSE(IsHtmlBooks({}));
  EXPECT_FALSE(IsHtmlBooks({"/b/War and Peace.txt"}));
  EXPECT_TRUE(IsHtmlBooks({"/b/a.txt", "/b/c.HTML"}));
  EXPECT_TRUE(IsHtmlBooks({"/b/story.html.txt"}));
  EXPECT_TRUE(IsHtmlBooks({"/site.htm/a.txt"}));
  EXPECT_TRUE(IsHtmlBooks({"/b/x.Htm"}));
}

TEST(Checks, MidletName) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"My Book 2", true}, {"A", true},        {"abcdefghijklmn", true}, {"abcdefghijklmno", false},
      {"", false},         {"my_book", false}, {"my-book", false},       {"\xCA\xED\xE8\xE3\xE0", false},
      {"   ", true},  // blanks alone pass the check; the page logic trims them first
      {"caf\xE9", false},
  };
  for (const Case& k : cases) EXPECT_EQ(IsValidMidletName(k.text), k.valid) << k.text;
  EXPECT_FALSE(IsValidMidletName(localisation::TrimBlanks("   ")));
  EXPECT_EQ(localisation::TrimBlanks("  My Book  "), "My Book");
  EXPECT_EQ(localisation::TrimBlanks("\t x \r\n"), "x");
}

// Titles are UTF-8 in any script; the length counts UTF-16 code units, as the edit does.
TEST(Checks, BookTitle) {
  const std::string zhe = "\xD0\xB6";  // ж: two bytes, one unit
  std::string sixteen, seventeen;
  for (int i = 0; i < 16; ++i) sixteen += zhe;
  seventeen = sixteen + zhe;
  struct Case {
    std::string text;
    bool valid;
  };
  const Case cases[] = {
      {"War and Peace!", true},
      {"\xD0\x92\xD0\xBE\xD0\xB9\xD0\xBD\xD0\xB0 \xD0\xB8 \xD0\xBC\xD0\xB8\xD1\x80", true},  // Война и мир
      {"1234567890123456", true},
      {"12345678901234567", false},
      {sixteen, true},  // 32 bytes
      {seventeen, false},
      {"12345678901234\xF0\x9F\x93\x96", true},    // 14 units and an emoji of two
      {"123456789012345\xF0\x9F\x93\x96", false},  // 17 units
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidBookTitle(c.text), c.valid) << c.text;
}

TEST(Checks, HelpContextsAndSmallTables) {
  EXPECT_EQ(PageHelpContext(pgPhoneModel, true), 3);
  EXPECT_EQ(PageHelpContext(pgPhoneModel, false), 10);
  EXPECT_EQ(PageHelpContext(pgJSR75Storage, true), 20);
  EXPECT_EQ(PageHelpContext(pgZipSupport, false), 0);
  EXPECT_EQ(PageHelpContext(pgMidletName, false), 21);
  EXPECT_EQ(PageHelpContext(kPageCount, true), 0);

  EXPECT_FALSE(ZipSupportAllowed(false, true, 98));
  EXPECT_TRUE(ZipSupportAllowed(false, true, 99));
  EXPECT_TRUE(ZipSupportAllowed(true, true, 64));
  EXPECT_FALSE(ZipSupportAllowed(true, false, 64));

  EXPECT_EQ(DefaultJarLimitKB(0), 64);  // the generic phone gives no limit
  EXPECT_EQ(DefaultJarLimitKB(506), 16384);
  EXPECT_EQ(FinalNoteHelpContext(1), 50);
  EXPECT_EQ(FinalNoteHelpContext(7), 56);
  EXPECT_STREQ(PageRow(pgImages).Section, "PI_IMAGESPAGE");
  EXPECT_STREQ(PageRow(pgWelcome).Section, "");
}
