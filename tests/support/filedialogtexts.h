// Qt's own texts of the file dialogs the programs show through the desktop's services, read
// while a dialog is open. Include only from test sources.
#pragma once

#include "platform/ui/services.h"

#include <QApplication>
#include <QFileDialog>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>

namespace testing_support {

// A file dialog's title, the labels of its folder, name and type boxes, and its two buttons.
struct TDialogTexts {
  std::u16string title, lookIn, fileName, fileType, accept, reject;
  bool operator==(const TDialogTexts&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TDialogTexts& d) {
  for (const std::u16string* t : {&d.title, &d.lookIn, &d.fileName, &d.fileType, &d.accept, &d.reject})
    out << "[" << QString::fromStdU16String(*t).toStdString() << "] ";
  return out;
}

inline std::u16string U16(const QString& s) { return s.toStdU16String(); }

// Runs `run` with the desktop's own services (not a test's scripted ones) and reads the texts
// of the file dialog it shows, which is then cancelled; without a dialog the texts are empty.
inline TDialogTexts WhileFileDialogShows(const std::function<void()>& run) {
  TDialogTexts texts;
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QFileDialog*>(w);
      if (d == nullptr || !d->isVisible()) continue;
      if (!seen)
        texts = {U16(d->windowTitle()),
                 U16(d->labelText(QFileDialog::LookIn)),
                 U16(d->labelText(QFileDialog::FileName)),
                 U16(d->labelText(QFileDialog::FileType)),
                 U16(d->labelText(QFileDialog::Accept)),
                 U16(d->labelText(QFileDialog::Reject))};
      seen = true;
      d->reject();
    }
  });
  poll.start(10);
  platform::TServices* scripted = platform::SetServices(nullptr);
  run();
  platform::SetServices(scripted);
  poll.stop();
  return texts;
}

}  // namespace testing_support
