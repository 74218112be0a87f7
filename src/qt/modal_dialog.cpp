/*
 * Implements the behaviour modal dialogs share: help topic, focus hand-back and the handling of
 * Enter. Enter arrives by two routes: eventFilter sees it first for controls given to WatchEnter
 * and consumes it, while keyPressEvent gets the presses that no child widget has accepted. Callers
 * show the dialog through Run, because a bare exec() neither centres it nor returns the keyboard
 * to the editor.
 */
#include "qt/modal_dialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "base/edit_surface.h"
#include "base/workspace.h"
#include "qt/centre_on_screen.h"

namespace qm {

namespace {
// The property the help window reads from the nearest widget that has one.
constexpr char kHelpTopicProperty[] = "helpTopic";
}  // namespace

bool IsEnterPress(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QPushButton* MakePlainButton(QWidget* parent, const QString& caption, const QString& objectName) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  button->setAutoDefault(false);
  return button;
}

ModalDialog::ModalDialog(const QString& objectName, const QString& caption, QWidget* parent) : QDialog(parent) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setModal(true);
}

ModalDialog::ModalDialog(Workspace& workspace, const QString& objectName, const QString& caption, QWidget* parent)
    : ModalDialog(objectName, caption, parent) {
  workspace_ = &workspace;
}

void ModalDialog::SetHelpTopic(int topic) { setProperty(kHelpTopicProperty, topic); }

// A topic that was never set leaves the property invalid, and toInt() then gives 0.
int ModalDialog::HelpTopic() const { return property(kHelpTopicProperty).toInt(); }

QToolButton* ModalDialog::MakeHelpButton(const QString& objectName) {
  auto* help = new QToolButton(this);
  help->setObjectName(objectName);
  help->setText("?");
  help->setToolTip("Help");
  connect(help, &QToolButton::clicked, this, [this] {
    if (workspace_) workspace_->ShowHelp(HelpTopic());
  });
  return help;
}

QPushButton* ModalDialog::MakeButton(const QString& caption, const QString& objectName) {
  return MakePlainButton(this, caption, objectName);
}

int ModalDialog::Run() {
  CentreOnScreen(*this);
  const int result = exec();
  // The active editor is looked up after exec(), so the focus goes to the one active now, not the
  // one active when the dialog opened.
  if (returnsFocus_ && workspace_)
    if (EditSurface* editor = workspace_->ActiveEditor()) editor->SetFocus();
  return result;
}

void ModalDialog::WatchEnter(QWidget* control, std::function<void()> action) {
  // An editable combo box takes the keys itself or through its text box,
  // depending on where the focus is: both count as the field.
  std::vector<QObject*> targets{control};
  // lineEdit() is null until the combo box is editable, so make it editable before calling
  // WatchEnter.
  if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) targets.push_back(combo->lineEdit());
  for (QObject* target : targets) {
    target->installEventFilter(this);
    // Watching a control again replaces its action.
    enterFields_[target] = action;
  }
}

bool ModalDialog::eventFilter(QObject* watched, QEvent* event) {
  if (IsEnterPress(event)) {
    if (auto field = enterFields_.find(watched); field != enterFields_.end()) {
      if (field->second) field->second();
      return true;  // in a field without an action Enter does nothing
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ModalDialog::keyPressEvent(QKeyEvent* event) {
  if (IsEnterPress(event)) {
    if (enterPressesFocusedButton_)
      if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) button->click();
    // Enter must not go on to QDialog::keyPressEvent, which would click a default button.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);  // Escape rejects
}

}  // namespace qm
