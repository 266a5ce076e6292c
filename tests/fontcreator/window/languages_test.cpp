// The font creator's shipped language files: each one translates everything the program asks
// for now, and the window in each language shows the file's texts and still lays out.
#include "controls/hintballoon.h"
#include "fontcreator/window/fontform.h"
#include "localisation/langcontroller.h"
#include "localisation/langfile.h"
#include "localisation/langmanager.h"
#include "platform/imaging/textrender.h"
#include "platform/system/exedir.h"
#include "platform/system/uilanguage.h"
#include "platform/ui/application.h"
#include "support/fakeservices.h"
#include "support/filedialogtexts.h"
#include "support/russianlocale.h"
#include "support/shippedlanguages.h"
#include "support/tempdir.h"
#include "support/windowlook.h"
#include "support/withoutroot.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;
using fontcreator::TForm1;
using shippedlanguages::TShippedFile;

namespace {

const TShippedFile kShipped[] = {
    {"russian.lng", 1049, "\xD0\xF3\xF1\xF1\xEA\xE8\xE9"},                // Русский
    {"slovak.lng", 1051, "Sloven\xE8ina"},                                // Slovenčina
    {"ukrainian.lng", 1058, "\xD3\xEA\xF0\xE0\xBF\xED\xF1\xFC\xEA\xE0"},  // Українська
    {"polish.lng", 1045, "Polski"},
};

// Kept as in English: the unread help file name and the unread empty texts, the window's
// font, the character set button's letter, the menu separators and the file extension.
const shippedlanguages::TKeptTexts kKept = {
    {"HelpFile"},
    {"Font.Name", "SpeedButton1.Caption", "N1.Caption", "N2.Caption", "SaveDialog1.DefaultExt"},
    {"c2", "c3", "c4", "c5", "c6", "c14"},
};

std::string SourceFile(const char* file) { return shippedlanguages::SourceFile("glyphkiln", file); }

// A program folder with the shipped language files; DejaVu Sans is the one installed font.
class GlyphkilnLanguages : public ::testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(dir_.Path() / "installed");
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dir_.Path() / "installed" / "DejaVuSans.ttf");
    for (const TShippedFile& f : kShipped)
      testing_support::WriteFile(dir_.File(std::string("bin/languages/glyphkiln/") + f.file),
                                 testing_support::ReadFile(SourceFile(f.file)));
    ASSERT_TRUE(platform::UsePrivateFontDirs({(dir_.Path() / "installed").string()}));
    platform::SetExecutableDirForTesting(dir_.File("bin") + "/");
    localisation::FreeLangManager();
    localisation::UseBuiltInTexts(localisation::TProgram::Glyphkiln);
    form_ = platform::CreateForm<TForm1>();
  }
  void TearDown() override {
    form_.reset();
    localisation::FreeLangManager();
    platform::Application().ResetTerminated();
    platform::SetInterfaceLanguage(0);
  }

  testing_support::TempDir dir_;
  platform::TFakeServices services_;
  platform::TOwned<TForm1> form_;
};

}  // namespace

