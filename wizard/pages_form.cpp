// The window's page objects, one per row of the page table, and the binding of the window
// description's events to their handlers: the window's own and the pages'.
#include "wizard/mainform.h"

#include "assembly/phones.h"

#include <type_traits>

using namespace platform;

namespace wizard {

namespace {

// A handler of the description that runs a method of the page object of `page`, with the
// event's sender when the method takes one. The pages are made after the events are bound,
// so the page is looked up when the event comes.
template <class P, class... A>
std::function<void(TObject*)> ToPage(TForm1* form, int page, void (P::*method)(A...)) {
  return [form, page, method](TObject* sender) {
    P& object = form->Page<P>(page);
    if constexpr (sizeof...(A) == 0) {
      (object.*method)();
    } else {
      (object.*method)(sender);
    }
  };
}

}  // namespace

// The event handlers, bound by the names the description gives them.
void TForm1::DeclareHandlers(TBinder& b) {
#define QW_HANDLER(name) b.Handler(#name, this, &TForm1::name)
  QW_HANDLER(FormCreate);
  QW_HANDLER(FormShow);
  QW_HANDLER(FormDestroy);
  QW_HANDLER(CancelBtnClick);
  QW_HANDLER(lcMainLanguageChanged);
  QW_HANDLER(btnRestartClick);
#undef QW_HANDLER
  b.Handler("PageManager1GetNextPage", this, &TForm1::ChooseNextPage);
  b.Handler("PageManager1GetPriorPage", this, &TForm1::ChoosePriorPage);
  b.Handler("PageManager1PageChanged", this, &TForm1::EnterShownPage);
  b.Handler("BitBtn5Click", this, &TForm1::ShowPageHelp);
  for (const char* name : {"cbHideAdvancedOptionsClick", "cbBacklightControlMethodClick", "cbCustomHelpFileClick"})
    b.HandlerValue(name, std::function<void(TObject*)>([this](TObject*) { UpdateControls(); }));
  // Handlers that serve several components, each by the name the description gives it.
  for (int i : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
    b.Handler("UrlLabel" + std::to_string(i) + "Click", this, &TForm1::ShowLabelBalloon);
  // The pages' handlers.
  const struct {
    const char* Event;
    std::function<void(TObject*)> Handler;
  } pageHandlers[] = {
      {"cbPhoneModelChange", ToPage(this, pgPhoneModel, &TPhoneModelPage::ChangeModel)},
      {"cbKeysConfigChange", ToPage(this, pgKeyConfig, &TKeyConfigPage::ChangeLayout)},
      {"UrlLabel22Click", ToPage(this, pgJSR75Storage, &TStoragePage::ShowHelp)},
      {"cbFont1Change", ToPage(this, pgFonts, &TFontsPage::ChangeSlot)},
      {"cbNegative1Click", ToPage(this, pgFonts, &TFontsPage::ChangeNegative)},
      {"BitBtn1Click", ToPage(this, pgFonts, &TFontsPage::ShowPresetMenu)},
      {"Nofonts1Click", ToPage(this, pgFonts, &TFontsPage::ClearFaceSlots)},
      {"BitBtn4Click", ToPage(this, pgEmbed, &TBookFilesPage::AddFiles)},
      {"BitBtn2Click", ToPage(this, pgEmbed, &TBookFilesPage::RemoveFile)},
      {"BitBtn3Click", ToPage(this, pgEmbed, &TBookFilesPage::ClearFiles)},
      {"SpeedButton1Click", ToPage(this, pgEmbed, &TBookFilesPage::MoveUp)},
      {"SpeedButton2Click", ToPage(this, pgEmbed, &TBookFilesPage::MoveDown)},
      {"rbHideAdvancedOptionsClick", ToPage(this, pgAdvancedOptions, &TAdvancedOptionsPage::PutBackDefaults)},
      {"btnCustomHelpFileClick", ToPage(this, pgAdvancedOptions, &TAdvancedOptionsPage::ChooseHelpFile)},
      {"ulFinalNoteClick", ToPage(this, pgFinish, &TFinishPage::ShowNoteHelp)},
  };
  for (const auto& h : pageHandlers) b.HandlerValue(h.Event, h.Handler);
  for (const char* name : {"BlackandWhitefontspack1Click", "Bluefonstpack1Click", "Yellowfontspacks1Click",
                           "ClearTypeFontsPack1Click", "Anitaliazedfontspack1Click"})
    b.HandlerValue(name, ToPage(this, pgFonts, &TFontsPage::ApplyPack));
}

namespace {

using TPages = std::array<std::unique_ptr<TWizardPage>, kPageCount>;

// The pages of the road to the fonts page.
void MakeChoicePages(TForm1Parts& p, const TPageWindow& window, TWelcomePage::TWindow welcome, TPages& pages) {
  auto& fonts = PageAs<TFontsPage>(pages, pgFonts);
  pages[pgWizardLanguage] = std::make_unique<TWizardLanguagePage>();
  pages[pgWelcome] = std::make_unique<TWelcomePage>(
      TWelcomePage::TControls{p.RadioButton4, p.RadioButton5, p.RadioButton2, p.RadioButton3, p.RadioButton1},
      std::move(welcome));
  pages[pgPhoneModel] = std::make_unique<TPhoneModelPage>(
      TPhoneModelPage::TControls{p.cbPhoneModel, p.spJARLimit, p.lbCoreDesc, p.ListOfPhonesOpenDialog}, window,
      p.FCoreDescs);
  pages[pgKeyConfig] = std::make_unique<TKeyConfigPage>(
      TKeyConfigPage::TControls{p.cbKeysConfig, p.lbKeysConfigDesc, p.KeyConfigOpenDialog}, window, p.FKeysConfigDescs);
  pages[pgInterfaceLanguage] = std::make_unique<TInterfaceLanguagePage>(
      TInterfaceLanguagePage::TButtons{p.rbilEnglishCE, p.rbilEnglishWE, p.rbilEnglishCyr, p.rbilHerbew, p.rbilRussian,
                                       p.rbilUkrainian, p.rbilGerman, p.rbilCzech, p.rbilSlovak, p.rbilArabic,
                                       p.rbilGreek},
      window, fonts);
  pages[pgZipSupport] = std::make_unique<TZipSupportPage>(
      TZipSupportPage::TControls{p.rbWithZIPSupport, p.rbWithoutZIPSupport, p.lbCantZIP, p.spJARLimit}, window, fonts);
  pages[pgJSR75Storage] = std::make_unique<TStoragePage>(p.edJSR75Storage, window, fonts);
}

// The pages from the book files page on but the fonts page.
void MakeBookPages(TForm1Parts& p, const TPageWindow& window, std::function<BatchControls()> values, TPages& pages) {
  auto& fonts = PageAs<TFontsPage>(pages, pgFonts);
  pages[pgEmbed] = std::make_unique<TBookFilesPage>(
      TBookFilesPage::TControls{p.lbTextFiles, p.TextFileOpenDialog, p.edMidletName, p.edBookTitle},
      TBookFilesPage::TWindow{window.ShowPage, [&fonts] { return fonts.RefuseLeaving(); }});
  pages[pgMidletName] = std::make_unique<TMidletNamePage>(TMidletNamePage::TControls{p.edMidletName, p.edBookTitle},
                                                          window, PageAs<TBookFilesPage>(pages, pgEmbed));
  auto& names = PageAs<TMidletNamePage>(pages, pgMidletName);
  pages[pgImages] = std::make_unique<TImagesPage>(
      TImagesPage::TControls{
          {p.rbDontIncludeImages, p.rbBlackAndWhiteImages, p.rb16ColorsImages, p.rb64ColorsImages, p.rb256ColorsImages},
          p.cbScaleDown,
          p.spMaxImageWidth,
          p.spMaxImageHeight,
          p.lbMaxImageWidth,
          p.lbMaxImageHeight},
      window, names);
  pages[pgAdvancedOptions] =
      std::make_unique<TAdvancedOptionsPage>(TAdvancedOptionsPage::TControls{p.rbHideAdvancedOptions,
                                                                             p.tcAdvancedOptions,
                                                                             p.cbDisableCrashRecover,
                                                                             p.cbAlternativeRotation,
                                                                             p.cbForceHeight,
                                                                             p.spForceHeight,
                                                                             p.cbMidletDataSize,
                                                                             p.spMidletDataSize,
                                                                             p.cbStoragePath,
                                                                             p.edStoragePath,
                                                                             p.cbFontPath,
                                                                             p.edFontPath,
                                                                             p.cbCustomAttributes,
                                                                             p.mmCustomAttributes,
                                                                             p.rgColorConversion,
                                                                             p.cbIgnoreImagesWithNames,
                                                                             p.edIgnoreImagesWithNames,
                                                                             p.cbIgnoreEmptyImages,
                                                                             p.cbIgnoreSmallImages,
                                                                             p.spMinImageWidth,
                                                                             p.spMinImageHeight,
                                                                             p.lbMinImageWidth,
                                                                             p.lbMinImageHeight,
                                                                             p.cbBacklightControlMethod,
                                                                             p.cboxBacklightControlMethod,
                                                                             p.cbCustomHelpFile,
                                                                             p.edCustomHelpFile,
                                                                             p.TextFileOpenDialog},
                                             window, std::move(values), fonts, names);
}

}  // namespace

void TForm1::MakePages() {
  const TPageWindow window{*FSettings,
                           FUpdating,
                           rbFullVersion,
                           rbLiteVersion,
                           rbTinyVersion,
                           [this](int page) { ShowPage(page); },
                           [this] { UpdateControls(); },
                           [this]() -> const assembly::TPhoneListItem& { return Model(); },
                           [this] { return IsSavedModel(); },
                           [this] { return IsListRow(); },
                           [this] { return Settings(); }};
  TFontsPage::TControls fonts{
      FontBoxes,
      NegativeBoxes,
      spJARLimit,
      JarLimitLabel,
      JarSizeLabel,
      {BlackandWhitefontspack1, Bluefonstpack1, Yellowfontspacks1, ClearTypeFontsPack1, Anitaliazedfontspack1},
      FontOpenDialog,
      PopupMenu1,
      NextBtn};
  FPages[pgFonts] = std::make_unique<TFontsPage>(
      fonts,
      TFontsPage::TWindow{
          *this, FFontCatalogue, *FSettings, FUpdating, [this]() -> const assembly::TZipFile& { return *FResArchive; },
          [this] { return Settings(); }, [this] { return GetInterfaceLanguage(); },
          [this] { return Model().BlackAndWhite != 0; }, [this] { return !rbFullVersion->Checked(); },
          [this] {
            assembly::TMIDLETCONFIG config;
            CollectMidletConfig(config);
            return config;
          },
          [this] { return EstimateJarSize(); }, [this] { FTrialBuildFault.clear(); }, window.ShowPage, window.ListRow});
  MakeChoicePages(*this, window,
                  {[this](const std::string& manual) { SetHelpFile(manual); }, [this] { lcMainLanguageChanged(this); }},
                  FPages);
  MakeBookPages(
      *this, window,
      [this] {
        return BatchControls{RecordControlValues(), PictureControlValues()};
      },
      FPages);
  FPages[pgBuild] = std::make_unique<TBuildPage>(
      [this] {
        FPhonesListRefused = false;
        const bool built = StartBuild();
        return built ? pgFinish : FPhonesListRefused ? pgPhoneModel : pgAdvancedOptions;
      },
      window.ShowPage);
  FPages[pgFinish] =
      std::make_unique<TFinishPage>(TFinishPage::TControls{PrevBtn, NextBtn, CancelBtn, pnFinalNote, lbFinalNote,
                                                           ulFinalNote, cbDirectory, SaveDialog},
                                    window, [this](std::string* reason) { return SaveSettings(reason); });
  // The pages that do nothing of their own.
  for (std::unique_ptr<TWizardPage>& page : FPages)
    if (!page) page = std::make_unique<TWizardPage>();
}

}  // namespace wizard
