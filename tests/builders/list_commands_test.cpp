// The list builders' menu items, headless: each opens its dialog under its
// form name over a model naming the list.
#include <gtest/gtest.h>

#include "builders/list_commands.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

TEST(ListCommands, EachItemOpensItsListDialog) {
  FakeWorkspace ws;
  EXPECT_TRUE(ws.Run("BulletList"));
  EXPECT_TRUE(ws.prompts.dialogsRun.empty()) << "no document, no dialog";

  ws.CreateDocumentWindow(1, "Untitled:1");
  const struct {
    const char* row;
    const char* form;
    ListKind kind;
  } rows[] = {{"BulletList", "Bulleted", ListKind::Bulleted},
              {"NumList", "Numbered", ListKind::Numbered},
              {"DescriptList", "Descriptive", ListKind::Descriptive},
              {"DirectoryList", "Directry", ListKind::Directry},
              {"InteractList", "Interact", ListKind::Interact}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.row);
    ws.prompts.dialogs[row.form].push_back([&row](DialogModel& opened) {
      EXPECT_EQ(dynamic_cast<ListDialogModel&>(opened).kind, row.kind);
      return false;
    });
    EXPECT_TRUE(ws.Run(row.row));
    EXPECT_EQ(ws.prompts.dialogsRun.back(), row.form);
  }
}

}  // namespace
}  // namespace qm
