// The wizard's pages that are not large enough for a file of their own: each takes its
// controls and what it reads of the window, and does its part of entering and leaving (see
// wizardpage.h). The fonts, book files and advanced options pages have files of their own.
#pragma once

#include "wizard/wizardpage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TOpenDialog;
class TPanel;
class TSaveDialog;
}  // namespace platform

namespace controls {
class TMySpinEdit;
class TUrlLabel;
}  // namespace controls

namespace wizard {

class TBookFilesPage;
class TFontsPage;

// Page 0: the wizard's own language; the Help button is not shown on it.
class TWizardLanguagePage : public TWizardPage {
public:
  bool ShowsHelp() const override { return false; }
};

// Page 1 switches the wizard to the language chosen on page 0.
class TWelcomePage : public TWizardPage {
public:
  // The language buttons of page 0.
  struct TControls {
    platform::TRadioButton* English = nullptr;    // RadioButton4
    platform::TRadioButton* Russian = nullptr;    // RadioButton5
    platform::TRadioButton* Slovak = nullptr;     // RadioButton2
    platform::TRadioButton* Ukrainian = nullptr;  // RadioButton3
    platform::TRadioButton* Polish = nullptr;     // RadioButton1 (hidden)
  };
  struct TWindow {
    std::function<void(const std::string& manual)> SetHelpFile;  // a file of the manual folder
    std::function<void()> LanguageChanged;                       // the window's texts follow the language
  };
  TWelcomePage(const TControls& controls, TWindow window) : controls_(controls), window_(std::move(window)) {}

  // Switches to the wizard language of the checked button; a language that cannot be loaded
  // is reported and the current one (and its button) stays.
  void UpdateControls() override;

private:
  TControls controls_;
  TWindow window_;
};

// Page 3: the phone model, its JAR size limit and core, and the phone list file of the list row.
class TPhoneModelPage : public TWizardPage {
public:
  struct TControls {
    platform::TComboBox* Model = nullptr;
    controls::TMySpinEdit* JarLimit = nullptr;  // kilobytes
    platform::TLabel* CoreDescription = nullptr;
    platform::TOpenDialog* PhoneListDialog = nullptr;
  };
  // `coreDescriptions`: the description of each core in the current language.
  TPhoneModelPage(const TControls& controls, TPageWindow window, const std::array<std::string, 10>& coreDescriptions)
      : controls_(controls), window_(std::move(window)), coreDescriptions_(coreDescriptions) {}

  // The model's JAR limit and core description.
  void UpdateControls() override;
  // The saved JAR limit wins over the model's only on the first visit; the list row's text
  // follows the edition.
  void Entered(bool firstVisit) override;
  // The handler of a model chosen: the list row of lite and tiny asks for the phone list file.
  void ChangeModel();

private:
  TControls controls_;
  TPageWindow window_;
  const std::array<std::string, 10>& coreDescriptions_;
};

// Page 4: the key layout, the model's or the saved one, or a file of the user's.
class TKeyConfigPage : public TWizardPage {
public:
  struct TControls {
    platform::TComboBox* Layout = nullptr;
    platform::TLabel* Description = nullptr;
    platform::TOpenDialog* LayoutDialog = nullptr;
  };
  // `descriptions`: the description of each key layout in the current language.
  TKeyConfigPage(const TControls& controls, TPageWindow window, const std::array<std::string, 14>& descriptions)
      : controls_(controls), window_(std::move(window)), descriptions_(descriptions) {}

  // A model that cannot run the reader goes back to the phone model page.
  bool Refuse() override;
  // On every visit: the model's key layout, or the saved one when the model is the saved model.
  bool Enter(bool firstVisit) override;
  // The handler of a layout chosen: "Custom keys configuration..." asks for the file.
  void ChangeLayout();

private:
  void ShowDescription();

  TControls controls_;
  TPageWindow window_;
  const std::array<std::string, 14>& descriptions_;
};

// Page 5: the midlet's interface language.
class TInterfaceLanguagePage : public TWizardPage {
public:
  // The buttons in interface-language index order (rbilEnglishCE .. rbilGreek).
  using TButtons = std::array<platform::TRadioButton*, 11>;
  TInterfaceLanguagePage(const TButtons& buttons, TPageWindow window, TFontsPage& fonts)
      : buttons_(buttons), window_(std::move(window)), fonts_(fonts) {}

  // The fonts page starts again from defaults.
  bool Enter(bool firstVisit) override;
  // The tiny edition has no right-to-left interface languages.
  bool Shown() override;

