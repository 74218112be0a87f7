#include "qt/builder_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <vector>

#include "base/builder_model.h"
#include "base/edit_surface.h"
#include "base/workspace.h"
#include "qt/centre_on_screen.h"
#include "qt/qt_text.h"

namespace qm {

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

BuilderDialog::BuilderDialog(Workspace& workspace, BuilderModel& model, const QString& objectName,
                             const QString& caption, int helpTopic, QWidget* parent)
    : QDialog(parent), workspace_(workspace), model_(model) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setModal(true);
  // F1 anywhere in the dialog opens its page (see the program's help key).
  setProperty("helpTopic", helpTopic);
}

void BuilderDialog::AddField(QWidget* control, bool enterRunsOk) {
  fields_.append(control);
  // An editable combo box takes the keys itself or through its text box,
  // depending on where the focus is: both count as the field.
  std::vector<QObject*> targets{control};
  if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) targets.push_back(combo->lineEdit());
  for (QObject* target : targets) {
    target->installEventFilter(this);
    if (enterRunsOk) okFields_.insert(target);
  }
}

QString BuilderDialog::Selection() const {
  const EditSurface* editor = workspace_.ActiveEditor();
  return editor ? QStringFromDocumentBytes(editor->SelText()) : QString();
}

QPushButton* BuilderDialog::MakeOkButton(const QString& objectName) {
  QPushButton* ok = MakePlainButton(this, "&OK", objectName);
  connect(ok, &QPushButton::clicked, this, &BuilderDialog::RunOk);
  return ok;
}

QPushButton* BuilderDialog::MakeCancelButton(const QString& objectName) {
  QPushButton* cancel = MakePlainButton(this, "&Cancel", objectName);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  return cancel;
}

QToolButton* BuilderDialog::MakeHelpButton() {
  auto* help = new QToolButton(this);
  help->setObjectName("HelpButton");
  help->setText("?");
  help->setToolTip("Help");
  connect(help, &QToolButton::clicked, this, [this] { workspace_.ShowHelp(property("helpTopic").toInt()); });
  return help;
}

void BuilderDialog::CopyFieldsToModel() {
  for (QWidget* control : fields_) {
    const std::string name = Utf8(control->objectName());
    if (auto* edit = qobject_cast<QLineEdit*>(control))
      model_.SetField(name, DocumentBytesFromQString(edit->text()));
    else if (auto* combo = qobject_cast<QComboBox*>(control))
      model_.SetField(name, DocumentBytesFromQString(combo->currentText()));
    else if (auto* box = qobject_cast<QCheckBox*>(control))
      model_.SetField(name, box->isChecked() ? "1" : "");
    else if (auto* text = qobject_cast<QPlainTextEdit*>(control))
      model_.SetField(name, DocumentBytesFromQString(text->toPlainText()));
  }
}

void BuilderDialog::RunOk() {
  CopyFieldsToModel();
  if (const std::optional<BuilderMessage> failed = model_.RunOk(workspace_)) {
    if (!failed->focus.empty())
      if (auto* field = findChild<QWidget*>(Ui(failed->focus))) field->setFocus();
    return;
  }
  accept();
}

int BuilderDialog::Run() {
  CentreOnScreen(*this);
  const int result = exec();
  if (EditSurface* editor = workspace_.ActiveEditor()) editor->SetFocus();
  return result;
}

bool BuilderDialog::eventFilter(QObject* watched, QEvent* event) {
  if (IsEnterPress(event)) {
    if (okFields_.count(watched)) RunOk();
    return true;  // in any other field Enter does nothing
  }
  return QDialog::eventFilter(watched, event);
}

void BuilderDialog::keyPressEvent(QKeyEvent* event) {
  // No default button: Enter outside the OK fields does nothing.
  if (IsEnterPress(event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace qm
