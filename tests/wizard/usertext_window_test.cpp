// The user's text between the builder window and the engine: typed in the process code page
// whatever the interface language, refused where the code page cannot hold it, titles in any
// script, and paths shown as the file system writes them.
#include "builderwindow_support.h"

#include "assembly/archivecopy.h"
#include "assembly/utils.h"
#include "assembly/zipfile.h"
#include "platform/system/codepage.h"
#include "platform/system/uilanguage.h"
#include "platform/ui/control.h"
#include "platform/ui/edit.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <algorithm>
#include <filesystem>
#include <random>

using namespace wizard;
using wizard::testing::BuilderWindowTest;
namespace fs = std::filesystem;

namespace {

// Letters "A".."P" of each UTF-16 code unit, high nibble first.
std::string LetterHex(std::u16string_view units) {
  std::string out;
  for (char16_t u : units)
    for (int shift = 12; shift >= 0; shift -= 4) out += static_cast<char>('A' + ((u >> shift) & 0xF));
  return out;
}

QString Q(std::u16string_view units) {
  return QString(reinterpret_cast<const QChar*>(units.data()), static_cast<qsizetype>(units.size()));
}

struct TypedCase;

class UserText : public BuilderWindowTest {
protected:
  void TearDown() override {
    BuilderWindowTest::TearDown();
    platform::SetAnsiCodePage(savedCodePage_);
  }
  // The window with English interface texts over process code page `cp`.
  void CreateWithCodePage(int cp) {
    platform::SetAnsiCodePage(cp);
    Create();
    // The interface language is process-wide: an earlier window may have left another one.
    platform::SetInterfaceLanguage(localisation::LangManager().CurrentLanguageId());
    ASSERT_EQ(platform::InterfaceCodePage(), 1252);
  }
  // Types `units` as key presses into a control's widget (a line edit or a memo).
  static void Type(platform::TControl* control, std::u16string_view units) {
    QWidget* w = control->Widget();
    w->setFocus();
    for (char16_t u : units) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(u)));
      QCoreApplication::sendEvent(w, &press);
    }
  }
  static void Retype(platform::TEdit* edit, std::u16string_view units) {
    edit->LineEdit()->selectAll();
    Type(edit, units);
  }
  static std::string LineOf(const std::string& text, const std::string& key) {
    for (const std::string& line : assembly::SplitLines(text))
      if (line.starts_with(key)) return line;
    return "(no " + key + ")";
  }

  // A lite book of `files` for a Nokia 6230, ready to build.
  void ReadyABook(const std::vector<std::string>& files);
  // Builds out/Book through the window, with no message shown.
  void BuildTheBook(assembly::TZipFile& jar);
  void TypeIntoEveryBox(const TypedCase& c);
  void ExpectTheBuildHolds(const TypedCase& c);

  const int savedCodePage_ = platform::AnsiCodePage();
};

}  // namespace

namespace {

// Letters typed in a code page, their bytes there and a letter it lacks.
struct TypedCase {
  int cp;
  std::u16string typed;    // the letters as UTF-16 code units
  std::string bytes;       // the same in the code page
  std::u16string foreign;  // a letter the code page lacks
};
const TypedCase kTypedCases[] = {
    {1251, u"\u041A\u043D\u0438\u0433\u0430", "\xCA\xED\xE8\xE3\xE0", u"\u0141"},  // Книга; Ł
    {1250, u"\u0141\u00F3d\u017A", "\xA3\xF3\x64\x9F", u"\u0416"},                 // Łódź; Ж
    {1252, u"Caf\u00E9", "Caf\xE9", u"\u0416"},                                    // Café; Ж
};

}  // namespace

void UserText::ReadyABook(const std::vector<std::string>& files) {
  auto& p = form_->Parts();
  p.rbLiteVersion->SetChecked(true);
  p.cbPhoneModel->SetItemIndex(kNokia6230);
  p.spJARLimit->SetValue(128);
  p.cbKeysConfig->SetItemIndex(8);
  for (const std::string& file : files) p.lbTextFiles->Items()->Add(file);
  form_->FontsPage().Load(false);
}

