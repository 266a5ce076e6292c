// The wizard's pages as one table (each page's notebook page, settings section, help contexts,
// header, whether it needs the resource archive, and the rules for leaving it) and the rules
// that do not need the window: which page follows or precedes another, the midlet name and
// book title checks and the small tables of the main window. What a page does when it is
// entered is its page class (wizardpage.h), which the window makes for the page's row. A new
// page is a name below, a row of the table at the same place, a notebook page in the window
// description and, when it does something, its class.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wizard {

// The pages by name, in notebook order: the value of a name is its page index and the place
// of its row in the table.
enum : int {
  pgWizardLanguage,
  pgWelcome,
  pgFullOrLite,
  pgPhoneModel,
  pgKeyConfig,
  pgInterfaceLanguage,
  pgZipSupport,
  pgJSR75Storage,
  pgFonts,
  pgEmbed,
  pgMidletName,
  pgImages,
  pgAdvancedOptions,
  pgBuild,
  pgFinish,
  kPageCount
};

// What the page order depends on.
struct TRoadChoices {
  bool Full = true;        // rbFullVersion checked (else lite or tiny)
  bool ListRow = false;    // the last phone model row is selected
  int Core = 0;            // core of the selected row
  bool HtmlBooks = false;  // some book file name holds ".HTM"
};

// One wizard page: everything the page manager, the settings and the help links know of it.
// Next and Prior correct the page manager's proposal when the page is left (nullptr: the
// proposal stays); Leave names the choices leaving forward resets (key layout 0 and the
// English Central Europe interface language).
struct TPageRow {
  const char* Control = "";      // notebook page name
  const char* Section = "";      // settings-file section ("": the page stores nothing)
  int HelpFull = 0;              // help context for the full edition
  int HelpLite = 0;              // help context for lite and tiny
  const char* Header = nullptr;  // the page's header with its title and comment
  bool NeedsArchive = false;     // without the resource archive the wizard goes back
  int (*Next)(const TRoadChoices& c, int proposal) = nullptr;
  int (*Prior)(const TRoadChoices& c, int proposal) = nullptr;
  bool (*Leave)(const TRoadChoices& c) = nullptr;
};

// Every page, in notebook order (row i is page i).
extern const std::array<TPageRow, kPageCount> Pages;

// The row of a page; an empty row for a number that is no page.
const TPageRow& PageRow(int page);

// The page after `current`; `proposal` is the page manager's proposal (-1: none). Sets
// *resetListChoices when the phone-list road asks for key layout 0 and the English Central
// Europe interface language.
int NextPage(int current, int proposal, const TRoadChoices& c, bool* resetListChoices = nullptr);
int PriorPage(int current, int proposal, const TRoadChoices& c);

// The book file names, joined and upper-cased, contain ".HTM".
bool IsHtmlBooks(const std::vector<std::string>& files);

// 1..14 characters, each a blank, a digit or a Latin letter.
bool IsValidMidletName(std::string_view text);
// 1..16 characters of any kind (a UTF-8 text of 1..16 UTF-16 code units).
bool IsValidBookTitle(std::string_view text);

// The help context of a page for the full edition or for lite and tiny (0 for no page).
int PageHelpContext(int page, bool full);

// ZIP support may be chosen: the all-versions batch, or a JAR limit above 98 KB.
bool ZipSupportAllowed(bool listRow, bool full, int jarLimitKb);
// The JAR limit a phone row puts into the spin edit (64 where the row gives none).
int DefaultJarLimitKB(int row);

// Language identifiers of the wizard-language buttons RadioButton4, RadioButton5,
// RadioButton2, RadioButton3, RadioButton1.
constexpr uint16_t kLangEnglish = 1033, kLangRussian = 1049, kLangSlovak = 1051, kLangUkrainian = 1058,
                   kLangPolish = 1045;

// Help context of the finish page's note for file-system kind k (1..7): 49 + k.
int FinalNoteHelpContext(int kind);

// The default vendor of the midlets (edVendor when the settings file has none).
inline constexpr const char* kDefaultVendor = "Quirewright";

}  // namespace wizard
