#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm {

class Workspace;

// What the Find and Replace windows share: modeless, deleted when closed,
// a Direction frame (Down chosen, and the search set to go down, when the
// window opens), a Match Case box that sets the flag when clicked, Cancel
// and Escape handing the Find box and the box's state to the search, and
// the mouse over the window clearing the status text.
class SearchDialog : public QDialog {
 public:
  SearchDialog(Workspace& workspace, const QString& objectName, const QString& caption, QWidget* parent);

  // Fills the Find box and brings the window up with the keyboard in it.
  void Fill(const QString& findText);

 protected:
  // The direction frame and the Match Case box, for the layout.
  QWidget* MakeDirectionFrame();
  QCheckBox* MakeMatchCaseBox();
  QPushButton* MakeButton(const QString& caption, const QString& objectName);
  // The document's window takes the keyboard back after a search; this
  // window first moves off the text it found, if it covers it.
  void ReturnToDocument();
  // Places the window where it hides neither the found text nor, when the
  // screen has room beside the main window, any of the document: at the
  // first showing always, later only when it covers the found text.
  void KeepClearOfMatch();
  // The Cancel button's action.
  void Cancel();

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Watches the window and every control for the mouse coming over them.
  void WatchMouse();

  Workspace& workspace_;
  QLineEdit* find_ = nullptr;
  QCheckBox* matchCase_ = nullptr;
  bool placed_ = false;
};

}  // namespace qm