void UserText::BuildTheBook(assembly::TZipFile& jar) {
  fs::create_directories(dir_ / "out");
  services_.ScriptDialog({Path("out/Book.jad")});
  ASSERT_TRUE(form_->StartBuild());
  for (const auto& m : services_.messages) ADD_FAILURE() << m.caption << ": " << m.text;
  jar.LoadFromFile(Path("out/Book.jar"));
}

// A book ready to build, with the case's letters typed into every text box of the midlet.
void UserText::TypeIntoEveryBox(const TypedCase& c) {
  auto& p = form_->Parts();
  ReadyABook({WriteFile("books/Book.txt", "Once upon a time there was a phone.\r\n")});
  Retype(p.edBookTitle, c.typed);
  Retype(p.edTitleLine1, c.typed);
  Retype(p.edTitleLine2, u"2 " + c.typed);
  Retype(p.edVendor, c.typed);
  p.mmIntroText->SetTextValue("");
  Type(p.mmIntroText, c.typed);
}

// Builds out/Book: the titles reach res/config.txt and the vendor the descriptor and manifest.
void UserText::ExpectTheBuildHolds(const TypedCase& c) {
  assembly::TZipFile jar;
  ASSERT_NO_FATAL_FAILURE(BuildTheBook(jar));
  const int configEntry = assembly::LookupArchiveEntry(jar, "res/config.txt");
  ASSERT_GE(configEntry, 0);
  const std::string config = jar.ReadEntryData(configEntry);
  EXPECT_EQ(LineOf(config, "Title1: "), "Title1: " + LetterHex(c.typed));
  EXPECT_EQ(LineOf(config, "Title2: "), "Title2: " + LetterHex(u"2 " + c.typed));
  EXPECT_EQ(LineOf(config, "BookTitle: "), "BookTitle: " + LetterHex(c.typed));
  const std::string vendor = "MIDlet-Vendor: " + c.bytes;
  EXPECT_EQ(LineOf(testing_support::ReadFile(Path("out/Book.jad")), "MIDlet-Vendor:"), vendor);
  const int manifest = assembly::LookupArchiveEntry(jar, "META-INF/MANIFEST.MF");
  ASSERT_GE(manifest, 0);
  EXPECT_EQ(LineOf(jar.ReadEntryData(manifest), "MIDlet-Vendor:"), vendor);
}

TEST_F(UserText, TypedLettersReachTheMidletInTheProcessCodePage) {
  for (const TypedCase& c : kTypedCases) {
    SCOPED_TRACE(c.cp);
    services_.messages.clear();
    CreateWithCodePage(c.cp);
    auto& p = form_->Parts();
    TypeIntoEveryBox(c);
    EXPECT_EQ(p.edBookTitle->Text(), Q(c.typed).toStdString());  // titles are kept in UTF-8
    EXPECT_EQ(p.edBookTitle->LineEdit()->text(), Q(c.typed));

    // A letter the code page cannot hold is refused with a beep, in an edit and in a memo, but
    // not in a title.
    const int beeps = services_.beeps;
    Type(p.edVendor, c.foreign);
    Type(p.mmIntroText, c.foreign);
    Type(p.edTitleLine2, c.foreign);
    EXPECT_EQ(services_.beeps, beeps + 2);
    EXPECT_EQ(p.edTitleLine2->LineEdit()->text(), Q(u"2 " + c.typed + c.foreign));
    Retype(p.edTitleLine2, u"2 " + c.typed);
    EXPECT_EQ(p.edVendor->Text(), c.bytes);
    EXPECT_EQ(p.edVendor->LineEdit()->text(), Q(c.typed));
    EXPECT_EQ(static_cast<QPlainTextEdit*>(p.mmIntroText->Widget())->toPlainText(), Q(c.typed));

    assembly::BuildInputs inputs;
    form_->CollectBuildInputs(inputs);
    EXPECT_EQ(inputs.IntroText, c.bytes + "\r\n\r\n");

    ASSERT_NO_FATAL_FAILURE(ExpectTheBuildHolds(c));
    form_.reset();
    fs::remove_all(dir_ / "out");
  }
}

