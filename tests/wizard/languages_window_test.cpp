// The builder's shipped language files: each one translates everything the program asks for
// now, and the window in each language shows the file's texts and still lays out.
#include "builderwindow_support.h"

#include "assembly/archivecopy.h"
#include "controls/hintballoon.h"
#include "controls/urllabel.h"
#include "controls/wizardheader.h"
#include "localisation/langcontroller.h"
#include "localisation/langfile.h"
#include "platform/ui/application.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/notebook.h"
#include "platform/ui/page.h"
#include "support/filedialogtexts.h"
#include "support/russianlocale.h"
#include "support/shippedlanguages.h"
#include "support/tempdir.h"
#include "support/windowlook.h"
#include "support/withoutroot.h"

#include "platform/ui/qtbridge.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include <filesystem>
#include <map>

using shippedlanguages::TShippedFile;
using testing_support::TDialogTexts;
using testing_support::WhileFileDialogShows;
using wizard::testing::BuilderWindowTest;
namespace fs = std::filesystem;

namespace {

// The builder ships no Polish file: its Polish button stays hidden.
const TShippedFile kShipped[] = {
    {"russian.lng", 1049, "\xD0\xF3\xF1\xF1\xEA\xE8\xE9"},                // Русский
    {"ukrainian.lng", 1058, "\xD3\xEA\xF0\xE0\xBF\xED\xF1\xFC\xEA\xE0"},  // Українська
    {"slovak.lng", 1051, "Sloven\xE8ina"},                                // Slovenčina
};

// Kept as in English in every language: the languages that name themselves, the default midlet
// name (English letters only), the question marks, a JAD attribute, a tab named after the
// file, file patterns and the web address.
const shippedlanguages::TKeptTexts kKept = {
    {},
    {"RadioButton4.Caption",
     "RadioButton5.Caption",
     "RadioButton3.Caption",
     "edMidletName.Text",
     "UrlLabel7.Caption",
     "UrlLabel9.Caption",
     "UrlLabel10.Caption",
     "UrlLabel11.Caption",
     "UrlLabel12.Caption",
     "UrlLabel13.Caption",
     "UrlLabel14.Caption",
     "UrlLabel15.Caption",
     "UrlLabel16.Caption",
     "UrlLabel17.Caption",
     "UrlLabel18.Caption",
     "UrlLabel19.Caption",
     "UrlLabel20.Caption",
     "UrlLabel21.Caption",
     "UrlLabel23.Caption",
     "UrlLabel24.Caption",
     "UrlLabel25.Caption",
     "UrlLabel26.Caption",
     "cbMidletDataSize.Caption",
     "TabSheet3.Caption",
     "SaveDialog.Filter",
     "TextFileOpenDialog.DefaultExt",
     "UrlLabel2.URL"},
    {},
};

// Every control placed on `parent`, further down too.
void ShownControls(platform::TWinControl* parent, std::vector<platform::TControl*>& out) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    platform::TControl* c = parent->Controls(i);
    out.push_back(c);
    if (auto* w = dynamic_cast<platform::TWinControl*>(c)) ShownControls(w, out);
  }
}

std::string SourceFile(const char* file) { return shippedlanguages::SourceFile("quirewright", file); }

class BuilderLanguages : public BuilderWindowTest {
protected:
  // The shipped files in the scratch program's language folder.
  void Ship() {
    for (const TShippedFile& f : kShipped) WriteLanguageFile(f.file, testing_support::ReadFile(SourceFile(f.file)));
  }
};

}  // namespace

