// The link builders' menu items, headless: the dialog is a script that
// answers as the user would, over the model the item opened it with.
#include <gtest/gtest.h>

#include "base/builder_model.h"
#include "builders/link_builders.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

TEST(LinkCommands, EachItemOpensItsDialogOverAFreshModel) {
  FakeWorkspace ws;
  EXPECT_TRUE(ws.Run("Hypertext"));
  EXPECT_TRUE(ws.prompts.dialogsRun.empty()) << "no document, no dialog";

  EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
  ed.SetText("see two");
  ed.SetSelStart(4);
  ed.SetSelLength(3);
  ws.prompts.dialogs["LINKTEXT"].push_back([&ws](DialogModel& opened) {
    auto& model = dynamic_cast<HyperlinkModel&>(opened);
    EXPECT_EQ(model.Field("httpsite"), "http://");
    model.SetField("LText1", "two");
    model.SetField("httpsite", "page.htm");
    return !RunBuilderOk(ws, model);
  });
  ws.Run("Hypertext");
  EXPECT_EQ(ed.Text(), "see <A HREF=\"page.htm\">two</A>");

  for (const char* row : {"Anchor", "mnuMailto"}) {
    ws.prompts.dialogs[row == std::string("Anchor") ? "Anchor1" : "MailToForm"].push_back(
        [](DialogModel&) { return false; });
    ws.Run(row);
  }
  EXPECT_EQ(ws.prompts.dialogsRun, (std::vector<std::string>{"LINKTEXT", "Anchor1", "MailToForm"}));
  EXPECT_EQ(ed.Text(), "see <A HREF=\"page.htm\">two</A>") << "cancelled dialogs change nothing";
}

}  // namespace
}  // namespace qm
