// Renders every page of the builder wizard offscreen to PNG files, so that a person can look
// at the window without a display:
//   wizard_shot_ui [--lite|--tiny] [--advanced] [--language id] <output folder> [page ...]
// Each page is shown with its controls brought up to date, as on entering it; --lite and
// --tiny choose that edition first, --advanced shows the advanced options, --language shows
// the pages in a language of the language folder beside the program (1049, 1051, 1058).
#include "localisation/langmanager.h"
#include "platform/ui/application.h"
#include "support/fakeservices.h"
#include "wizard/mainform.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <utility>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct ShotOptions {
  std::string Edition;  // "--lite", "--tiny" or empty
  bool Advanced = false;
  int Language = 0;  // 0: the program's own
  std::string Folder;
  std::vector<int> Pages;
};

// The options of the command line; false when no output folder is named.
bool ParseOptions(const std::vector<std::string>& args, ShotOptions& options) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--language" && i + 1 < args.size()) options.Language = std::atoi(args[++i].c_str());
    else if (a == "--lite" || a == "--tiny") options.Edition = a;
    else if (a == "--advanced") options.Advanced = true;
    else if (options.Folder.empty()) options.Folder = a;
    else options.Pages.push_back(std::atoi(a.c_str()));
  }
  if (options.Folder.empty()) return false;
  if (options.Folder.back() != '/') options.Folder += '/';
  if (options.Pages.empty())
    for (int i = 0; i < wizard::kPageCount; ++i) options.Pages.push_back(i);
  return true;
}

// The language, the edition and the advanced options, chosen as a user chooses them.
void Choose(wizard::TForm1& form, const ShotOptions& options) {
  wizard::TForm1Parts& p = form.Parts();
  if (options.Language != 0) {
    // Chosen on the first page as a user does, so that the welcome page keeps it.
    for (auto [id, button] : {std::pair{1049, p.RadioButton5}, std::pair{1051, p.RadioButton2},
                              std::pair{1058, p.RadioButton3}, std::pair{1045, p.RadioButton1}})
      if (id == options.Language) button->SetChecked(true);
    localisation::LangManager().SwitchLanguage(static_cast<uint16_t>(options.Language));
  }
  if (options.Edition == "--lite") p.rbLiteVersion->SetChecked(true);
  if (options.Edition == "--tiny") p.rbTinyVersion->SetChecked(true);
  if (options.Advanced) p.rbShowAdvancedOptions->SetChecked(true);
}

// Shows the page with its controls brought up to date and writes it as pageN.png; false when
// the file cannot be written.
bool Shoot(wizard::TForm1& form, int page, const std::string& folder) {
  form.ShowPage(page);
  form.UpdateControls();
  form.Parts().PageManager1->CheckButtons();
  QApplication::processEvents();
  QImage shot = form.Widget()->grab().toImage();
  std::string name = folder + "page" + std::to_string(page) + ".png";
  if (!shot.save(QString::fromStdString(name))) return false;
  std::printf("%s\n", name.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  ShotOptions options;
  if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
    std::fprintf(stderr, "usage: %s [--lite|--tiny] [--advanced] [--language id] <output folder> [page ...]\n",
                 argv[0]);
    return 2;
  }
  platform::TApplication& app = platform::Application();
  app.Initialize(argc, argv);
  platform::TFakeServices services;  // no message boxes or dialogs pop up
  QDir().mkpath(QString::fromStdString(options.Folder));
  int written = 0;
  {
    auto form = platform::CreateForm<wizard::TForm1>();
    form->ShowForm();
    Choose(*form, options);
    for (int page : options.Pages) written += Shoot(*form, page, options.Folder) ? 1 : 0;
    for (const auto& m : services.messages) std::printf("message: %s\n", m.text.c_str());
  }
  localisation::FreeLangManager();
  return written == static_cast<int>(options.Pages.size()) ? 0 : 1;
}
