// The book files page on its own: its list, dialog and the name page's two edits, without the
// builder window.
#include "wizard/bookfilespage.h"

#include "platform/ui/application.h"
#include "platform/ui/edit.h"
#include "platform/ui/listbox.h"
#include "platform/ui/opendialog.h"
#include "support/fakeservices.h"
#include "support/tempdir.h"
#include "wizard/pagerules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace wizard;
using platform::TMsgIcon;

namespace {

class BookFilesPage : public ::testing::Test {
protected:
  void SetUp() override {
    platform::Application();  // the widgets need the application
    owner_.reset(new platform::TComponent(nullptr));
    files_ = new platform::TListBox(owner_.get());
    dialog_ = new platform::TOpenDialog(owner_.get());
    name_ = new platform::TEdit(owner_.get());
    title_ = new platform::TEdit(owner_.get());
    name_->SetTextValue("MyMidlet");
    title_->SetTextValue("MyBook");
    page_ = std::make_unique<TBookFilesPage>(
        TBookFilesPage::TControls{files_, dialog_, name_, title_},
        TBookFilesPage::TWindow{[this](int page) { shown_.push_back(page); }, [this] { return fontsRefused_; }});
    page_->KeepInitialNames();
  }

  std::string Book(const std::string& name) const {
    const std::filesystem::path p = tmp_.Path() / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p.string()) << "Once upon a time.\n";
    return p.string();
  }
  void Select(int index) { files_->SetItemIndex(index); }

  testing_support::TempDir tmp_;
  platform::TFakeServices services_;
  platform::TOwned<platform::TComponent> owner_;
  platform::TListBox* files_ = nullptr;
  platform::TOpenDialog* dialog_ = nullptr;
  platform::TEdit* name_ = nullptr;
  platform::TEdit* title_ = nullptr;
  std::unique_ptr<TBookFilesPage> page_;
  std::vector<int> shown_;  // the pages the page showed
  bool fontsRefused_ = false;
};

}  // namespace

// The first file names the midlet and the book while the initial name and title stand; a name
// the user typed stays; Clear brings the initial ones back.
TEST_F(BookFilesPage, TheFirstFileProposesNameAndTitle) {
  const std::string war = Book("War and Peace.txt");
  const std::string second = Book("Second.htm");
  services_.ScriptDialog({war});
  page_->AddFiles();
  EXPECT_EQ(page_->Files(), (std::vector<std::string>{war}));
  EXPECT_EQ(name_->Text(), "WarandPeace");
  EXPECT_EQ(title_->Text(), "War and Peace");

  name_->SetTextValue("Mine");
  services_.ScriptDialogCancel();
  page_->AddFiles();
  EXPECT_EQ(name_->Text(), "Mine");
  page_->ClearFiles();
  EXPECT_TRUE(page_->Files().empty());
  EXPECT_EQ(name_->Text(), "MyMidlet");
  EXPECT_EQ(title_->Text(), "MyBook");
  services_.ScriptDialog({second, war});
  page_->AddFiles();
  EXPECT_EQ(page_->Files(), (std::vector<std::string>{second, war}));
  EXPECT_EQ(name_->Text(), "Second");
  EXPECT_EQ(title_->Text(), "Second");

  name_->SetTextValue("Mine");
  title_->SetTextValue("My own");
  page_->ClearFiles();
  services_.ScriptDialog({war});
  page_->AddFiles();
  EXPECT_EQ(name_->Text(), "WarandPeace");
  // The initial texts of a new language are the ones proposals replace from then on.
  page_->ClearFiles();
  name_->SetTextValue("Kniga");
  title_->SetTextValue("Moya kniga");
  page_->KeepInitialNames();
  services_.ScriptDialog({second});
  page_->AddFiles();
  EXPECT_EQ(name_->Text(), "Second");
  EXPECT_EQ(title_->Text(), "Second");
  page_->ClearFiles();
  EXPECT_EQ(name_->Text(), "Kniga");
  EXPECT_EQ(title_->Text(), "Moya kniga");
}

TEST_F(BookFilesPage, MovesAndRemovesTheSelectedFile) {
  const std::vector<std::string> three = {Book("a.txt"), Book("b.txt"), Book("c.txt")};
  services_.ScriptDialog(three);
  page_->AddFiles();
  const std::string a = three[0], b = three[1], c = three[2];
  struct Case {
    const char* what;
    int selected;
    void (TBookFilesPage::*button)();
    std::vector<std::string> files;
    int selectedAfter;
  } cases[] = {
      {"the first up: nothing", 0, &TBookFilesPage::MoveUp, {a, b, c}, 0},
      {"the first down", 0, &TBookFilesPage::MoveDown, {b, a, c}, 1},
      {"the last down: nothing", 2, &TBookFilesPage::MoveDown, {b, a, c}, 2},
      {"the last up", 2, &TBookFilesPage::MoveUp, {b, c, a}, 1},
      {"none selected: nothing", -1, &TBookFilesPage::MoveUp, {b, c, a}, -1},
      {"none selected: nothing removed", -1, &TBookFilesPage::RemoveFile, {b, c, a}, -1},
      {"the middle removed", 1, &TBookFilesPage::RemoveFile, {b, a}, -1},
  };
  for (const Case& k : cases) {
    Select(k.selected);
    (page_.get()->*k.button)();
    EXPECT_EQ(page_->Files(), k.files) << k.what;
    if (k.selectedAfter >= 0) {
      EXPECT_EQ(files_->ItemIndex(), k.selectedAfter) << k.what;
    }
  }
}

// Leaving for the name page needs files, each of them there; else this page is shown again
// with the message.
TEST_F(BookFilesPage, LeavingNeedsFilesThatExist) {
  const char* const unableToOpen =
      "Wizard is unable to open one of the specified text files, or no files specified. Please specify valid text "
      "files.";
  const std::string kept = Book("books/kept.txt");
  const std::string gone = (tmp_.Path() / "books" / "gone.txt").string();
  struct Case {
    const char* what;
    std::vector<std::string> files;
    bool refused;
  } cases[] = {
      {"no files", {}, true},
      {"one file gone", {kept, gone}, true},
      {"a folder for a file", {(tmp_.Path() / "books").string()}, true},
      {"every file there", {kept, kept}, false},
  };
  for (const Case& k : cases) {
    files_->Items()->Clear();
    for (const std::string& f : k.files) files_->Items()->Add(f);
    services_.messages.clear();
    shown_.clear();
    EXPECT_EQ(page_->RefuseLeaving(), k.refused) << k.what;
    if (!k.refused) {
      EXPECT_TRUE(services_.messages.empty()) << k.what;
      EXPECT_TRUE(shown_.empty()) << k.what;
      continue;
    }
    EXPECT_EQ(shown_, (std::vector<int>{pgEmbed})) << k.what;
    ASSERT_EQ(services_.messages.size(), 1u) << k.what;
    EXPECT_EQ(services_.messages[0].text, unableToOpen);
    EXPECT_EQ(services_.messages[0].caption, "Error");
    EXPECT_EQ(services_.messages[0].icon, TMsgIcon::Error);
  }
}

// Entering the page ends there when the fonts chosen before do not fit.
TEST_F(BookFilesPage, EnteringEndsWhenTheFontsDoNotFit) {
  for (bool refused : {false, true}) {
    fontsRefused_ = refused;
    EXPECT_EQ(page_->Enter(true), !refused);
    EXPECT_EQ(page_->Enter(false), !refused);
  }
  EXPECT_TRUE(page_->ShowsHelp());
  EXPECT_FALSE(page_->ShowsRestart());
}