// Each shipped file parses, registers under its language id, is copied beside the built
// program and translates every entry of the program's current template.
TEST_F(GlyphkilnLanguages, ShippedFilesTranslateTheWholeTemplate) {
  const localisation::TLang_Constants& builtIn = localisation::LangManager().Constants();
  const std::vector<shippedlanguages::TTemplateEntry> window =
      shippedlanguages::WindowTemplate(form_->Parts().LangController1->TemplateLines());
  ASSERT_GT(builtIn.Count(), 10);
  ASSERT_GT(window.size(), 40u);
  std::vector<std::string> faults;
  for (const TShippedFile& f : kShipped) {
    const std::vector<std::string> found =
        shippedlanguages::ShippedFileFaults("glyphkiln", f, builtIn, "Form1", window, kKept);
    faults.insert(faults.end(), found.begin(), found.end());

    const localisation::TLang_LangResource* source = localisation::LangManager().Sources().Find(f.langId);
    if (source == nullptr) faults.push_back(std::string(f.file) + ": registered under no language id");
    else if (fs::path(source->Name).filename() != f.file)
      faults.push_back(std::string(f.file) + ": language " + std::to_string(f.langId) + " is read from " +
                       source->Name);
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

namespace {

// A language of the language list and its Create button as the screen must show it.
struct TChoice {
  int index;
  const char* file;
  int langId;
  const char* createUtf8;
  const char* blackUtf8;  // the text colour box's black and white
  const char* whiteUtf8;
};
const TChoice kChoices[] = {
    {1, "russian.lng", 1049, "Создать", "Чёрный", "Белый"},
    {2, "slovak.lng", 1051, "Vytvoriť", "Čierna", "Biela"},
    {3, "ukrainian.lng", 1058, "Створити", "Чорний", "Білий"},
    {4, "polish.lng", 1045, "Utwórz", "Czarny", "Biały"},
};

}  // namespace

// Chosen in the language list, each language shows its file's texts in the code page of the
// language, keeps the font type, lays out for every font type, and its hints wrap in balloons.
TEST_F(GlyphkilnLanguages, EachLanguageShowsItsTextsAndLaysOut) {
  TForm1& f = *form_;
  f.ShowForm();
  std::map<std::string, int> ids;
  for (const auto& e : shippedlanguages::WindowTemplate(f.Parts().LangController1->TemplateLines())) ids[e.path] = e.id;
  for (const TChoice& choice : kChoices) {
    SCOPED_TRACE(choice.file);
    localisation::TLang_CompTranslations tr;
    tr.LoadFromFile(SourceFile(choice.file), false);
    const localisation::TLang_CompTranslation& section = tr.Sections().at(0);
    auto text = [&](const std::string& path) { return *section.TextOf(ids.at(path)); };
    f.Parts().FontTypeCBox->UserSelect(1);
    f.Parts().ComboBox2->UserSelect(choice.index);
    ASSERT_EQ(localisation::LangManager().CurrentLanguageId(), choice.langId);
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_EQ(f.Parts().FontTypeCBox->ItemIndex(), 1);
    EXPECT_EQ(f.Parts().ComboBox2->ItemIndex(), choice.index);
    EXPECT_EQ(static_cast<QPushButton*>(f.Parts().BitBtn3->Widget())->text().toStdString(), choice.createUtf8);

    EXPECT_EQ(f.Caption(), text("Caption"));
    EXPECT_EQ(f.Parts().FontTypeCBox->Items()->Text(), text("FontTypeCBox.Items"));
    // The colour boxes name every colour in the language: black and white as written here,
    // none left with its English name.
    auto* colors = static_cast<QComboBox*>(f.Parts().cbTextColor->Widget());
    ASSERT_EQ(colors->count(), 21);
    EXPECT_EQ(colors->itemText(1).toStdString(), choice.blackUtf8);
    EXPECT_EQ(colors->itemText(16).toStdString(), choice.whiteUtf8);
    const char* const english[] = {"Custom...", "Black", "Maroon", "Green",       "Olive",    "Navy",   "Purple",
                                   "Teal",      "Gray",  "Silver", "Red",         "Lime",     "Yellow", "Blue",
                                   "Fuchsia",   "Aqua",  "White",  "Money Green", "Sky Blue", "Cream",  "Medium Gray"};
    for (int i = 0; i < colors->count(); ++i) EXPECT_NE(colors->itemText(i).toStdString(), english[i]) << i;
    EXPECT_EQ(static_cast<QComboBox*>(f.Parts().cbBackgroundColor->Widget())->currentText().toStdString(),
              choice.whiteUtf8);
    // The language list names each language in its own language, whatever the interface's.
    auto* languages = static_cast<QComboBox*>(f.Parts().ComboBox2->Widget());
    ASSERT_EQ(languages->count(), 5);
    const char* const ownNames[] = {"English", "Русский", "Slovenčina", "Українська", "Polski"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(languages->itemText(i).toStdString(), ownNames[i]) << i;
    EXPECT_EQ(f.Parts().Label4->Caption(), tr.Constants()[tr.Constants().IndexOf("FontHeightLabel")].Text + " " +
                                               std::to_string(f.Preview().Height));
    int compared = 0;
    for (platform::TControl* c : windowlook::Controls(&f)) {
      const auto id = ids.find(c->Name() + ".Caption");
      if (id == ids.end() || c == f.Parts().Label4) continue;
      EXPECT_EQ(c->GetText(), *section.TextOf(id->second)) << c->Name();
      ++compared;
    }
    EXPECT_GT(compared, 15);

    f.Parts().SizeSpin->SetValue(10);  // a height of two digits after the label's text
    for (int type : {0, 1, 2}) {
      f.Parts().FontTypeCBox->UserSelect(type);
      ASSERT_EQ(f.Parts().Label4->Caption().substr(f.Parts().Label4->Caption().size() - 3), " 10");
      for (const std::string& fault : windowlook::LayoutFaults(&f)) ADD_FAILURE() << type << ": " << fault;
    }

    f.Parts().FontTypeCBox->UserSelect(1);  // Color: every option enabled
    for (const char* name : {"ComboBox1", "CheckBox3", "cbAntialiazed", "BitBtn3"}) {
      SCOPED_TRACE(name);
      platform::Application().ActivateHint(dynamic_cast<platform::TControl*>(f.FindComponent(name)), {100, 100});
      const controls::THintBalloon* b = f.Parts().HintBalloonControl1->LastBalloon();
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->Text(), text(std::string(name) + ".Hint"));
      const controls::TBalloonLayout& l = b->Layout();
      EXPECT_FALSE(l.Scrolled);
      EXPECT_LE(l.PanelWidth, 480);
      EXPECT_LE(l.Text.Right, l.PanelWidth);
    }
  }
  f.Parts().ComboBox2->UserSelect(0);
  EXPECT_EQ(localisation::LangManager().CurrentLanguageId(), 1033);
  EXPECT_EQ(f.Parts().BitBtn3->Caption(), "Create");
  EXPECT_EQ(static_cast<QComboBox*>(f.Parts().cbTextColor->Widget())->itemText(1).toStdString(), "Black");
}

// A font that cannot be saved into a read-only folder, in each language: the error box speaks
// the language, title and text, with the folder's own letters and the C library's reason
// (under the language's UTF-8 locale) whole. The same folder opened takes the font.
TEST_F(GlyphkilnLanguages, ASaveIntoAReadOnlyFolderIsRefusedInTheLanguage) {
  const struct {
    int index;  // in the language list
    const char* locale;
    const char* folder;
    const char* title;
    const char* before;  // the text before the font's path, and after it
    const char* after;
  } cases[] = {
      {1, "ru_RU", "Шрифты", "Ошибка", "Не удаётся записать файл шрифта «", "»: Отказано в доступе"},
      {2, "sk_SK", "Písma", "Chyba", "Súbor písma „", "“ sa nedá zapísať: Prístup odmietnutý"},
      {3, "uk_UA", "Шрифти", "Помилка", "Не вдається записати файл шрифту «", "»: Відмовлено у доступі"},
      {4, "pl_PL", "Czcionki", "Błąd", "Nie można zapisać pliku czcionki „", "”: Brak dostępu"},
  };
  testing_support::OpenToOthers(dir_.Path());
  TForm1& f = *form_;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    testing_support::UserLocale locale(dir_.Path(), c.locale);
    QW_REQUIRE_LOCALE(locale);
    f.Parts().ComboBox2->UserSelect(c.index);
    const fs::path at = dir_.Path() / c.folder;
    testing_support::MakeReadOnlyFolder(at);
    services_.messages.clear();
    services_.ScriptDialog({(at / "font.fnt").string()});
    {
      const testing_support::WithoutRootRights nobody;
      ASSERT_TRUE(nobody.Unprivileged());
      f.Parts().BitBtn3->Click();
    }
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_TRUE(services_.messages[0].utf8);
    EXPECT_EQ(services_.messages[0].caption, c.title);
    EXPECT_EQ(services_.messages[0].text, c.before + (at / "font.fnt").string() + c.after);
    EXPECT_EQ(services_.messages[0].icon, platform::TMsgIcon::Error);
    EXPECT_FALSE(fs::exists(at / "font.fnt"));

    fs::permissions(at, fs::perms::all);
    services_.messages.clear();
    services_.ScriptDialog({(at / "font.fnt").string()});
    {
      const testing_support::WithoutRootRights nobody;
      f.Parts().BitBtn3->Click();
    }
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0].icon, platform::TMsgIcon::Information);
    EXPECT_TRUE(fs::exists(at / "font.fnt"));
  }
}

// The Create button's save dialog speaks the chosen language (Qt's Polish translation, from
// Debian's qt6-translations-l10n), and English again after English is chosen.
TEST_F(GlyphkilnLanguages, TheSaveDialogSpeaksTheLanguage) {
  TForm1& f = *form_;
  f.ShowForm();
  f.Parts().ComboBox2->UserSelect(4);
  ASSERT_EQ(localisation::LangManager().CurrentLanguageId(), 1045);
  const testing_support::TDialogTexts polish{u"Zachowaj jako",  u"Szukaj w:", u"Nazwa &pliku:",
                                             u"Pliki rodzaju:", u"&Zachowaj", u"Anuluj"};
  EXPECT_EQ(testing_support::WhileFileDialogShows([&] { f.Parts().BitBtn3->Click(); }), polish);
  f.Parts().ComboBox2->UserSelect(0);
  const testing_support::TDialogTexts english{u"Save As",        u"Look in:", u"File &name:",
                                              u"Files of type:", u"&Save",    u"Cancel"};
  EXPECT_EQ(testing_support::WhileFileDialogShows([&] { f.Parts().BitBtn3->Click(); }), english);
  EXPECT_TRUE(services_.messages.empty());
}
