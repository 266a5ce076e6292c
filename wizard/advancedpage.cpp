#include "wizard/advancedpage.h"

#include "controls/spinedit.h"
#include "localisation/langmanager.h"
#include "platform/system/message.h"
#include "platform/system/namedtexts.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/memo.h"
#include "platform/ui/opendialog.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/radiobutton.h"
#include "platform/ui/radiogroup.h"
#include "wizard/fontspage.h"
#include "wizard/pages.h"
#include "wizard/settingsstore.h"

using namespace platform;

namespace wizard {

bool TAdvancedOptionsPage::Enter(bool firstVisit) {
  if (firstVisit) {
    if (controls_.Hide->Checked()) Reset();
    else Load();
    LetGoOfStaleHelpFile();
  }
  return !fonts_.RefuseLeaving();
}

// A help file of the settings that is gone: the midlet gets the built-in help.
void TAdvancedOptionsPage::LetGoOfStaleHelpFile() {
  if (!controls_.HelpFileOn->Checked() || ReadableFile(controls_.HelpFile->Text())) return;
  controls_.HelpFileOn->SetChecked(false);
  window_.Store.ReportStale(
      localisation::ProgramTexts().Compose("StaleHelpFile", {TMessage().Path(controls_.HelpFile->Text())}));
  window_.UpdateControls();
}

void TAdvancedOptionsPage::UpdateControls() {
  const TControls& c = controls_;
  c.Tabs->SetVisible(!c.Hide->Checked());
  c.ForceHeight->SetEnabled(c.ForceHeightOn->Checked());
  c.FontPath->SetEnabled(c.FontPathOn->Checked());
  c.StoragePath->SetEnabled(c.StoragePathOn->Checked());
  c.DataSize->SetEnabled(c.DataSizeOn->Checked());
  c.CustomAttributes->SetEnabled(c.CustomAttributesOn->Checked());
  c.IgnoreNames->SetEnabled(c.IgnoreNamesOn->Checked());
  const bool small = c.IgnoreSmall->Checked();
  c.MinWidth->SetEnabled(small);
  c.MinHeight->SetEnabled(small);
  c.MinWidthLabel->SetEnabled(small);
  c.MinHeightLabel->SetEnabled(small);
}

bool TAdvancedOptionsPage::Shown() {
  names_.RefuseLeaving();
  return true;
}

void TAdvancedOptionsPage::Reset() {
  BatchControls values = values_();
  ResetAdvancedValues(values);
  ShowValues(values);
}

void TAdvancedOptionsPage::Load() {
  Reset();
  window_.Store.RestoreAdvanced();
}

void TAdvancedOptionsPage::ShowValues(const BatchControls& values) {
  const TControls& c = controls_;
  const RecordControls& r = values.Record;
  c.DisableCrashRecover->SetChecked(r.DisableCrashRecover);
  c.AlternativeRotation->SetChecked(r.AlternativeRotation);
  c.ForceHeightOn->SetChecked(r.ForceHeightOn);
  if (r.ForceHeightOn) c.ForceHeight->SetValue(r.ForceHeight);
  c.DataSizeOn->SetChecked(r.DataSizeOn);
  if (r.DataSizeOn) c.DataSize->SetValue(r.DataSize);
  c.StoragePathOn->SetChecked(r.StoragePathOn);
  c.StoragePath->SetTextValue(r.StoragePath);
  c.FontPathOn->SetChecked(r.FontPathOn);
  c.FontPath->SetTextValue(r.FontPath);
  c.CustomAttributesOn->SetChecked(r.CustomAttributesOn);
  c.CustomAttributes->SetTextValue(r.CustomAttributes);
  const PictureControls& p = values.Pictures;
  c.ColorConversion->SetItemIndex(p.ColorConversion);
  c.IgnoreNamesOn->SetChecked(p.IgnoreNamesOn);
  c.IgnoreNames->SetTextValue(p.IgnoreNames);
  c.IgnoreEmpty->SetChecked(p.IgnoreEmpty);
  c.IgnoreSmall->SetChecked(p.IgnoreSmall);
  c.MinWidth->SetValue(p.MinWidth);
  c.MinHeight->SetValue(p.MinHeight);
  c.BacklightOn->SetChecked(r.BacklightControl);
  if (r.BacklightControl) c.Backlight->SetItemIndex(r.BacklightMethod);
}

void TAdvancedOptionsPage::PutBackDefaults() {
  if (window_.Updating) return;
  Reset();
  window_.UpdateControls();
}

void TAdvancedOptionsPage::ChooseHelpFile() {
  if (controls_.HelpFileDialog->Execute())
    controls_.HelpFile->SetTextValue(controls_.HelpFileDialog->Files()->Strings(0));
}

}  // namespace wizard
