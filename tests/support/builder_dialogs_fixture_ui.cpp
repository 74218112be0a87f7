/*
 * Lets tests run the real builder dialogs and act inside them while the command that opened them
 * is still waiting.
 */
#include "support/builder_dialogs_fixture_ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace qm {

void Enter(QWidget* control) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(control, &press);
}

void BuilderDialogsFixture::UseRealDialogs(std::initializer_list<const char*> forms) {
  for (const char* form : forms)
    ws.prompts.everyDialog[form] = [this, form](DialogModel& model) { return dialogs.RunModal(form, model); };
}

// The timer is set before Run, which blocks while the modal dialog is open; the dialog's event
// loop then fires it.
void BuilderDialogsFixture::Open(const char* row, const std::function<void(QWidget& dialog)>& inside) {
  bool reached = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    reached = true;
    inside(*dialog);
    // Without this, a dialog left open would keep Run from returning.
    if (dialog->isVisible()) dialog->close();
  });
  ASSERT_TRUE(ws.Run(row));
  EXPECT_TRUE(reached);
}

}  // namespace qm
