// The book files page: the list of text and HTML files that make the book, in their order,
// and the midlet name and book title it proposes from the first of them.
#pragma once

#include "wizard/wizardpage.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class TEdit;
class TListBox;
class TOpenDialog;
}  // namespace platform

namespace wizard {

class TBookFilesPage : public TWizardPage {
public:
  // The page's components, and the midlet name and book title of the name page.
  struct TControls {
    platform::TListBox* Files = nullptr;
    platform::TOpenDialog* OpenDialog = nullptr;
    platform::TEdit* MidletName = nullptr;
    platform::TEdit* BookTitle = nullptr;
  };
  // What the page reads of its window.
  struct TWindow {
    std::function<void(int page)> ShowPage;
    // The fonts chosen before do not fit the JAR size limit (the fonts page is shown and the
    // user told).
    std::function<bool()> FontsRefused;
  };
  TBookFilesPage(const TControls& controls, TWindow window);

  bool Enter(bool firstVisit) override;

  // The handlers of the page's buttons.
  void AddFiles();
  void RemoveFile();
  void ClearFiles();
  void MoveUp();
  void MoveDown();

  std::vector<std::string> Files() const;
  // Leaving for the name page: without files, or with one that does not exist, the page is
  // shown again with a message. True when it was.
  bool RefuseLeaving();
  // Takes the midlet name and book title now shown as the initial ones of the language: while
  // they stand, adding files proposes a name and title of their own, and Clear puts them back.
  void KeepInitialNames();

private:
  void Move(int from, int to);

  TControls controls_;
  TWindow window_;
  std::string initialMidletName_, initialBookTitle_;
};

}  // namespace wizard
