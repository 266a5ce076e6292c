#include "wizard/pagerules.h"

#include "assembly/phones.h"
#include "platform/system/codepage.h"

namespace wizard {

namespace {

bool JsrCore(int core) { return core == 6 || core == 8; }

// Leaving a page: the page to go to instead of the proposal.
int NextFromPhoneModel(const TRoadChoices& c, int proposal) {
  if (!c.ListRow) return proposal;
  return c.Full ? pgBuild : pgInterfaceLanguage;
}
bool LeavePhoneModel(const TRoadChoices& c) { return c.ListRow && !c.Full; }
int NextFromInterfaceLanguage(const TRoadChoices& c, int proposal) { return c.Full ? proposal : pgFonts; }
int NextFromZipSupport(const TRoadChoices& c, int /*proposal*/) { return JsrCore(c.Core) ? pgJSR75Storage : pgFonts; }
int NextFromFonts(const TRoadChoices& c, int proposal) { return c.Full ? pgAdvancedOptions : proposal; }
int NextFromMidletName(const TRoadChoices& c, int /*proposal*/) {
  return c.HtmlBooks && !c.ListRow ? pgImages : pgAdvancedOptions;
}

// Going back from a page.
int PriorFromFonts(const TRoadChoices& c, int /*proposal*/) {
  if (!c.Full) return pgInterfaceLanguage;
  return JsrCore(c.Core) ? pgJSR75Storage : pgZipSupport;
}
int PriorFromAdvancedOptions(const TRoadChoices& c, int proposal) {
  if (c.Full) return pgFonts;
  return !c.HtmlBooks || c.ListRow ? pgMidletName : proposal;
}
int PriorFromFinish(const TRoadChoices& c, int proposal) { return c.ListRow && c.Full ? pgPhoneModel : proposal; }

}  // namespace

const std::array<TPageRow, kPageCount> Pages = {{
    {.Control = "WizardLanguagePage", .Section = "PI_WIZARDLANGUAGEPAGE", .HelpFull = 1, .HelpLite = 1},
    {.Control = "WelcomePage", .HelpFull = 1, .HelpLite = 1},
    {.Control = "FullorLite",
     .Section = "PI_FULLORLITEPAGE",
     .HelpFull = 17,
     .HelpLite = 17,
     .Header = "WizardHeader2"},
    {.Control = "PhoneModelPage",
     .Section = "PI_PHONEMODELPAGE",
     .HelpFull = 3,
     .HelpLite = 10,
     .Header = "WizardHeader3",
     .Next = NextFromPhoneModel,
     .Leave = LeavePhoneModel},
    {.Control = "KeyConfigPage",
     .Section = "PI_KEYCONFIGPAGE",
     .HelpFull = 4,
     .HelpLite = 11,
     .Header = "WizardHeader4"},
    {.Control = "InterfaceLanguagePage",
     .Section = "PI_INTERFACELANGUAGEPAGE",
     .HelpFull = 5,
     .HelpLite = 12,
     .Header = "WizardHeader5",
     .Next = NextFromInterfaceLanguage},
    {.Control = "ZipsupportPage",
     .Section = "PI_ZIPSUPPORTPAGE",
     .HelpFull = 6,
     .Header = "WizardHeader6",
     .Next = NextFromZipSupport},
    {.Control = "JSR75StoragePage", .Section = "PI_JSR75STORAGEPAGE", .HelpFull = 20, .Header = "WizardHeader7"},
    {.Control = "FontsPage",
     .Section = "PI_FONTSPAGE",
     .HelpFull = 7,
     .HelpLite = 15,
     .Header = "WizardHeader8",
     .NeedsArchive = true,
     .Next = NextFromFonts,
     .Prior = PriorFromFonts},
    {.Control = "EmbedPage", .HelpFull = 1, .HelpLite = 13, .Header = "WizardHeader9", .NeedsArchive = true},
    {.Control = "MidletNamePage",
     .Section = "PI_MIDLETNAMEPAGE",
     .HelpFull = 21,
     .HelpLite = 21,
     .Header = "WizardHeader10",
     .NeedsArchive = true,
     .Next = NextFromMidletName},
    {.Control = "ImagesConversionOptionsPage",
     .Section = "PI_IMAGESPAGE",
     .HelpFull = 1,
     .HelpLite = 14,
     .Header = "WizardHeader11",
     .NeedsArchive = true},
    {.Control = "AdvancedOptionsPage",
     .Section = "PI_ADVANCEDOPTIONSPAGE",
     .HelpFull = 8,
     .HelpLite = 16,
     .Header = "WizardHeader12",
     .NeedsArchive = true,
     .Prior = PriorFromAdvancedOptions},
    {.Control = "BuildPage", .HelpFull = 1, .Header = "WizardHeader13", .NeedsArchive = true},
    {.Control = "FinishPage",
     .Section = "PI_FINISHPAGE",
     .HelpFull = 1,
     .HelpLite = 1,
     .Header = "WizardHeader14",
     .NeedsArchive = true,
     .Prior = PriorFromFinish},
}};

const TPageRow& PageRow(int page) {
  static const TPageRow kNoPage;
  return page >= 0 && page < kPageCount ? Pages[static_cast<size_t>(page)] : kNoPage;
}

int NextPage(int current, int proposal, const TRoadChoices& c, bool* resetListChoices) {
  const TPageRow& row = PageRow(current);
  if (resetListChoices != nullptr) *resetListChoices = row.Leave != nullptr && row.Leave(c);
  return row.Next != nullptr ? row.Next(c, proposal) : proposal;
}

int PriorPage(int current, int proposal, const TRoadChoices& c) {
  const TPageRow& row = PageRow(current);
  return row.Prior != nullptr ? row.Prior(c, proposal) : proposal;
}

bool IsHtmlBooks(const std::vector<std::string>& files) {
  std::string text;
  for (const std::string& f : files) text += f + "\r\n";
  return platform::UpperCase(text).find(".HTM") != std::string::npos;
}

bool IsValidMidletName(std::string_view text) {
  if (text.empty() || text.size() > 14) return false;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    bool ok = c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!ok) return false;
  }
  return true;
}

bool IsValidBookTitle(std::string_view text) { return !text.empty() && platform::Utf8ToUtf16(text).size() <= 16; }

int PageHelpContext(int page, bool full) {
  const TPageRow& row = PageRow(page);
  return full ? row.HelpFull : row.HelpLite;
}

bool ZipSupportAllowed(bool listRow, bool full, int jarLimitKb) { return (listRow && full) || jarLimitKb > 98; }

int DefaultJarLimitKB(int row) {
  if (row < 0 || row >= assembly::kPhoneModelCount) return 64;
  int kb = assembly::PhoneTable[static_cast<size_t>(row)].JarLimitKB;
  return kb != 0 ? kb : 64;
}

int FinalNoteHelpContext(int kind) { return 49 + kind; }

}  // namespace wizard
