// The real registrations, built as the program builds them: every row of the
// command table runs something, and every builder's id opens its dialog.
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "builders/builder_dialogs.h"
#include "builders/builder_ids.h"
#include "builders/link_builders.h"
#include "makers/maker_dialogs.h"
#include "qt/qt_prompts.h"
#include "support/fake_workspace.h"
#include "support/shell_fixture_ui.h"
#include "tags/command_table.h"

namespace qm {
namespace {

using CommandRegistrationsTest = ShellFixture;

TEST_F(CommandRegistrationsTest, EveryRowThatRunsACommandHasItsHandler) {
  for (const CommandRow& row : CommandTable()) {
    // A row with no command has nothing to run and needs no handler.
    if (row.command.empty()) continue;
    EXPECT_TRUE(window->handlers().Has(row.command)) << row.name << " runs " << row.command;
  }
}

TEST(BuilderRegistrations, EveryBuilderIdHasItsDialog) {
  FakeWorkspace ws;
  QtPrompts dialogs;
  RegisterBuilderDialogs(dialogs, ws);
  RegisterMakerDialogs(dialogs, ws);
  // Both registration calls fill the same registry, so an id may come from either. CanRunModal
  // only asks, and no dialog opens here.
  for (std::string_view id : kBuilderForms) EXPECT_TRUE(dialogs.CanRunModal(id)) << id;
}

TEST(BuilderRegistrations, ADialogIsNotOpenedOverAModelOfAnotherType) {
  FakeWorkspace ws;
  ws.CreateDocumentWindow(1, "Untitled:1");
  QtPrompts dialogs;
  RegisterBuilderDialogs(dialogs, ws);
  bool opened = false;
  // Queued before RunModal because a modal dialog runs its own event loop: if one did open, this
  // would note it and close it, and the test would fail instead of hanging.
  QTimer::singleShot(0, [&] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      opened = true;
      dialog->close();
    }
  });
  MailLinkModel other;
  EXPECT_FALSE(dialogs.RunModal(kAnchorForm, other));
  // When RunModal refuses at once the timer is still waiting; it has to fire while the local flag
  // it refers to still exists.
  QApplication::processEvents();
  EXPECT_FALSE(opened);
}

}  // namespace
}  // namespace qm