// Each shipped file parses, registers under its language id, is copied beside the built
// program and translates every entry of the program's current template.
TEST_F(BuilderLanguages, ShippedFilesTranslateTheWholeTemplate) {
  Create();
  const localisation::TLang_Constants& builtIn = localisation::LangManager().Constants();
  const std::vector<shippedlanguages::TTemplateEntry> window =
      shippedlanguages::WindowTemplate(form_->Parts().lcMain->TemplateLines());
  ASSERT_GT(builtIn.Count(), 60);
  ASSERT_GT(window.size(), 150u);
  std::vector<std::string> faults;
  for (const TShippedFile& f : kShipped) {
    const std::vector<std::string> found =
        shippedlanguages::ShippedFileFaults("quirewright", f, builtIn, "Form1", window, kKept);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;

  // Registered by the window from its own folder, each under its id.
  form_.reset();
  localisation::FreeLangManager();
  Ship();
  Create();
  for (const TShippedFile& f : kShipped) {
    const localisation::TLang_LangResource* source = localisation::LangManager().Sources().Find(f.langId);
    ASSERT_NE(source, nullptr) << f.file;
    EXPECT_EQ(fs::path(source->Name).filename(), f.file);
  }
  EXPECT_EQ(localisation::LangManager().Sources().Find(1045), nullptr);
  EXPECT_FALSE(form_->Parts().RadioButton1->Visible());
}

namespace {

// What the user does to get each language, and a text of it as the screen must show it.
struct TChoice {
  const char* file;
  int langId;
  platform::TRadioButton* wizard::TForm1Parts::*button;
  const char* nextUtf8;  // the Next button's caption
};
const TChoice kChoices[] = {
    {"russian.lng", 1049, &wizard::TForm1Parts::RadioButton5, "\xD0\x94\xD0\xB0\xD0\xBB\xD0\xB5\xD0\xB5 >"},
    {"ukrainian.lng", 1058, &wizard::TForm1Parts::RadioButton3, "\xD0\x94\xD0\xB0\xD0\xBB\xD1\x96 >"},
    {"slovak.lng", 1051, &wizard::TForm1Parts::RadioButton2,
     "\xC4\x8E"
     "alej >"},
};

// The longest of the named texts whose names begin with `prefix` and end with `suffix`.
std::string Longest(const std::string& prefix, const std::string& suffix) {
  std::string longest;
  const localisation::TLang_Constants& texts = localisation::LangManager().Constants();
  for (int i = 0; i < texts.Count(); ++i)
    if (texts[i].Name.starts_with(prefix) && texts[i].Name.ends_with(suffix) && texts[i].Text.size() > longest.size())
      longest = texts[i].Text;
  return longest;
}

// The file's text of an entry of the window's template (its path, "Label1.Caption"). An entry
// the template lacks, or the file does not translate, fails naming the entry and its id, and
// the comparisons go on.
std::string Translation(const localisation::TLang_CompTranslation& section, const std::map<std::string, int>& ids,
                        const std::string& path) {
  const auto id = ids.find(path);
  if (id == ids.end()) {
    ADD_FAILURE() << path << " is not in the window's template";
    return {};
  }
  const std::string* text = section.TextOf(id->second);
  if (text == nullptr) {
    ADD_FAILURE() << "no translation of " << path << " (id " << id->second << ")";
    return {};
  }
  return *text;
}

// The texts of every page against the file's section; returns how many were compared.
int CompareCaptions(wizard::TForm1& form, const std::map<std::string, int>& ids,
                    const localisation::TLang_CompTranslation& section) {
  int compared = 0;
  for (int page = 0; page < wizard::kPageCount; ++page) {
    form.ShowPage(page);
    std::vector<platform::TControl*> shown;
    ShownControls(form.Parts().Notebook1->Page(page), shown);
    for (platform::TControl* c : shown) {
      if (auto* header = dynamic_cast<controls::TWizardHeader*>(c)) {
        EXPECT_EQ(header->Captions()->Text(), Translation(section, ids, c->Name() + ".Captions")) << c->Name();
        EXPECT_EQ(header->Comments()->Text(), Translation(section, ids, c->Name() + ".Comments")) << c->Name();
        ++compared;
        continue;
      }
      const std::string path = c->Name() + (ids.contains(c->Name() + ".Caption") ? ".Caption" : ".Text");
      if (!ids.contains(path)) continue;
      // An edit of texts in any script holds UTF-8: its property reads in the file's code page.
      auto* edit = dynamic_cast<platform::TCustomEdit*>(c);
      EXPECT_EQ(edit ? edit->PublishedText() : c->GetText(), Translation(section, ids, path))
          << "page " << page << ", " << c->Name();
      ++compared;
    }
  }
  return compared;
}

// Each question label's balloon: the file's text, wrapped into lines inside a balloon of a
// readable width. Returns how many balloons were looked at.
int CheckBalloons(wizard::TForm1& form, const std::map<std::string, int>& ids,
                  const localisation::TLang_CompTranslation& section) {
  int balloons = 0;
  for (platform::TControl* c : windowlook::Controls(&form)) {
    auto* label = dynamic_cast<controls::TUrlLabel*>(c);
    if (label == nullptr || !ids.contains(label->Name() + ".Hint")) continue;
    SCOPED_TRACE(label->Name());
    label->Click();
    const controls::THintBalloon* b = form.Parts().HintBalloonControl1->LastBalloon();
    if (b == nullptr) {
      ADD_FAILURE() << "no balloon";
      continue;
    }
    EXPECT_EQ(b->Text(), Translation(section, ids, label->Name() + ".Hint"));
    const controls::TBalloonLayout& l = b->Layout();
    EXPECT_FALSE(l.Scrolled);
    EXPECT_LE(l.PanelWidth, 480);
    EXPECT_LE(l.Text.Right, l.PanelWidth);
    EXPECT_LE(l.Text.Bottom, l.PanelHeight);
    if (b->Text().size() > 80) {
      EXPECT_GT(controls::BalloonTextLines(platform::ToInterfaceQString(b->Text()), l.Text.Width()).size(), 1);
    }
    ++balloons;
  }
  return balloons;
}

}  // namespace

// Chosen on the first page, each language shows its file's texts on every page, in the code
// page of the language; every page still lays out; the question balloons wrap their
// translated texts.
TEST_F(BuilderLanguages, EachLanguageShowsItsTextsAndLaysOut) {
  for (const TChoice& choice : kChoices) {
    SCOPED_TRACE(choice.file);
    Ship();
    Create();
    std::map<std::string, int> ids;
    for (const auto& e : shippedlanguages::WindowTemplate(form_->Parts().lcMain->TemplateLines())) ids[e.path] = e.id;
    localisation::TLang_CompTranslations tr;
    tr.LoadFromFile(SourceFile(choice.file), false);
    const localisation::TLang_CompTranslation& section = tr.Sections().at(0);
    form_->ShowForm();
    (form_->Parts().*choice.button)->SetChecked(true);
    Next();
    ASSERT_EQ(localisation::LangManager().CurrentLanguageId(), choice.langId);
    EXPECT_EQ(static_cast<QAbstractButton*>(form_->Parts().NextBtn->Widget())->text().toStdString(), choice.nextUtf8);

    EXPECT_GT(CompareCaptions(*form_, ids, section), 120);
    for (const std::string& f : PageLayoutFaults(Longest("FS", "_1"), Longest("FS", "_2"))) ADD_FAILURE() << f;
    form_->ShowPage(wizard::pgFullOrLite);
    EXPECT_EQ(CheckBalloons(*form_, ids, section), 24);
    form_.reset();
    localisation::FreeLangManager();
  }
}

namespace {

// The text the balloon hint of `control` shows.
std::string ShownHint(wizard::TForm1& form, platform::TControl* control) {
  platform::Application().ActivateHint(control, {100, 100});
  const controls::THintBalloon* b = form.Parts().HintBalloonControl1->LastBalloon();
  return b == nullptr ? "(no balloon)" : b->ShownText().toStdString();
}

}  // namespace

// A hint is a text of the language even on controls whose items are host paths or the user's
// data (the font slots list file paths); a custom font's path shown as a slot's hint keeps its
// own letters.
TEST_F(BuilderLanguages, HintsShowInTheLanguageOnEveryKindOfControl) {
  Ship();
  Create();
  form_->ShowForm();
  form_->Parts().RadioButton5->SetChecked(true);  // Russian
  Next();
  ASSERT_EQ(localisation::LangManager().CurrentLanguageId(), 1049);

  // "Этот шрифт изменить нельзя"
  const std::string fixedSlot =
      "\xD0\xAD\xD1\x82\xD0\xBE\xD1\x82 \xD1\x88\xD1\x80\xD0\xB8\xD1\x84\xD1\x82 "
      "\xD0\xB8\xD0\xB7\xD0\xBC\xD0\xB5\xD0\xBD\xD0\xB8\xD1\x82\xD1\x8C "
      "\xD0\xBD\xD0\xB5\xD0\xBB\xD1\x8C\xD0\xB7\xD1\x8F";
  EXPECT_EQ(ShownHint(*form_, form_->Parts().FontBoxes[1]), fixedSlot);
  EXPECT_EQ(ShownHint(*form_, form_->Parts().FontBoxes[3]), fixedSlot);

  // No hint of the window shows a character its code page could not decode.
  int hints = 0;
  for (platform::TControl* c : windowlook::Controls(form_.get())) {
    if (c->Hint().empty() || dynamic_cast<controls::TUrlLabel*>(c) != nullptr) continue;
    ++hints;
    EXPECT_EQ(ShownHint(*form_, c).find("\xEF\xBF\xBD"), std::string::npos) << c->Name();
  }
  EXPECT_GT(hints, 2);

  // "шрифты/мой шрифт.fnt"
  const std::string path = WriteFile(
      "\xD1\x88\xD1\x80\xD0\xB8\xD1\x84\xD1\x82\xD1\x8B/\xD0\xBC\xD0\xBE\xD0\xB9 "
      "\xD1\x88\xD1\x80\xD0\xB8\xD1\x84\xD1\x82.fnt",
      assembly::ReadArchiveEntry(*form_->Parts().FResArchive, "fonts\\EnglishWE\\8x5we_Aqua.fnt"));
  form_->ShowPage(wizard::pgFonts);
  form_->EnterShownPage(form_->Parts().PageManager1);
  services_.ScriptDialog({path});
  form_->Parts().FontBoxes[2]->UserSelect(1);
  ASSERT_EQ(form_->Parts().FontBoxes[2]->ItemIndex(), 1);
  EXPECT_EQ(ShownHint(*form_, form_->Parts().FontBoxes[2]), path);
  EXPECT_EQ(ShownHint(*form_, form_->Parts().FontBoxes[3]), fixedSlot);
}

// A midlet that cannot be written into a read-only folder, in each language: the error box
// speaks the language, title and text, with the folder's own letters and the C library's
// reason (under the language's UTF-8 locale) whole. The same folder opened takes the midlet.
TEST_F(BuilderLanguages, AWriteIntoAReadOnlyFolderIsRefusedInTheLanguage) {
  const struct {
    const TChoice& choice;
    const char* locale;
    const char* folder;
    const char* title;
    const char* before;  // the text before the JAR's path, and after it
    const char* after;
  } cases[] = {
      {kChoices[0], "ru_RU", "Мои книги", "Ошибка", "Не удаётся записать файл «", "»: Отказано в доступе"},
      {kChoices[1], "uk_UA", "Мої книжки", "Помилка", "Не вдається записати файл «", "»: Відмовлено у доступі"},
      {kChoices[2], "sk_SK", "Moje knihy", "Chyba", "Súbor „", "“ sa nedá zapísať: Prístup odmietnutý"},
  };
  testing_support::OpenToOthers(dir_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice.file);
    testing_support::UserLocale locale(dir_, c.locale);
    QW_REQUIRE_LOCALE(locale);
    Ship();
    Create();
    form_->ShowForm();
    (form_->Parts().*c.choice.button)->SetChecked(true);
    Next();
    ASSERT_EQ(localisation::LangManager().CurrentLanguageId(), c.choice.langId);
    form_->Parts().rbFullVersion->SetChecked(true);
    form_->Parts().cbPhoneModel->SetItemIndex(kNokia6230);
    form_->FontsPage().Load(false);
    form_->Parts().edMidletName->SetTextValue("Reader");

    const std::string at = Path(c.folder) + "/";
    testing_support::MakeReadOnlyFolder(at);
    services_.messages.clear();
    services_.ScriptDialog({at + "Reader.jad"});
    {
      const testing_support::WithoutRootRights nobody;
      ASSERT_TRUE(nobody.Unprivileged());
      Enter(wizard::pgBuild);
    }
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_TRUE(services_.messages[0].utf8);
    EXPECT_EQ(services_.messages[0].caption, c.title);
    EXPECT_EQ(services_.messages[0].text, c.before + at + "Reader.jar" + c.after);
    EXPECT_EQ(services_.messages[0].icon, platform::TMsgIcon::Error);
    EXPECT_FALSE(fs::exists(at + "Reader.jar"));

    fs::permissions(at, fs::perms::all);
    services_.messages.clear();
    services_.ScriptDialog({at + "Reader.jad"});
    {
      const testing_support::WithoutRootRights nobody;
      Enter(wizard::pgBuild);
    }
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_TRUE(fs::exists(at + "Reader.jar"));
  }
}

