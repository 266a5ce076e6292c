#include "wizard/pages.h"

#include "assembly/phones.h"
#include "assembly/tables.h"
#include "assembly/utils.h"
#include "controls/spinedit.h"
#include "controls/urllabel.h"
#include "localisation/escape.h"
#include "localisation/langmanager.h"
#include "platform/system/codepage.h"
#include "platform/system/message.h"
#include "platform/system/namedtexts.h"
#include "platform/system/uilanguage.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/opendialog.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiobutton.h"
#include "platform/ui/savedialog.h"
#include "platform/ui/services.h"
#include "wizard/bookfilespage.h"
#include "wizard/fontspage.h"
#include "wizard/pagerules.h"
#include "wizard/settingsstore.h"
#include "wizard/settingsvalues.h"

using namespace platform;

namespace wizard {

namespace {

const TNamedTexts& Texts() { return localisation::ProgramTexts(); }

}  // namespace

// --- welcome page ----------------------------------------------------------------------------

void TWelcomePage::UpdateControls() {
  localisation::TLangManager& manager = localisation::LangManager();
  const TControls& c = controls_;
  uint16_t id = manager.BuiltInLanguageId();
  if (c.Slovak->Checked()) id = kLangSlovak;
  else if (c.Ukrainian->Checked()) id = kLangUkrainian;
  else if (c.Russian->Checked()) id = kLangRussian;
  else if (c.Polish->Checked()) id = kLangPolish;
  try {
    manager.SwitchLanguage(id);
  } catch (const std::exception& e) {
    // The language stays as it was, and so does the button that shows it.
    const uint16_t current = manager.CurrentLanguageId();
    TRadioButton* shown = current == kLangSlovak      ? c.Slovak
                          : current == kLangUkrainian ? c.Ukrainian
                          : current == kLangRussian   ? c.Russian
                          : current == kLangPolish    ? c.Polish
                                                      : c.English;
    shown->SetChecked(true);
    // A damaged language file's own fault names its line (in English, for whoever mends it).
    Application().MessageBox(MessageOf(e, Texts()), Text("ErrorTitle"), TMsgIcon::Error);
    return;
  }
  window_.SetHelpFile(c.Russian->Checked() ? "tomefalcon_ru.chm" : "tomefalcon_en.chm");
  window_.LanguageChanged();
}

// --- phone model page ------------------------------------------------------------------------

void TPhoneModelPage::UpdateControls() {
  controls_.JarLimit->SetValue(DefaultJarLimitKB(controls_.Model->ItemIndex()));
  const std::size_t core = window_.Model().Core % coreDescriptions_.size();
  controls_.CoreDescription->SetCaption(window_.ListRow() ? Text("AllVersions1") : coreDescriptions_[core]);
}

void TPhoneModelPage::Entered(bool firstVisit) {
  if (firstVisit) {
    const SettingKey& k = SettingKeyOf("spJARLimit");
    const int saved = window_.Settings().ReadInteger(k.Section, k.Key, std::stoi(k.Fallback.value_or("0")));
    if (saved != 0) controls_.JarLimit->SetValue(saved);
  }
  TComboBox* model = controls_.Model;
  const int selected = model->ItemIndex();
  const bool liteOrTiny = window_.Lite->Checked() || window_.Tiny->Checked();
  model->Items()->SetString(assembly::kCustomPhoneListRow,
                            Text(liteOrTiny ? "MultipleVersions_LITE" : "MultipleVersions_FULL"));
  model->SetItemIndex(selected);
}

void TPhoneModelPage::ChangeModel() {
  if (window_.Updating) return;
  window_.UpdateControls();
  if (window_.ListRow() && (window_.Lite->Checked() || window_.Tiny->Checked())) {
    if (controls_.PhoneListDialog->Execute()) {
      window_.Store.SetPhonesListFile(controls_.PhoneListDialog->FileName());
    } else {
      controls_.Model->SetItemIndex(0);
      window_.UpdateControls();  // the JAR limit and the rest follow row 0
    }
  }
}

// --- key layout page -------------------------------------------------------------------------

bool TKeyConfigPage::Refuse() {
  if (window_.Model().NotSupported == 0) return false;
  Services().MessageBox(Text("NotSupportedTitle"), Text("NotSupportedText"), TMsgIcon::Warning);
  window_.ShowPage(pgPhoneModel);
  return true;
}

bool TKeyConfigPage::Enter(bool /*firstVisit*/) {
  TComboBox* layout = controls_.Layout;
  layout->SetItemIndex(window_.Model().DefaultKeys);
  const bool saved = window_.SavedModel();
  const TIniFile ini = window_.Settings();
  TSettingsStore& store = window_.Store;
  for (const SettingKey* k : SectionSettingKeys(PageRow(pgKeyConfig).Section))
    if (k->Source != SettingSource::Control || saved) store.Restore(ini, *k);
  // A custom key layout file of the settings that is gone: the model's layout instead.
  if (layout->ItemIndex() == assembly::kCustomKeysConfig && !ReadableFile(store.KeysLayoutFile())) {
    const std::string gone = store.KeysLayoutFile();
    store.SetKeysLayoutFile({});
    layout->SetItemIndex(window_.Model().DefaultKeys);
    store.ReportStale(
        Texts().Compose("StaleKeyLayoutFile", {TMessage().Path(gone), TMessage(layout->Text(), InterfaceCodePage())}));
  }
  ShowDescription();
  return true;
}

void TKeyConfigPage::ShowDescription() {
  const int i = controls_.Layout->ItemIndex();
  controls_.Description->SetCaption(
      i >= 0 && i < static_cast<int>(descriptions_.size()) ? descriptions_[static_cast<size_t>(i)] : std::string());
}

void TKeyConfigPage::ChangeLayout() {
  if (window_.Updating) return;
  ShowDescription();
  if (controls_.Layout->ItemIndex() != assembly::kCustomKeysConfig) return;
  if (controls_.LayoutDialog->Execute()) {
    window_.Store.SetKeysLayoutFile(controls_.LayoutDialog->FileName());
  } else {
    controls_.Layout->SetItemIndex(0);
    ShowDescription();
  }
}

// --- interface language page -----------------------------------------------------------------

bool TInterfaceLanguagePage::Enter(bool /*firstVisit*/) {
  fonts_.MarkForReset();
  return true;
}

bool TInterfaceLanguagePage::Shown() {
  const bool enabled = !window_.Tiny->Checked();
  TRadioButton* englishCE = buttons_[0];
  for (TRadioButton* b : {buttons_[3], buttons_[9]}) {  // Hebrew and Arabic
    b->SetEnabled(enabled);
    if (!b->Enabled() && b->Checked()) englishCE->SetChecked(true);
  }
  return true;
}

uint8_t TInterfaceLanguagePage::Language() const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->Checked()) return static_cast<uint8_t>(i);
  return 0;
}