  // The index of the first checked button (0 when none); checks the button of an index.
  uint8_t Language() const;
  void SetLanguage(uint8_t index);
  const TButtons& Buttons() const { return buttons_; }

private:
  TButtons buttons_;
  TPageWindow window_;
  TFontsPage& fonts_;
};

// Page 6: ZIP support, which a JAR limit of 98 KB or less rules out.
class TZipSupportPage : public TWizardPage {
public:
  struct TControls {
    platform::TRadioButton* With = nullptr;
    platform::TRadioButton* Without = nullptr;
    platform::TLabel* CannotZip = nullptr;
    controls::TMySpinEdit* JarLimit = nullptr;  // kilobytes
  };
  TZipSupportPage(const TControls& controls, TPageWindow window, TFontsPage& fonts)
      : controls_(controls), window_(std::move(window)), fonts_(fonts) {}

  bool Enter(bool firstVisit) override;  // the fonts page starts again from defaults
  void UpdateControls() override;

private:
  TControls controls_;
  TPageWindow window_;
  TFontsPage& fonts_;
};

// Page 7: the JSR-75 storage folder, the model's or the saved one.
class TStoragePage : public TWizardPage {
public:
  TStoragePage(platform::TEdit* storage, TPageWindow window, TFontsPage& fonts)
      : storage_(storage), window_(std::move(window)), fonts_(fonts) {}

  // The fonts page starts again from defaults; on every visit the model's storage folder, or
  // the saved one when the model is the saved model.
  bool Enter(bool firstVisit) override;
  // The handler of the page's question link: its help topic.
  void ShowHelp();

private:
  platform::TEdit* storage_;
  TPageWindow window_;
  TFontsPage& fonts_;
};

// Page 10: the midlet name, the book title and the introduction text.
class TMidletNamePage : public TWizardPage {
public:
  struct TControls {
    platform::TEdit* MidletName = nullptr;
    platform::TEdit* BookTitle = nullptr;
  };
  TMidletNamePage(const TControls& controls, TPageWindow window, TBookFilesPage& books)
      : controls_(controls), window_(std::move(window)), books_(books) {}

  // Lite and tiny need book files that can be read; without them the book files page is shown
  // and the entry goes on for it.
  bool Enter(bool firstVisit) override;
  // Leaving lite or tiny for a later page: the name and the title are trimmed and checked, each
  // with its own message; either fault shows this page again. True when one did.
  bool RefuseLeaving();

private:
  TControls controls_;
  TPageWindow window_;
  TBookFilesPage& books_;
};

// Page 11: the pictures of an HTML book.
class TImagesPage : public TWizardPage {
public:
  struct TControls {
    // None, black and white, 16, 64 and 256 colours.
    std::array<platform::TRadioButton*, 5> Colors{};
    platform::TCheckBox* ScaleDown = nullptr;
    controls::TMySpinEdit* MaxWidth = nullptr;
    controls::TMySpinEdit* MaxHeight = nullptr;
    platform::TLabel* MaxWidthLabel = nullptr;
    platform::TLabel* MaxHeightLabel = nullptr;
  };
  TImagesPage(const TControls& controls, TPageWindow window, TMidletNamePage& names)
      : controls_(controls), window_(std::move(window)), names_(names) {}

  // First visit with another model than the saved one: a black-and-white display gets black
  // and white pictures.
  bool Enter(bool firstVisit) override;
  void UpdateControls() override;
  bool Shown() override;  // the name page's checks

  // Checks the colour button of a picture quality (0 none .. 4 256 colours).
  void SetColors(uint8_t colors);

private:
  TControls controls_;
  TPageWindow window_;
  TMidletNamePage& names_;
};

// Page 13: entering it starts the build.
class TBuildPage : public TWizardPage {
public:
  // `build` starts the build and says which page to show then.
  TBuildPage(std::function<int()> build, std::function<void(int page)> showPage)
      : build_(std::move(build)), showPage_(std::move(showPage)) {}

  bool Shown() override;

private:
  std::function<int()> build_;
  std::function<void(int page)> showPage_;
};

// Page 14: after a build; the Cancel button has become Finish.
class TFinishPage : public TWizardPage {
public:
  struct TControls {
    platform::TButton* Prev = nullptr;
    platform::TButton* Next = nullptr;
    platform::TButton* Cancel = nullptr;
    platform::TPanel* Note = nullptr;
    platform::TLabel* NoteText = nullptr;
    controls::TUrlLabel* NoteLink = nullptr;
    platform::TCheckBox* OpenFolder = nullptr;
    platform::TSaveDialog* SaveDialog = nullptr;  // the file the build wrote
  };
  // `save` writes the settings file: false when it cannot, `reason` then says why.
  TFinishPage(const TControls& controls, TPageWindow window, std::function<bool(std::string* reason)> save)
      : controls_(controls), window_(std::move(window)), save_(std::move(save)) {}

  bool ShowsRestart() const override { return true; }
  // Finish instead of Cancel, and the note on the phone's file system.
  bool Shown() override;
  // Finish saves the settings and may open the output folder.
  void Leave() override;
  // The handler of the note's link: its help topic.
  void ShowNoteHelp();

private:
  TControls controls_;
  TPageWindow window_;
  std::function<bool(std::string* reason)> save_;
};

}  // namespace wizard