namespace {

// Each shipped language: how the user chooses it, the book title the window starts with in
// it, and the texts of Qt's Open and Save As dialogs as Qt's translation of the language
// (Debian's qt6-translations-l10n) gives them.
struct TLanguageRoad {
  const char* file;
  int langId;
  platform::TRadioButton* wizard::TForm1Parts::*button;
  std::u16string initialTitle;
  TDialogTexts open, save;
};
const TLanguageRoad kRoads[] = {
    {"russian.lng",
     1049,
     &wizard::TForm1Parts::RadioButton5,
     u"Моя книга",
     {u"Открыть", u"Перейти к:", u"&Имя файла:", u"Типы файлов:", u"&Открыть", u"Отмена"},
     {u"Сохранить как", u"Перейти к:", u"&Имя файла:", u"Типы файлов:", u"&Сохранить", u"Отмена"}},
    {"ukrainian.lng",
     1058,
     &wizard::TForm1Parts::RadioButton3,
     u"Моя книжка",
     {u"Відкрити", u"Перегляд в:", u"&Ім'я файлу:", u"Тип файлів:", u"&Відкрити", u"Скасувати"},
     {u"Зберегти як", u"Перегляд в:", u"&Ім'я файлу:", u"Тип файлів:", u"&Зберегти", u"Скасувати"}},
    {"slovak.lng",
     1051,
     &wizard::TForm1Parts::RadioButton2,
     u"Moja kniha",
     {u"Otvoriť", u"Hľadať v:", u"&Názov súboru:", u"Súbory typu:", u"&Otvoriť", u"Zrušiť"},
     {u"Uložiť ako", u"Hľadať v:", u"&Názov súboru:", u"Súbory typu:", u"&Uložiť", u"Zrušiť"}},
};

class BuilderLanguageRoads : public BuilderLanguages {
protected:
  // The window in the road's language, chosen on the first page.
  void CreateIn(const TLanguageRoad& road) {
    Ship();
    Create();
    form_->ShowForm();
    (form_->Parts().*road.button)->SetChecked(true);
    Next();
    ASSERT_EQ(localisation::LangManager().CurrentLanguageId(), road.langId);
  }
};

}  // namespace

