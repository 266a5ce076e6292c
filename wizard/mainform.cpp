#include "wizard/mainform.h"

#include "assembly/phonelist.h"
#include "assembly/phones.h"
#include "assembly/tables.h"
#include "assembly/utils.h"
#include "controls/htmlhelp.h"
#include "localisation/escape.h"
#include "localisation/langmanager.h"
#include "platform/system/codepage.h"
#include "platform/system/exedir.h"
#include "platform/system/message.h"
#include "platform/system/namedtexts.h"
#include "platform/system/uilanguage.h"
#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/radiobutton.h"
#include "wizard/batchnames.h"
#include "wizard/batchplan.h"
#include "wizard/settingsvalues.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <unistd.h>

using namespace platform;

namespace wizard {

namespace {

// A small arrow picture for the move buttons of the book files page (the colour of the
// bottom-left pixel is transparent).
QImage ArrowGlyph(bool up) {
  QImage img(16, 16, QImage::Format_RGB32);
  img.fill(QColor(255, 0, 255));
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  QPolygonF tri;
  if (up) tri << QPointF(8, 3) << QPointF(14, 11) << QPointF(2, 11);
  else tri << QPointF(8, 13) << QPointF(14, 5) << QPointF(2, 5);
  p.drawPolygon(tri);
  return img;
}

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm1(owner, TProgramRun{platform::ExecutableDir(), {}}) {}

TForm1::TForm1(TComponent* owner, TProgramRun run) : TForm(owner), FRun(std::move(run)) {
  RegisterWizardClasses();
  FSettings = std::make_unique<TSettingsStore>(TSettingsStore::TWindow{
      [this](const std::string& name) { return FindComponent(name); }, [this] { return Settings(); },
      [this](int slot) { return FontsPage().RememberedFontFile(slot); },
      [](const TMessage& text) { Application().MessageBox(text, Text("WarningTitle"), TMsgIcon::Warning); }});
}

TForm1::~TForm1() = default;

platform::TOwned<TForm1> CreateBuilderWindow(TProgramRun run) {
  platform::TOwned<TForm1> form(new TForm1(nullptr, std::move(run)));
  form->InitializeForm();
  return form;
}

platform::TIniFile TForm1::Settings() const {
  const std::string& dir = ProgramDir();
  return platform::ProgramSettingsFor(dir, ::access(dir.c_str(), W_OK) == 0, "Quirewright.ini");
}

void TForm1::DeclareBindings(TBinder& b) {
#define QW_FORM1_BIND(type, field, name) b.Field(#name, field);
  QW_FORM1_COMPONENTS(QW_FORM1_BIND)
#undef QW_FORM1_BIND
  for (size_t page = 0; page < wizard::Pages.size(); ++page)
    if (const char* header = wizard::Pages[page].Header) b.Field(header, Headers[page]);
  for (int k = 1; k <= 5; ++k) {
    b.Field("cbFont" + std::to_string(k), FontBoxes[static_cast<size_t>(k)]);
    b.Field("cbNegative" + std::to_string(k), NegativeBoxes[static_cast<size_t>(k)]);
  }
  for (int i = 1; i <= 26; ++i) b.Field("UrlLabel" + std::to_string(i), UrlLabels[static_cast<size_t>(i)]);
  DeclareHandlers(b);
}

// --- messages and the build host -----------------------------------------------------------

namespace {

TMsgIcon IconOf(assembly::MessageIcon icon) {
  switch (icon) {
    case assembly::MessageIcon::Information: return TMsgIcon::Information;
    case assembly::MessageIcon::Warning: return TMsgIcon::Warning;
    case assembly::MessageIcon::Error: return TMsgIcon::Error;
    case assembly::MessageIcon::None: break;
  }
  return TMsgIcon::None;
}

}  // namespace

const platform::TNamedTexts& TForm1::Texts() const { return localisation::ProgramTexts(); }

void TForm1::ShowMessage(const std::string& text, const std::string& caption, assembly::MessageIcon icon) {
  Services().MessageBox(text, caption, IconOf(icon));
}

void TForm1::ShowComposedMessage(const TMessage& text, const std::string& caption, assembly::MessageIcon icon) {
  Application().MessageBox(text, caption, IconOf(icon));
}

void TForm1::RequestTerminate() { Application().Terminate(); }

void TForm1::SetProgress(int position, int max) {
  BuildProgressGauge->SetMax(max);
  BuildProgressGauge->SetPosition(position);
}

void TForm1::SetStatus(const std::string& text) { BuildStatusLabel->SetCaption(text); }

void TForm1::ProcessMessages() { Application().ProcessMessages(); }

// A batch disables the window around builds that disable it too: it is enabled again only
// when the outermost one ends.
void TForm1::SetWindowEnabled(bool enabled) {
  FDisabledDepth = std::max(0, FDisabledDepth + (enabled ? -1 : 1));
  if (enabled && FDisabledDepth > 0) return;
  SetEnabled(enabled);
  CancelBtn->SetEnabled(enabled);
  NextBtn->SetEnabled(enabled);
  PrevBtn->SetEnabled(enabled);
}

// --- start-up, Cancel/Finish, language -----------------------------------------------------

void TForm1::SetHelpFile(const std::string& name) {
  Application().SetHelpFile(controls::ManualHelpFile(ProgramDir(), name));
}

void TForm1::FormCreate(TObject* /*sender*/) {
  for (int i = 0; i < kPageCount && i < Notebook1->PageCount(); ++i) Pages[static_cast<size_t>(i)] = Notebook1->Page(i);
  MakePages();
  try {
    SetDoubleBuffered(true);
    SetHelpFile("tomefalcon_en.chm");
    FJarLimitWarned = false;
    FontsPage().MarkForReset();
    FSettings->SetKeysLayoutFile({});
    FSettings->SetPhonesListFile({});
    SetUpControls();
    LoadArchive();
    FillModelLists();
    lcMainLanguageChanged(this);
    UpdateControls();
    localisation::LangManager().RegisterLanguageFolder(
        localisation::LanguageFolder(ProgramDir(), localisation::TProgram::Quirewright), "*.lng", false);
    SetCaption(Caption() + " v." + assembly::ProductVersion);
    LoadFontCatalogue();
    EnterShownPage(PageManager1);
  } catch (const std::exception& e) {
    FResArchive.reset();
    Application().HandleException(e);
  }
}

void TForm1::SetUpControls() {
  // The user's data goes to the engine in the process code page, the titles (which the
  // midlet stores as UTF-16) in any script; paths stay as the file system writes them.
  for (TControl* c :
       std::initializer_list<TControl*>{edMidletName, mmIntroText, edVendor, edJSR75Storage, edStoragePath, edFontPath,
                                        mmCustomAttributes, edIgnoreImagesWithNames})
    c->SetTextKind(TControl::TTextKind::UserData);
  for (TControl* c : std::initializer_list<TControl*>{edBookTitle, edTitleLine1, edTitleLine2})
    c->SetTextKind(TControl::TTextKind::AnyScript);
  Page<TBookFilesPage>(pgEmbed).KeepInitialNames();
  lbTextFiles->SetTextKind(TControl::TTextKind::HostPath);
  for (std::size_t k = 1; k <= 5; ++k) FontBoxes[k]->SetTextKind(TControl::TTextKind::HostPath);  // custom font paths
  edCustomHelpFile->SetTextKind(TControl::TTextKind::HostPath);
  edVendor->SetTextValue(kDefaultVendor);  // also for roads that never show the options page
  controls::UseBalloonHints(HintBalloonControl1);
  SpeedButton1->SetGlyph(ArrowGlyph(true));
  SpeedButton2->SetGlyph(ArrowGlyph(false));
}

// Without a usable archive nothing can be built, but every page can still be walked.
void TForm1::LoadArchive() {
  try {
    FResArchive = std::make_unique<assembly::TZipFile>();
    FResArchive->LoadFromFile(ArchivePath());
  } catch (const std::exception&) {
    ShowArchiveProblem(std::current_exception());
  }
}

void TForm1::FillModelLists() {
  const TUpdatingScope updating(FUpdating);
  FPageVisited.fill(false);
  cbPhoneModel->Items()->Clear();
  for (const assembly::TPhoneListItem& row : assembly::PhoneTable) cbPhoneModel->Items()->Add(row.Name);
  cbPhoneModel->SetItemIndex(0);
  cbKeysConfig->Items()->Clear();
  for (const char* name : assembly::KeysConfigNames) cbKeysConfig->Items()->Add(name);
}

// An archive whose fonts cannot be listed is not used either.
void TForm1::LoadFontCatalogue() {
  if (!FResArchive) return;
  try {
    assembly::BuildFontCatalogue(*FResArchive, FFontCatalogue);
  } catch (const std::exception&) {
    FFontCatalogue = {};
    ShowArchiveProblem(std::current_exception());
  }
}

std::string TForm1::ArchivePath() const { return ProgramDir() + "quirewright.dat"; }

TMessage TForm1::ArchiveFault() const {
  if (!FArchiveError) return {};
  try {
    std::rethrow_exception(FArchiveError);
  } catch (const std::exception& e) {
    return platform::MessageOf(e, Texts());
  } catch (...) {}
  return {};
}

void TForm1::ShowArchiveProblem(std::exception_ptr error) {
  FResArchive.reset();
  FArchiveError = std::move(error);
  Application().MessageBox(Texts().Compose("ResourceArchiveProblem", {TMessage().Path(ArchivePath()), ArchiveFault()}),
                           Application().Title(), TMsgIcon::Error);
}

bool TForm1::ArchiveLoaded() {
  if (FResArchive) return true;
  const TMessage path = TMessage().Path(ArchivePath());
  const TMessage fault = ArchiveFault();
  Application().MessageBox(fault.Empty() ? Texts().Compose("NoResourceArchive", {path})
                                         : Texts().Compose("NoResourceArchiveBecause", {path, fault}),
                           Text("ErrorTitle"), TMsgIcon::Error);
  return false;
}

void TForm1::FormShow(TObject* /*sender*/) {
  const std::optional<DeployRequest> deploy = DeployRequestOf(FRun.CommandLine);
  if (!deploy) return;
  bool built = false;
  try {
    built = BuildDeployVersions(deploy->Prefix, deploy->Only);
  } catch (const std::exception& e) {
    Application().HandleException(e);  // and the program still ends
  }
  FExitCode = built ? 0 : 1;
  Close();
}

void TForm1::FormDestroy(TObject* /*sender*/) { FResArchive.reset(); }

void TForm1::CancelBtnClick(TObject* /*sender*/) {
  ShownPage().Leave();
  Close();
}

void TForm1::lcMainLanguageChanged(TObject* sender) {
  // The switch has given every translated property its text in the new language (a window
  // translated while it loads keeps them when it is created).
  if (sender == lcMain && FPages[pgEmbed]) Page<TBookFilesPage>(pgEmbed).KeepInitialNames();
  for (size_t i = 0; i < FCoreDescs.size(); ++i) FCoreDescs[i] = Text(assembly::CoreDescriptions[i]);
  for (size_t i = 0; i < FKeysConfigDescs.size(); ++i) FKeysConfigDescs[i] = Text(assembly::KeysConfigDescriptions[i]);
  // The switch has put the caption back to its translated text, without the version.
  const std::string version = std::string(" v.") + assembly::ProductVersion;
  if (sender == lcMain && !Caption().ends_with(version)) SetCaption(Caption() + version);
}

// --- page order ----------------------------------------------------------------------------

const assembly::TPhoneListItem& TForm1::Model() const {
  int row = ModelRow();
  if (row < 0 || row >= assembly::kPhoneModelCount) row = 0;
  return assembly::PhoneTable[static_cast<size_t>(row)];
}

bool TForm1::IsSavedModel() const {
  int row = ModelRow();
  return row >= 0 && row == Settings().ReadInteger(PageRow(pgPhoneModel).Section, "cbPhoneModel", 0);
}

// Read from the list itself: the page manager asks for the page order while the window loads,
// before the pages are made.
std::vector<std::string> TForm1::BookFiles() const { return lbTextFiles->Items()->ToVector(); }

TRoadChoices TForm1::RoadChoices() const {
  TRoadChoices c;
  c.Full = rbFullVersion->Checked();
  c.ListRow = IsListRow();
  c.Core = Model().Core;
  c.HtmlBooks = IsHtmlBooks(BookFiles());
  return c;
}

void TForm1::ChooseNextPage(int currentPage, int& newPage) {
  bool reset = false;
  newPage = NextPage(currentPage, newPage, RoadChoices(), &reset);
  if (reset) {
    cbKeysConfig->SetItemIndex(0);
    rbilEnglishCE->SetChecked(true);
  }
}

void TForm1::ChoosePriorPage(int currentPage, int& newPage) {
  newPage = PriorPage(currentPage, newPage, RoadChoices());
}

// --- page entry ----------------------------------------------------------------------------

TWizardPage& TForm1::ShownPage() {
  static TWizardPage none;
  const int page = CurrentPage();
  return page >= 0 && page < kPageCount && FPages[static_cast<size_t>(page)] ? *FPages[static_cast<size_t>(page)]
                                                                             : none;
}

// Runs each time a page has been shown: the steps of TWizardPage in their order, each for the
// page shown at that moment. A step that shows another page changes what the later steps see;
// a step that refuses the page ends the run.
void TForm1::EnterShownPage(TObject* sender) {
  // A question's balloon belongs to the page that showed it.
  controls::CloseBalloons();
  // From the fonts page on, every page works with the archive: without it the wizard says why
  // and goes back to the page it came from.
  if (PageRow(CurrentPage()).NeedsArchive && !ArchiveLoaded()) {
    PageManager1->SetCurrentPage(FEnteredPage, false);
    return;
  }
  FEnteredPage = CurrentPage();
  ShowPageButtons();
  // The program has been asked to end (a fatal message was shown): nothing more is checked.
  if (Application().Terminated()) return;
  if (ShownPage().Refuse()) return;
  const bool firstVisit = RestorePageOnFirstVisit();
  if (!ShownPage().Enter(firstVisit) || Application().Terminated()) return;
  UpdateControls();
  ShownPage().Entered(firstVisit);
  tcAdvancedOptions->SetActivePageIndex(0);
  if (!ShownPage().Shown()) EnterShownPage(sender);
}

void TForm1::ShowPageButtons() {
  BitBtn5->SetVisible(ShownPage().ShowsHelp());
  btnRestart->SetVisible(ShownPage().ShowsRestart());
}

bool TForm1::RestorePageOnFirstVisit() {
  const int page = CurrentPage();
  if (page < 0 || page >= kPageCount || FPageVisited[static_cast<size_t>(page)]) return false;
  FPageVisited[static_cast<size_t>(page)] = true;
  FSettings->RestoreFirstVisit(page);
  return true;
}

// --- control states ------------------------------------------------------------------------

uint8_t TForm1::GetInterfaceLanguage() const {
  return PageAs<const TInterfaceLanguagePage>(FPages, pgInterfaceLanguage).Language();
}

void TForm1::SetInterfaceLanguage(uint8_t index) {
  Page<TInterfaceLanguagePage>(pgInterfaceLanguage).SetLanguage(index);
}

// The window's own controls around the refresh of the page shown.
void TForm1::UpdateControls() {
  if (FUpdating) return;
  const TUpdatingScope updating(FUpdating);
  const bool full = rbFullVersion->Checked();
  const bool listRow = IsListRow();
  gbBookMidletOptions->SetVisible(!full);
  // The advanced options' tabs follow the group, or take its place while it is hidden.
  tcAdvancedOptions->SetTop(full ? gbBookMidletOptions->Top()
                                 : gbBookMidletOptions->Top() + gbBookMidletOptions->Height() + 2);
  ShownPage().UpdateControls();
  spJARLimit->SetEnabled(!listRow);
  edCustomHelpFile->SetEnabled(cbCustomHelpFile->Checked());
  btnCustomHelpFile->SetEnabled(cbCustomHelpFile->Checked());
  cboxBacklightControlMethod->SetEnabled(cbBacklightControlMethod->Checked());
}

void TForm1::btnRestartClick(TObject* /*sender*/) {
  ShowPage(pgWizardLanguage);
  btnRestart->Hide();
  PrevBtn->Show();
  NextBtn->Show();
  CancelBtn->SetCaption(Text("CancelButtonCaption"));
  // Page 0 as at start: no Help, no way back.
  ShowPageButtons();
  PageManager1->CheckButtons();
  pnFinalNote->Hide();
}

// --- help ----------------------------------------------------------------------------------

void TForm1::ShowPageHelp(TObject* /*sender*/) {
  Application().HelpContext(PageHelpContext(CurrentPage(), rbFullVersion->Checked()));
}

}  // namespace wizard
