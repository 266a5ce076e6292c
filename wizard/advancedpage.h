// The advanced options page: the title lines, vendor and help file of a book midlet, and the
// advanced options with their defaults by phone model and edition.
#pragma once

#include "wizard/batchrun.h"
#include "wizard/wizardpage.h"

#include <functional>

namespace platform {
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TMemo;
class TOpenDialog;
class TPageControl;
class TRadioGroup;
}  // namespace platform

namespace controls {
class TMySpinEdit;
}

namespace wizard {

class TFontsPage;
class TMidletNamePage;

class TAdvancedOptionsPage : public TWizardPage {
public:
  struct TControls {
    platform::TRadioButton* Hide = nullptr;  // rbHideAdvancedOptions
    platform::TPageControl* Tabs = nullptr;
    platform::TCheckBox* DisableCrashRecover = nullptr;
    platform::TCheckBox* AlternativeRotation = nullptr;
    platform::TCheckBox* ForceHeightOn = nullptr;
    controls::TMySpinEdit* ForceHeight = nullptr;
    platform::TCheckBox* DataSizeOn = nullptr;
    controls::TMySpinEdit* DataSize = nullptr;
    platform::TCheckBox* StoragePathOn = nullptr;
    platform::TEdit* StoragePath = nullptr;
    platform::TCheckBox* FontPathOn = nullptr;
    platform::TEdit* FontPath = nullptr;
    platform::TCheckBox* CustomAttributesOn = nullptr;
    platform::TMemo* CustomAttributes = nullptr;
    platform::TRadioGroup* ColorConversion = nullptr;
    platform::TCheckBox* IgnoreNamesOn = nullptr;
    platform::TEdit* IgnoreNames = nullptr;
    platform::TCheckBox* IgnoreEmpty = nullptr;
    platform::TCheckBox* IgnoreSmall = nullptr;
    controls::TMySpinEdit* MinWidth = nullptr;
    controls::TMySpinEdit* MinHeight = nullptr;
    platform::TLabel* MinWidthLabel = nullptr;
    platform::TLabel* MinHeightLabel = nullptr;
    platform::TCheckBox* BacklightOn = nullptr;
    platform::TComboBox* Backlight = nullptr;
    // The book midlet's help file.
    platform::TCheckBox* HelpFileOn = nullptr;
    platform::TEdit* HelpFile = nullptr;
    platform::TOpenDialog* HelpFileDialog = nullptr;
  };
  // `values`: the values of the window's controls that the options' defaults start from.
  TAdvancedOptionsPage(const TControls& controls, TPageWindow window, std::function<BatchControls()> values,
                       TFontsPage& fonts, TMidletNamePage& names)
      : controls_(controls), window_(std::move(window)), values_(std::move(values)), fonts_(fonts), names_(names) {}

  // First visit: the defaults, or the saved options while they are shown, and a saved help
  // file that is gone is let go. Then the fonts chosen before must fit the JAR size limit.
  bool Enter(bool firstVisit) override;
  void UpdateControls() override;  // the options shown or not, each editor by its box
  bool Shown() override;           // the name page's checks

  // The options' defaults for the model and edition; the settings file's options over them.
  void Reset();
  void Load();
  // Sets the options to `values`; a spin edit whose box is unchecked keeps its value, and so
  // does the backlight method.
  void ShowValues(const BatchControls& values);

  // The handlers: a picture option or the show and hide buttons put the defaults back; the
  // help file's button asks for the file.
  void PutBackDefaults();
  void ChooseHelpFile();

private:
  void LetGoOfStaleHelpFile();

  TControls controls_;
  TPageWindow window_;
  std::function<BatchControls()> values_;
  TFontsPage& fonts_;
  TMidletNamePage& names_;
};

}  // namespace wizard