TEST_F(UserText, PastedTextKeepsOnlyWhatTheCodePageHolds) {
  CreateWithCodePage(1251);
  auto& p = form_->Parts();
  // A paste arrives as one edit: the letters that cannot be stored are taken out, with a beep.
  QLineEdit* edit = p.edIgnoreImagesWithNames->LineEdit();
  edit->setText(QString());
  edit->insert(Q(u"\u0440\u0435\u043A\u043B\u0430\u043C\u0430;\u0141\u00F3d\u017A"));  // реклама;Łódź
  EXPECT_EQ(p.edIgnoreImagesWithNames->Text(), "\xF0\xE5\xEA\xEB\xE0\xEC\xE0;d");
  EXPECT_EQ(edit->text(), Q(u"\u0440\u0435\u043A\u043B\u0430\u043C\u0430;d"));
  EXPECT_EQ(services_.beeps, 1);
}

TEST_F(UserText, NamesFromCyrillicFilesAreShownAsWritten) {
  const std::string folder =
      "\xD0\x9A\xD0\xBD\xD0\xB8\xD0\xB3\xD0\xB8 \xD0\xB8 "
      "\xD1\x80\xD0\xB0\xD1\x81\xD1\x81\xD0\xBA\xD0\xB0\xD0\xB7\xD1\x8B";  // Книги и рассказы
  const std::string name = "\xD0\x92\xD0\xBE\xD0\xB9\xD0\xBD\xD0\xB0 \xD0\xB8 \xD0\xBC\xD0\xB8\xD1\x80.txt";
  const std::u16string title = u"\u0412\u043E\u0439\u043D\u0430 \u0438 \u043C\u0438\u0440";  // Война и мир
  struct Case {
    int cp;
    std::u16string shownTitle;
  };
  const Case cases[] = {{1251, title}, {1252, title}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cp);
    CreateWithCodePage(c.cp);
    const std::string book = BookFile(folder + "/" + name);
    services_.ScriptDialog({book});
    form_->Parts().BitBtn4->Click();
    EXPECT_EQ(form_->Parts().edBookTitle->LineEdit()->text(), Q(c.shownTitle));
    EXPECT_EQ(form_->Parts().edBookTitle->Text(),
              "\xD0\x92\xD0\xBE\xD0\xB9\xD0\xBD\xD0\xB0 \xD0\xB8 \xD0\xBC\xD0\xB8\xD1\x80");
    QListWidget* list = form_->Parts().lbTextFiles->List();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(),
              QString::fromStdU16String(dir_.u16string()) + Q(u"/\u041A\u043D\u0438\u0433\u0438 \u0438 "
                                                              u"\u0440\u0430\u0441\u0441\u043A\u0430\u0437\u044B/" +
                                                              title + u".txt"));
    EXPECT_EQ(form_->BookFiles(), std::vector<std::string>{book});
    form_.reset();
  }
}

TEST_F(UserText, PathsInShownTextsReadAsTheFileSystemWritesThem) {
  CreateWithCodePage(1251);  // a Russian desktop, English interface texts
  form_->ShowForm();
  auto& p = form_->Parts();
  // Finish's warning names the folder as written, whatever the interface's code page holds.
  const std::string folder = "/out/\xD0\x92\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4 Caf\xC3\xA9";  // Выход Café
  form_->ShowPage(pgFinish);
  p.SaveDialog->SetFileName(folder + "/Reader.jad");
  p.cbDirectory->SetChecked(true);
  services_.foldersOpen = false;
  p.CancelBtn->Click();
  ASSERT_EQ(services_.messages.size(), 1u);
  EXPECT_TRUE(services_.messages[0].utf8);
  EXPECT_EQ(QString::fromUtf8(services_.messages[0].text),
            Q(u"Unable to open the folder \"/out/\u0412\u044B\u0445\u043E\u0434 Caf\u00E9\"."));
  EXPECT_EQ(services_.folders, std::vector<std::string>{folder});
  form_.reset();

  // A custom font slot shows its path as written.
  CreateWithCodePage(1251);
  form_->Parts().rbLiteVersion->SetChecked(true);
  form_->Parts().cbPhoneModel->SetItemIndex(kNokia6230);
  form_->FontsPage().Load(false);
  const std::string font =
      WriteFile("Caf\xC3\xA9/Big.fnt",
                assembly::ReadArchiveEntry(*form_->Parts().FResArchive, "fonts\\EnglishWE\\8x5we_Aqua.fnt"));
  services_.ScriptDialog({font});
  form_->Parts().FontBoxes[2]->UserSelect(1);
  ASSERT_EQ(form_->Parts().FontBoxes[2]->ItemIndex(), 1);
  EXPECT_EQ(form_->Parts().FontBoxes[2]->Combo()->itemText(1),
            "Custom... (" + QString::fromStdU16String(fs::path(font).u16string()) + ")");
  EXPECT_EQ(form_->FontsPage().CustomFontFile(2), font);
}

