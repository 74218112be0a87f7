/*
 * Moves what the user entered from a builder's controls into its model, and closes the dialog only
 * when the model accepts it. AddField collects the controls, CopyFieldsToModel matches each one to
 * a model field by its object name, and RunOk does the copying before it asks the model. A control
 * that was never added does not reach the model.
 */
#include "qt/builder_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

#include "base/builder_model.h"
#include "base/edit_surface.h"
#include "base/workspace.h"
#include "qt/qt_text.h"

namespace qm {

BuilderDialog::BuilderDialog(Workspace& workspace, BuilderModel& model, const QString& objectName,
                             const QString& caption, int helpTopic, QWidget* parent)
    : ModalDialog(workspace, objectName, caption, parent), workspace_(workspace), model_(model) {
  SetHelpTopic(helpTopic);
}

void BuilderDialog::AddField(QWidget* control, bool enterRunsOk) {
  fields_.append(control);
  // Enter in any other field does nothing.
  WatchEnter(control, enterRunsOk ? std::function<void()>([this] { RunOk(); }) : std::function<void()>());
}

// With no active editor the answer is an empty string.
QString BuilderDialog::Selection() const {
  const EditSurface* editor = workspace_.ActiveEditor();
  return editor ? QStringFromDocumentBytes(editor->SelText()) : QString();
}

QPushButton* BuilderDialog::MakeOkButton(const QString& objectName) {
  QPushButton* ok = MakeButton("&OK", objectName);
  connect(ok, &QPushButton::clicked, this, &BuilderDialog::RunOk);
  return ok;
}

QPushButton* BuilderDialog::MakeCancelButton(const QString& objectName) {
  QPushButton* cancel = MakeButton("&Cancel", objectName);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  return cancel;
}

// A ticked check box is stored as "1" and an unticked one as an empty string. A control of any
// other kind than these four is passed over without a message.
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

// The copy comes first because the model checks its own fields, not the controls. An empty result
// means success and closes the dialog.
void BuilderDialog::RunOk() {
  CopyFieldsToModel();
  if (const std::optional<BuilderMessage> failed = model_.RunOk(workspace_)) {
    if (!failed->focus.empty())
      if (auto* field = findChild<QWidget*>(Ui(failed->focus))) field->setFocus();
    return;
  }
  accept();
}

}  // namespace qm
