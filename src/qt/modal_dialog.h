#pragma once

#include <QDialog>

#include <functional>
#include <map>

class QEvent;
class QKeyEvent;
class QPushButton;
class QToolButton;

namespace qm {

class Workspace;

// A key press of Enter or the keypad's Enter.
bool IsEnterPress(const QEvent* event);

// A push button that never becomes the default button: Enter is the
// dialog's business, not the button's.
QPushButton* MakePlainButton(QWidget* parent, const QString& caption, const QString& objectName);

// The frame every modal dialog of the program shares: its object name and
// caption, modal, centred on the screen when it runs, the keyboard handed
// back to the active document afterwards, F1 and the help button opening
// its help topic. Enter presses no button unless the dialog says so: in a
// watched field it runs that field's action (or nothing), elsewhere it does
// nothing or, where the dialog asks for it, presses the focused button.
// Escape and the window's close button reject the dialog.
class ModalDialog : public QDialog {
 public:
  // A dialog that reaches no workspace: no help button, and nothing is
  // handed the keyboard after it runs.
  ModalDialog(const QString& objectName, const QString& caption, QWidget* parent = nullptr);
  ModalDialog(Workspace& workspace, const QString& objectName, const QString& caption, QWidget* parent = nullptr);

  // The page F1 and the help button open.
  void SetHelpTopic(int topic);
  int HelpTopic() const;
  // The small help button: a click is F1, the dialog's help topic.
  QToolButton* MakeHelpButton(const QString& objectName = QStringLiteral("HelpButton"));
  // A plain button of this dialog (see MakePlainButton).
  QPushButton* MakeButton(const QString& caption, const QString& objectName);

  // Enter on a focused push button presses it; by default Enter outside the
  // watched fields does nothing.
  void SetEnterPressesFocusedButton(bool presses) { enterPressesFocusedButton_ = presses; }
  // A dialog opened over another dialog leaves the keyboard where it was.
  void SetReturnsFocusToDocument(bool returns) { returnsFocus_ = returns; }

  // Centres, runs modally, and afterwards hands the keyboard to the
  // document.
  int Run();

 protected:
  // Enter in `control` (and in an editable combo box's text box) runs
  // `action`; with no action Enter does nothing there, even in a box of
  // several lines.
  void WatchEnter(QWidget* control, std::function<void()> action);
  Workspace* workspace() const { return workspace_; }

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Workspace* workspace_ = nullptr;
  std::map<QObject*, std::function<void()>> enterFields_;
  bool enterPressesFocusedButton_ = false;
  bool returnsFocus_ = true;
};

}  // namespace qm