namespace {

const std::u16string kFisherman = u"Рыбак и рыбка";
const std::string kTales = "Сказки";

// What Python's zipfile reads in a JAR's manifest: its MIDlet-Jar-URL, and whether that URL,
// decoded, names the JAR file itself.
std::string ManifestUrlAsPythonReadsIt(const std::string& jar) {
  const std::string script =
      "import os,sys,urllib.parse,zipfile\n"
      "m=zipfile.ZipFile(sys.argv[1]).read('META-INF/MANIFEST.MF').decode('ascii')\n"
      "u=[l.split(': ',1)[1] for l in m.splitlines() if l.startswith('MIDlet-Jar-URL: ')][0]\n"
      "print(u, urllib.parse.unquote(u)==os.path.basename(sys.argv[1]))\n";
  std::string out;
  const int status =
      testing_support::RunCommand(testing_support::ShellQuote(QW_TOOL_PYTHON3) + " -c " +
                                      testing_support::ShellQuote(script) + " " + testing_support::ShellQuote(jar),
                                  &out);
  return status == 0 ? out : "python3 failed: " + out;
}

}  // namespace

// Under an English locale a Russian title is pasted into the book title: it stays whole, is
// accepted, and reaches res/config.txt as UTF-16 letters and the JAD as Latin letters. The JAD
// is saved as "Сказки": the midlets' JAR URLs are ASCII, in the JADs and in the manifests.
TEST_F(UserText, APastedTitleInAnotherScriptReachesTheMidlets) {
  CreateWithCodePage(1252);
  auto& p = form_->Parts();
  p.rbLiteVersion->SetChecked(true);
  p.cbPhoneModel->SetItemIndex(kNokia6230);
  p.spJARLimit->SetValue(64);
  std::mt19937 rng(3);
  std::string noise(90000, ' ');
  for (char& ch : noise) ch = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ."[rng() % 64];
  p.lbTextFiles->Items()->Add(WriteFile("books/Book.txt", noise));
  form_->FontsPage().Load(false);

  QGuiApplication::clipboard()->setText(Q(kFisherman));
  p.edBookTitle->LineEdit()->selectAll();
  p.edBookTitle->Widget()->setFocus();
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QCoreApplication::sendEvent(p.edBookTitle->Widget(), &paste);
  EXPECT_EQ(p.edBookTitle->LineEdit()->text(), Q(kFisherman));
  EXPECT_EQ(services_.beeps, 0);
  form_->ShowPage(pgMidletName);
  Next();
  EXPECT_NE(Page(), pgMidletName);
  EXPECT_TRUE(services_.messages.empty());

  fs::create_directories(dir_ / "out");
  services_.ScriptDialog({Path("out/" + kTales + ".jad")});
  ASSERT_TRUE(form_->StartBuild());
  for (const auto& m : services_.messages) ADD_FAILURE() << m.caption << ": " << m.text;
  for (const char* nn : {"01", "02"}) {
    SCOPED_TRACE(nn);
    const std::string base = Path("out/" + kTales + nn);
    const std::string jad = testing_support::ReadFile(base + ".jad");
    EXPECT_EQ(LineOf(jad, "BookTitle:"), "BookTitle: Rybakirybka");
    const std::string url = "%D0%A1%D0%BA%D0%B0%D0%B7%D0%BA%D0%B8" + std::string(nn) + ".jar";
    EXPECT_EQ(LineOf(jad, "MIDlet-Jar-URL:"), "MIDlet-Jar-URL: " + url);
    EXPECT_TRUE(std::all_of(jad.begin(), jad.end(), [](char ch) { return static_cast<unsigned char>(ch) < 128; }));
    EXPECT_EQ(ManifestUrlAsPythonReadsIt(base + ".jar"), url + " True\n");
    assembly::TZipFile jar;
    jar.LoadFromFile(base + ".jar");
    EXPECT_EQ(LineOf(jar.ReadEntryData(assembly::LookupArchiveEntry(jar, "res/config.txt")), "BookTitle: "),
              "BookTitle: AECAAEELAEDBAEDAAEDKAACAAEDIAACAAEEAAEELAEDBAEDKAEDA");
  }
  EXPECT_FALSE(fs::exists(Path("out/" + kTales + "03.jad")));
}