void TInterfaceLanguagePage::SetLanguage(uint8_t index) {
  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->SetChecked(i == index);
}

// --- ZIP support and storage pages -----------------------------------------------------------

bool TZipSupportPage::Enter(bool /*firstVisit*/) {
  fonts_.MarkForReset();
  return true;
}

void TZipSupportPage::UpdateControls() {
  const bool allowed = ZipSupportAllowed(window_.ListRow(), window_.Full->Checked(), controls_.JarLimit->Value());
  controls_.With->SetEnabled(allowed);
  controls_.CannotZip->SetVisible(!allowed);
  if (!allowed) controls_.Without->SetChecked(true);
}

bool TStoragePage::Enter(bool /*firstVisit*/) {
  fonts_.MarkForReset();
  storage_->SetTextValue(window_.Model().JSR75Storage);
  if (window_.SavedModel()) window_.Store.Restore(window_.Settings(), SettingKeyOf("edJSR75Storage"));
  return true;
}

void TStoragePage::ShowHelp() { Application().HelpContext(20); }

// --- name and pictures pages -----------------------------------------------------------------

bool TMidletNamePage::Enter(bool /*firstVisit*/) {
  if (!window_.Full->Checked()) books_.RefuseLeaving();
  return true;
}

bool TMidletNamePage::RefuseLeaving() {
  if (window_.Full->Checked()) return false;
  bool refused = false;
  TEdit* name = controls_.MidletName;
  name->SetTextValue(std::string(localisation::TrimBlanks(name->Text())));
  if (!IsValidMidletName(name->Text())) {
    window_.ShowPage(pgMidletName);
    Services().MessageBox(Text("InvalidMidletName"), Text("InvalidMidletNameCaption"), TMsgIcon::Warning);
    refused = true;
  }
  TEdit* title = controls_.BookTitle;
  title->SetTextValue(std::string(localisation::TrimBlanks(title->Text())));
  if (!IsValidBookTitle(title->Text())) {
    window_.ShowPage(pgMidletName);
    Services().MessageBox(Text("InvalidBookTitle"), Text("InvalidBookTitleCaption"), TMsgIcon::Warning);
    refused = true;
  }
  return refused;
}