// Qt's Open and Save As dialogs speak the interface language: the book files' Add button and
// the build's save dialog.
TEST_F(BuilderLanguageRoads, FileDialogsSpeakTheLanguage) {
  for (const TLanguageRoad& road : kRoads) {
    SCOPED_TRACE(road.file);
    ASSERT_NO_FATAL_FAILURE(CreateIn(road));
    form_->Parts().rbLiteVersion->SetChecked(true);
    form_->ShowPage(wizard::pgEmbed);
    EXPECT_EQ(WhileFileDialogShows([&] { form_->Parts().BitBtn4->Click(); }), road.open);
    EXPECT_TRUE(form_->BookFiles().empty());
    EXPECT_EQ(WhileFileDialogShows([&] { form_->Parts().SaveDialog->Execute(); }), road.save);
    form_.reset();
    localisation::FreeLangManager();
  }
}

// Adding "Петушок.html" proposes its name and title in place of the language's initial ones;
// Clear puts the language's own back, and the next file is proposed again.
TEST_F(BuilderLanguageRoads, TitleIsProposedAndClearedInTheLanguage) {
  const std::string cockerel = BookFile("Петушок.html");
  const std::u16string cockerelTitle = u"Петушок";
  for (const TLanguageRoad& road : kRoads) {
    SCOPED_TRACE(road.file);
    ASSERT_NO_FATAL_FAILURE(CreateIn(road));
    auto& p = form_->Parts();
    p.rbLiteVersion->SetChecked(true);
    form_->ShowPage(wizard::pgEmbed);
    EXPECT_EQ(p.edBookTitle->LineEdit()->text().toStdU16String(), road.initialTitle);
    services_.ScriptDialog({cockerel});
    p.BitBtn4->Click();
    EXPECT_EQ(p.edBookTitle->LineEdit()->text().toStdU16String(), cockerelTitle);
    EXPECT_EQ(p.edMidletName->Text(), "Petusok");
    p.BitBtn3->Click();
    EXPECT_EQ(p.edBookTitle->LineEdit()->text().toStdU16String(), road.initialTitle);
    EXPECT_EQ(p.edMidletName->Text(), "MyMidlet");
    services_.ScriptDialog({cockerel});
    p.BitBtn4->Click();
    EXPECT_EQ(p.edBookTitle->LineEdit()->text().toStdU16String(), cockerelTitle);
    form_.reset();
    localisation::FreeLangManager();
  }
}
