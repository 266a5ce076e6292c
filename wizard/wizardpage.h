// One page of the builder's wizard as an object: what it does when the wizard enters it, while
// its controls are brought up to date, and when the wizard is left on it. The window owns one
// object per row of the page table (pagerules.h) and runs the steps of entering a page in the
// order of TWizardPage's functions below, each for the page shown at that moment: a step that
// shows another page hands the later steps to that page.
#pragma once

#include "assembly/phones.h"
#include "platform/system/inifile.h"

#include <functional>
#include <string>

namespace platform {
class TRadioButton;
}

namespace wizard {

class TSettingsStore;

// A named text of the program in the current language.
std::string Text(const char* name);
// The path names an existing file; one the program may read.
bool FileExists(const std::string& path);
bool ReadableFile(const std::string& path);

// A page that does nothing of its own; the pages that do derive from it.
class TWizardPage {
public:
  virtual ~TWizardPage() = default;

  // The window's Help and Restart buttons while the page is shown.
  virtual bool ShowsHelp() const { return true; }
  virtual bool ShowsRestart() const { return false; }

  // --- entering, step by step ---
  // Before anything of the page is read: true when the choices made before cannot go on to
  // this page (it has shown another page and said why), which ends the entry.
  virtual bool Refuse() { return false; }
  // After the settings file's keys of the page were restored, which happens on its first visit
  // in a run (`firstVisit`). False when the page has shown another one and the entry ends.
  virtual bool Enter(bool /*firstVisit*/) { return true; }
  // Brings the page's own controls up to date (the window's UpdateControls while the page is
  // shown, also outside an entry).
  virtual void UpdateControls() {}
  // Once the controls are up to date.
  virtual void Entered(bool /*firstVisit*/) {}
  // Last, after the advanced options have been turned to their first tab. False when the
  // entry is to run again for the page now shown (the build page has moved on).
  virtual bool Shown() { return true; }

  // --- leaving ---
  // The window is closed by its Cancel (or Finish) button while the page is shown.
  virtual void Leave() {}
};

// What the pages read of their window besides their own controls.
struct TPageWindow {
  TSettingsStore& Store;
  bool& Updating;  // the window's "controls are being set" flag
  // The edition: rbFullVersion, rbLiteVersion, rbTinyVersion.
  platform::TRadioButton* Full = nullptr;
  platform::TRadioButton* Lite = nullptr;
  platform::TRadioButton* Tiny = nullptr;
  std::function<void(int page)> ShowPage;  // sets the notebook's page directly
  std::function<void()> UpdateControls;
  // The selected phone model row; it is the one the settings file holds; it is the list row.
  std::function<const assembly::TPhoneListItem&()> Model;
  std::function<bool()> SavedModel;
  std::function<bool()> ListRow;
  std::function<platform::TIniFile()> Settings;
};

}  // namespace wizard
