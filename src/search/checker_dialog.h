#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace qm {

class Workspace;

// The HTML checker (Form1): Command2 checks the active document and appends
// the start tags pushed, the end tags met and the tags left open to the three
// fields, and each error's line to the list; Command1 or Escape closes it.
// Double-clicking an error line puts the document's caret on the error.
class CheckerDialog : public QDialog {
 public:
  explicit CheckerDialog(Workspace& workspace, QWidget* parent = nullptr);

  void Check();

 private:
  void GoToError(const QListWidgetItem* item);

  Workspace& workspace_;
  QLineEdit* pushed_;
  QLineEdit* ended_;
  QLineEdit* open_;
  QListWidget* errors_;
};

}  // namespace qm
