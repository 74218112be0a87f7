#pragma once

#include <string>

#include "qt/modal_dialog.h"

class QPushButton;

namespace qm {

class BuilderModel;
class Workspace;

// The frame every builder dialog shares. A builder adds its controls with
// the object names of its model's fields; OK, and Enter in the fields it
// names, copy the controls into the model and run the shared OK action: a
// failed check leaves the dialog open with the focus in the check's field;
// otherwise the fragment is written and the dialog closes. Enter anywhere
// else does nothing. Cancel, Escape and the window's close button change
// nothing. The dialog is modal, centred on the screen when it runs, and F1
// opens its help topic.
class BuilderDialog : public ModalDialog {
 public:
  BuilderDialog(Workspace& workspace, BuilderModel& model, const QString& objectName, const QString& caption,
                int helpTopic, QWidget* parent = nullptr);

  // A text box (one line or several), editable combo box or check box
  // holding the field of its object name. With `enterRunsOk`, Enter in it
  // runs the OK action, even in a box of several lines.
  void AddField(QWidget* control, bool enterRunsOk);
  // The active document's selected text, as the controls show text.
  QString Selection() const;
  // Copies the controls into the model and runs the OK action.
  void RunOk();
  // The OK and Cancel buttons, for the builder's layout ("&OK", "&Cancel").
  QPushButton* MakeOkButton(const QString& objectName);
  QPushButton* MakeCancelButton(const QString& objectName);

 private:
  void CopyFieldsToModel();

  Workspace& workspace_;
  BuilderModel& model_;
  QList<QWidget*> fields_;
};

}  // namespace qm
