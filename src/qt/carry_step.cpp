/*
 * Applies one builder step to the document and then to the dialog's controls. The order matters,
 * since each part may change what the next one finds.
 */
#include "qt/carry_step.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <string_view>

#include "base/apply_step.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

// Visibility is judged relative to the dialog, so a field on a hidden page is refused even though
// it is not hidden itself.
void FocusField(QWidget& dialog, std::string_view name) {
  if (name.empty()) return;
  auto* field = dialog.findChild<QWidget*>(Ui(name));
  if (field && field->isVisibleTo(&dialog) && field->isEnabled()) field->setFocus();
}

// Tries each kind of control in turn; a name that matches none changes nothing.
void ClearField(QWidget& dialog, std::string_view name) {
  const QString objectName = Ui(name);
  if (auto* box = dialog.findChild<QLineEdit*>(objectName)) box->clear();
  if (auto* text = dialog.findChild<QPlainTextEdit*>(objectName)) text->clear();
  if (auto* check = dialog.findChild<QCheckBox*>(objectName)) check->setChecked(false);
}

}  // namespace

bool CarryStep(Workspace& workspace, QWidget& dialog, const ApplyStep& step, const std::function<void()>& refresh) {
  ApplyStepToDocument(workspace, step, [&dialog](const BuilderMessage& message) { FocusField(dialog, message.focus); });
  for (const std::string& name : step.clear) ClearField(dialog, name);
  if (refresh) refresh();
  // Comes after refresh, which may have just shown or enabled this field.
  FocusField(dialog, step.focus);
  return step.close;
}

}  // namespace qm
