#include "wizard/bookfilespage.h"

#include "assembly/sanitisers.h"
#include "platform/ui/edit.h"
#include "platform/ui/listbox.h"
#include "platform/ui/opendialog.h"
#include "platform/ui/services.h"
#include "wizard/pagerules.h"

#include <algorithm>

using namespace platform;

namespace wizard {

TBookFilesPage::TBookFilesPage(const TControls& controls, TWindow window)
    : controls_(controls), window_(std::move(window)) {
  KeepInitialNames();
}

bool TBookFilesPage::Enter(bool /*firstVisit*/) { return !window_.FontsRefused(); }

void TBookFilesPage::KeepInitialNames() {
  initialMidletName_ = controls_.MidletName->Text();
  initialBookTitle_ = controls_.BookTitle->Text();
}

std::vector<std::string> TBookFilesPage::Files() const { return controls_.Files->Items()->ToVector(); }

void TBookFilesPage::AddFiles() {
  TOpenDialog* dialog = controls_.OpenDialog;
  if (!dialog->Execute()) return;
  TStrings* items = controls_.Files->Items();
  for (int i = 0; i < dialog->Files()->Count(); ++i) items->Add(dialog->Files()->Strings(i));
  if (items->Count() == 0) return;
  if (controls_.MidletName->Text() == initialMidletName_)
    controls_.MidletName->SetTextValue(assembly::MakeMidletNameFromPath((*items)[0]));
  if (controls_.BookTitle->Text() == initialBookTitle_)
    if (const std::string title = assembly::MakeBookTitleFromPath((*items)[0]); !title.empty())
      controls_.BookTitle->SetTextValue(title);
}

void TBookFilesPage::RemoveFile() {
  const int i = controls_.Files->ItemIndex();
  if (i >= 0 && i < controls_.Files->Items()->Count()) controls_.Files->Items()->Delete(i);
}

void TBookFilesPage::ClearFiles() {
  controls_.Files->Items()->Clear();
  controls_.MidletName->SetTextValue(initialMidletName_);
  controls_.BookTitle->SetTextValue(initialBookTitle_);
}

void TBookFilesPage::MoveUp() { Move(controls_.Files->ItemIndex(), controls_.Files->ItemIndex() - 1); }

void TBookFilesPage::MoveDown() { Move(controls_.Files->ItemIndex(), controls_.Files->ItemIndex() + 1); }

// The selected file changes places with its neighbour and stays selected; nothing at either end.
void TBookFilesPage::Move(int from, int to) {
  const int count = controls_.Files->Items()->Count();
  if (from < 0 || from >= count || to < 0 || to >= count) return;
  controls_.Files->Items()->Exchange(from, to);
  controls_.Files->SetItemIndex(to);
}

bool TBookFilesPage::RefuseLeaving() {
  const std::vector<std::string> files = Files();
  if (!files.empty() && std::all_of(files.begin(), files.end(), FileExists)) return false;
  window_.ShowPage(pgEmbed);
  Services().MessageBox(Text("UnableToOpen"), Text("UnableToOpenTitle"), TMsgIcon::Error);
  return true;
}

}  // namespace wizard
