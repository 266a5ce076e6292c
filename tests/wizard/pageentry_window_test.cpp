// The order in which entering a page does its work: what a page reads and sets, checks and
// refuses, message by message, when one entry does several of these things.
#include "builderwindow_support.h"

#include "platform/ui/radiobutton.h"
#include "wizard/pagerules.h"

#include <functional>
#include <string>
#include <vector>

using namespace wizard;
using platform::TMsgIcon;

namespace {

class PageEntry : public wizard::testing::BuilderWindowTest {};

const char* const kUnableToOpen =
    "Wizard is unable to open one of the specified text files, or no files specified. Please specify valid text "
    "files.";
const char* const kInvalidName =
    "Invalid midlet name. Midlet name should contain only english letters, numbers and spaces. Maximum length is 14.";
const char* const kInvalidTitle = "Invalid or empty book title. Maximum length is 16.";
const char* const kNotSupported = "Unfortunatelly, this phone is not supported by Tomefalcon.";
const char* const kTooBig =
    "Selected fonts do not fit into the JAR size limit of the phone. Please select smaller fonts, switch off negative "
    "support or ZIP support. Midlet size should not be large than ";

struct TShown {
  std::string caption;
  std::string text;  // the message's beginning
  TMsgIcon icon;
};

}  // namespace

TEST_F(PageEntry, EachStepComesInItsPlace) {
  const int bw = FindRow([](const assembly::TPhoneListItem& r) { return r.BlackAndWhite != 0; });
  const int unsupported = FindRow([](const assembly::TPhoneListItem& r) { return r.NotSupported != 0; });
  ASSERT_GT(bw, 0);
  ASSERT_GT(unsupported, 0);
  const std::string help = Path("gone/help.txt");
  const std::string unsupportedRow = std::to_string(unsupported);
  struct Case {
    const char* what;
    std::string ini;
    std::function<void(TForm1&)> before;
    int enter;
    std::vector<TShown> shown;
    int endsOn;
    std::function<void(TForm1&)> after;
  };
  const Case cases[] = {
      {"an unsupported model is refused before anything of the key layout page is read",
       "[PI_PHONEMODELPAGE]\r\ncbPhoneModel=" + unsupportedRow + "\r\n[PI_KEYCONFIGPAGE]\r\nkcid=9\r\n",
       [&](TForm1& f) {
         f.Parts().cbPhoneModel->SetItemIndex(unsupported);
         f.Parts().cbKeysConfig->SetItemIndex(2);
       },
       pgKeyConfig,
       {{"Not supported!", kNotSupported, TMsgIcon::Warning}},
       pgPhoneModel,
       [](TForm1& f) {
         EXPECT_EQ(f.Parts().cbKeysConfig->ItemIndex(), 2);
         EXPECT_FALSE(f.Parts().FPageVisited[pgKeyConfig]);
       }},
      {"the advanced options are read, and their stale help file told, before the fonts are found too large",
       "[PI_ADVANCEDOPTIONSPAGE]\r\ncbCustomHelpFile=1\r\nedCustomHelpFile=" + help + "\r\n",
       [](TForm1& f) {
         f.Parts().cbPhoneModel->SetItemIndex(kNokia6230);
         f.Parts().spJARLimit->SetMinValue(1);
         f.Parts().spJARLimit->SetValue(2);
       },
       pgAdvancedOptions,
       {{"Warning", "The help file \"" + help + "\" named in the settings cannot be read", TMsgIcon::Warning},
        {"JAR limit exceeded", kTooBig, TMsgIcon::Warning}},
       pgFonts,
       [](TForm1& f) {
         EXPECT_TRUE(f.Parts().FPageVisited[pgAdvancedOptions]);
         EXPECT_FALSE(f.Parts().cbCustomHelpFile->Checked());
         EXPECT_TRUE(f.Parts().NextBtn->Enabled());
       }},
      {"the introduction text is restored before the book files are refused",
       "[PI_MIDLETNAMEPAGE]\r\nmmIntroText=first|second\r\n",
       [](TForm1& f) { f.Parts().rbLiteVersion->SetChecked(true); },
       pgMidletName,
       {{"Error", kUnableToOpen, TMsgIcon::Error}},
       pgEmbed,
       [](TForm1& f) { EXPECT_EQ(f.Parts().mmIntroText->Text(), "first\r\nsecond"); }},
      {"the pictures page is restored and brought up to date before the name and title are refused",
       "[PI_IMAGESPAGE]\r\nrb256ColorsImages=1\r\n",
       [&](TForm1& f) {
         f.Parts().rbLiteVersion->SetChecked(true);
         f.Parts().cbPhoneModel->SetItemIndex(bw);
         f.Parts().edMidletName->SetTextValue("my_book");
         f.Parts().edBookTitle->SetTextValue("   ");
         f.Parts().cbScaleDown->SetEnabled(false);
       },
       pgImages,
       {{"Error", kInvalidName, TMsgIcon::Warning}, {"Error", kInvalidTitle, TMsgIcon::Warning}},
       pgMidletName,
       [](TForm1& f) {
         EXPECT_TRUE(f.Parts().rbBlackAndWhiteImages->Checked());
         EXPECT_TRUE(f.Parts().cbScaleDown->Enabled());
         EXPECT_EQ(f.Parts().edBookTitle->Text(), "");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteIni(c.ini);
    Create();
    c.before(*form_);
    services_.messages.clear();
    Enter(c.enter);
    ASSERT_EQ(services_.messages.size(), c.shown.size());
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(services_.messages[i].caption, c.shown[i].caption) << i;
      EXPECT_EQ(services_.messages[i].text.substr(0, c.shown[i].text.size()), c.shown[i].text) << i;
      EXPECT_EQ(services_.messages[i].icon, c.shown[i].icon) << i;
    }
    EXPECT_EQ(Page(), c.endsOn);
    c.after(*form_);
    form_.reset();
  }
}

// A build cancelled in its file dialog goes back to the advanced options, whose entry runs
// again: its name and title checks too.
TEST_F(PageEntry, ACancelledBuildEntersTheAdvancedOptionsAgain) {
  Create();
  form_->Parts().rbLiteVersion->SetChecked(true);
  form_->Parts().cbPhoneModel->SetItemIndex(kNokia6230);
  form_->Parts().lbTextFiles->Items()->Add(BookFile("books/Reader.txt"));
  form_->Parts().edMidletName->SetTextValue("Reader");
  form_->Parts().edBookTitle->SetTextValue("");
  form_->Parts().tcAdvancedOptions->SetActivePageIndex(1);
  services_.ScriptDialogCancel();
  Enter(pgBuild);
  ASSERT_EQ(services_.messages.size(), 1u);
  EXPECT_EQ(services_.messages[0].text, kInvalidTitle);
  EXPECT_EQ(Page(), pgMidletName);
  EXPECT_TRUE(form_->Parts().FPageVisited[pgAdvancedOptions]);
  EXPECT_EQ(form_->Parts().tcAdvancedOptions->ActivePage(), form_->Parts().tcAdvancedOptions->Pages(0));
}
