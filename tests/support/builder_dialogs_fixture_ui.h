#pragma once

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "qt/qt_prompts.h"
#include "support/fake_workspace.h"

namespace qm {

// Presses Enter in a control, as the keyboard does.
void Enter(QWidget* control);

// Builder dialogs as their menu items open them: through the workspace's
// prompts, which hand the named forms to the real dialogs registered with
// `dialogs`; the dialogs' messages go to the scripted prompts.
class BuilderDialogsFixture : public ::testing::Test {
 protected:
  // Sends the forms' RunModal calls to the real dialogs.
  void UseRealDialogs(std::initializer_list<const char*> forms);
  // Runs the row's command and, once its dialog is up, hands the dialog to
  // `inside`; a dialog still open afterwards is closed by its frame.
  void Open(const char* row, const std::function<void(QWidget& dialog)>& inside);
  std::string Text() { return ws.ActiveEditor()->Text(); }
  // A dialog's control by its object name; a missing one fails the test.
  template <typename W = QLineEdit>
  static W* Find(QWidget& dialog, const QString& name) {
    W* w = dialog.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }

  FakeWorkspace ws;
  QtPrompts dialogs;
};

}  // namespace qm
