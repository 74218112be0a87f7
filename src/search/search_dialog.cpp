/*
 * Shows, places and cancels a search window on behalf of the classes derived from it. The
 * constructor makes the Find box; a derived constructor adds the other controls with the Make
 * functions and then calls WatchMouse. Direction and case are written to the workspace on each
 * click, while Cancel hands over the Find text.
 */
#include "search/search_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "base/workspace.h"
#include "qt/qt_text.h"
#include "qt/scintilla_edit_surface.h"
#include "qt/window_place.h"
#include "search/search_commands.h"

namespace qm {

SearchDialog::SearchDialog(Workspace& workspace, const QString& objectName, const QString& caption, QWidget* parent)
    : QDialog(parent), workspace_(workspace) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  find_ = new QLineEdit(this);
  find_->setObjectName("Text1");
  // Setting the search to down here matches the button MakeDirectionFrame checks; setChecked sends
  // no clicked signal, so the two would otherwise differ.
  SearchDialogOpened(workspace_);
}

void SearchDialog::Fill(const QString& findText) {
  find_->setText(findText);
  // The size has to be settled before the first placement, which works from it. Refilling an open
  // window leaves it where it stands.
  if (!placed_) {
    adjustSize();
    KeepClearOfMatch();
  }
  show();
  raise();
  activateWindow();
  find_->setFocus();
}

QWidget* SearchDialog::MakeDirectionFrame() {
  auto* frame = new QGroupBox("Direction", this);
  frame->setObjectName("Frame1");
  auto* up = new QRadioButton("&Up", frame);
  up->setObjectName("Option1");
  auto* down = new QRadioButton("&Down", frame);
  down->setObjectName("Option2");
  down->setChecked(true);
  auto* layout = new QHBoxLayout(frame);
  layout->addWidget(up);
  layout->addWidget(down);
  connect(up, &QRadioButton::clicked, this, [this] { SetSearchDirection(workspace_, false); });
  connect(down, &QRadioButton::clicked, this, [this] { SetSearchDirection(workspace_, true); });
  return frame;
}

QCheckBox* SearchDialog::MakeMatchCaseBox() {
  matchCase_ = new QCheckBox("Match &Case", this);
  matchCase_->setObjectName("Check1");
  connect(matchCase_, &QCheckBox::clicked, this, [this](bool on) { SetMatchCase(workspace_, on); });
  return matchCase_;
}

QPushButton* SearchDialog::MakeButton(const QString& caption, const QString& objectName) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(objectName);
  // A push button in a QDialog is auto-default unless told otherwise, and Enter in a text box
  // could then press it.
  button->setAutoDefault(false);
  return button;
}

void SearchDialog::ReturnToDocument() {
  KeepClearOfMatch();
  if (QWidget* main = parentWidget()) main->activateWindow();
}

void SearchDialog::KeepClearOfMatch() {
  const QWidget* owner = parentWidget();
  if (!owner) return;
  QRect found;
  if (auto* editor = dynamic_cast<ScintillaEditSurface*>(workspace_.ActiveEditor()))
    found = editor->SelectionOnScreen();
  const QRect frame = frameGeometry();
  // A window already placed moves only off a match: one spanning x 100 to 400 stays put for a
  // match that starts at x 500, or when there is none on screen.
  if (placed_ && (found.isEmpty() || !frame.intersects(found))) return;
  placed_ = true;
  const QScreen* screen = owner->screen();
  const QRect area = screen ? screen->availableGeometry() : QRect();
  move(ClearOf(frame.size(), owner->frameGeometry(), area, found).topLeft());
}

void SearchDialog::Cancel() {
  SearchCancelled(workspace_, DocumentBytesFromQString(find_->text()), matchCase_->isChecked());
  // Deletion on close waits for the event loop, so ReturnToDocument can still use the window's
  // members.
  close();
  ReturnToDocument();
}

void SearchDialog::WatchMouse() {
  // findChildren searches the whole tree, so the radio buttons inside the frame are covered too,
  // but controls made after this call are not.
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

bool SearchDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) workspace_.ShowMessage("");
  return QDialog::eventFilter(watched, event);
}

void SearchDialog::keyPressEvent(QKeyEvent* event) {
  // Escape is the Cancel button; closing the window any other way (or the
  // program closing it) leaves the search as it is.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    Cancel();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace qm