// A title line in another script survives the settings file and a restart under an English
// locale; files that hold titles in the process code page read as before, and a title the
// code page holds is still written in it.
TEST_F(UserText, TitlesInAnotherScriptSurviveARestart) {
  const std::string fishermanUtf8 = "Рыбак";
  struct Case {
    int cp;
    std::string typed;   // UTF-8
    std::string stored;  // the settings file's value
  };
  const Case cases[] = {
      {1252, fishermanUtf8, "\xEF\xBB\xBF" + fishermanUtf8},  // UTF-8 behind a byte order mark
      {1251, fishermanUtf8, "\xD0\xFB\xE1\xE0\xEA"},          // the letters of 1251
      {1252, "Caf\xC3\xA9", "Caf\xE9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    fs::remove(IniPath());
    CreateWithCodePage(c.cp);
    form_->Parts().rbLiteVersion->SetChecked(true);
    form_->ShowPage(pgAdvancedOptions);
    form_->Parts().edTitleLine1->SetTextValue(c.typed);
    ASSERT_TRUE(form_->SaveSettings());
    EXPECT_NE(IniText().find("\r\nedTitleLine1=" + c.stored + "\r\n"), std::string::npos) << IniText();
    form_.reset();

    CreateWithCodePage(c.cp);
    form_->Parts().rbLiteVersion->SetChecked(true);
    Enter(pgAdvancedOptions);
    EXPECT_EQ(form_->Parts().edTitleLine1->Text(), c.typed);
    form_.reset();
  }
}

// A Russian reader's UTF-8 books under an English locale: the books reach the phone in the
// code page of the Cyrillic fonts, with nothing lost and no warning.
TEST_F(UserText, ARussianReadersUtf8BooksAreStoredInCyrillic) {
  CreateWithCodePage(1252);
  form_->SetInterfaceLanguage(4);
  // Глава первая. / Сказка о рыбаке in UTF-8, the second as HTML.
  ReadyABook({WriteFile("books/glava.txt",
                        "\xD0\x93\xD0\xBB\xD0\xB0\xD0\xB2\xD0\xB0 \xD0\xBF\xD0\xB5\xD1\x80\xD0\xB2\xD0\xB0\xD1\x8F."),
              WriteFile("books/skazka.html",
                        "<html><head><meta charset=\"utf-8\"></head><body><p>\xD0\xA1\xD0\xBA\xD0\xB0\xD0\xB7\xD0\xBA"
                        "\xD0\xB0 \xD0\xBE \xD1\x80\xD1\x8B\xD0\xB1\xD0\xB0\xD0\xBA\xD0\xB5</p></body></html>")});
  assembly::TZipFile jar;
  ASSERT_NO_FATAL_FAILURE(BuildTheBook(jar));
  const int entry = assembly::LookupArchiveEntry(jar, "res/book0.txt");
  ASSERT_GE(entry, 0);
  const std::string book = jar.ReadEntryData(entry);
  EXPECT_NE(book.find("\xC3\xEB\xE0\xE2\xE0 \xEF\xE5\xF0\xE2\xE0\xFF."), std::string::npos);
  EXPECT_NE(book.find("\xD1\xEA\xE0\xE7\xEA\xE0 \xEE \xF0\xFB\xE1\xE0\xEA\xE5"), std::string::npos);
  EXPECT_EQ(book.find('?'), std::string::npos);
}