bool TImagesPage::Enter(bool firstVisit) {
  if (firstVisit && !window_.SavedModel() && window_.Model().BlackAndWhite != 0) controls_.Colors[1]->SetChecked(true);
  return true;
}

void TImagesPage::UpdateControls() {
  const TControls& c = controls_;
  const bool pictures = !c.Colors[0]->Checked();
  const bool scale = pictures && c.ScaleDown->Checked();
  c.ScaleDown->SetEnabled(pictures);
  c.MaxWidth->SetEnabled(scale);
  c.MaxHeight->SetEnabled(scale);
  c.MaxWidthLabel->SetEnabled(scale);
  c.MaxHeightLabel->SetEnabled(scale);
}

bool TImagesPage::Shown() {
  names_.RefuseLeaving();
  return true;
}

void TImagesPage::SetColors(uint8_t colors) {
  for (std::size_t i = 0; i < controls_.Colors.size(); ++i) controls_.Colors[i]->SetChecked(colors == i);
}

// --- build and finish pages ------------------------------------------------------------------

bool TBuildPage::Shown() {
  showPage_(build_());
  return false;
}

bool TFinishPage::Shown() {
  const TControls& c = controls_;
  c.Prev->Hide();
  c.Next->Hide();
  c.Cancel->SetCaption(Text("FinishButtonCaption"));
  const int kind = window_.Model().FileSystem;
  // The note of an earlier build of this run (before Restart) goes when this one needs none.
  c.Note->Hide();
  if (window_.Full->Checked() && kind > 0 && kind < assembly::kFileSystemKindCount) {
    const std::string stem = assembly::FileSystemNotes[static_cast<size_t>(kind)];
    c.Note->Show();
    c.NoteText->SetCaption(Text((stem + "_1").c_str()));
    c.NoteLink->SetCaption(Text((stem + "_2").c_str()));
    c.NoteLink->SetHelpContext(FinalNoteHelpContext(kind));
  }
  return true;
}

void TFinishPage::Leave() {
  std::string reason;  // UTF-8
  if (!save_(&reason)) {
    const TMessage file = TMessage().Path(window_.Settings().FileName());
    Application().MessageBox(reason.empty()
                                 ? Texts().Compose("UnableToSaveSettings", {file})
                                 : Texts().Compose("UnableToSaveSettingsWhy", {file, TMessage().Path(reason)}),
                             Text("ErrorTitle"), TMsgIcon::Error);
  }
  if (!controls_.OpenFolder->Checked()) return;
  const std::string folder = assembly::ParentDir(controls_.SaveDialog->FileName());
  // Without a file manager the user still learns where the midlet is.
  if (!Services().OpenFolder(folder))
    Application().MessageBox(Texts().Compose("UnableToOpenFolder", {TMessage().Path(folder)}), Text("WarningTitle"),
                             TMsgIcon::Warning);
}

void TFinishPage::ShowNoteHelp() { Application().HelpContext(controls_.NoteLink->HelpContext()); }

}  // namespace wizard
