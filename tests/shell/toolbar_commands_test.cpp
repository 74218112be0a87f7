// The toolbar's buttons run headless: New, Open and Save as the toolbar has
// them, every button with no document open, and a user button's long text.
#include <gtest/gtest.h>

#include "base/edit_surface.h"
#include "files/document_commands.h"
#include "shell/toolbar_commands.h"
#include "support/fake_workspace.h"
#include "tags/command_table.h"

namespace qm {
namespace {

class ToolbarCommandsTest : public ::testing::Test {
 protected:
  ToolbarCommandsTest() { RegisterToolbarCommands(ws.handlers); }

  bool Click(std::string_view button) {
    const CommandRow* row = FindCommandRow(CommandBar::Toolbar, button);
    return row && ws.handlers.Run(ws, *row);
  }
  EditSurface& Editor() { return *ws.ActiveEditor(); }

  FakeWorkspace ws;
};

TEST_F(ToolbarCommandsTest, NewPutsTheToolboxAwayAndMakesTheLongPage) {
  ASSERT_EQ(NewDocument(ws), 1);
  ws.appState.ToolboxShown = 1;
  ws.SetToolboxChecked(1, true);
  ws.prompts.dialogs["BGCOLOR"].push_back([](DialogModel&) { return false; });
  ASSERT_TRUE(Click("SSCommand13"));
  EXPECT_EQ(ws.appState.ToolboxShown, 0);
  EXPECT_FALSE(ws.Doc(1)->toolboxChecked);
  ASSERT_EQ(ws.ActiveSlot(), 2);
  const std::string text = Editor().Text();
  // Two empty lines between the head and the comment: the long page.
  EXPECT_NE(text.find("</HEAD>\r\n\r\n\r\n<!-- Created on "), std::string::npos) << text;
  EXPECT_FALSE(ws.appState.DocumentStates[2].Dirty);
  EXPECT_EQ(text.substr(static_cast<size_t>(Editor().SelStart())), "\r\n\r\n\r\n</BODY>\r\n</HTML>");
}

TEST_F(ToolbarCommandsTest, NewWithNoDocumentLeavesTheToolboxStateAlone) {
  ws.appState.ToolboxShown = 1;  // kept only while a window is open, but nothing here clears it
  ws.prompts.dialogs["BGCOLOR"].push_back([](DialogModel&) { return false; });
  ASSERT_TRUE(Click("SSCommand13"));
  EXPECT_EQ(ws.appState.ToolboxShown, 1);
  EXPECT_EQ(ws.ActiveSlot(), 1);
}

TEST_F(ToolbarCommandsTest, SaveTakesAnyCaseOfUntitledForANewDocument) {
  ws.CreateDocumentWindow(1, "UNTITLED:1");
  ws.prompts.files.push_back(std::nullopt);  // the Save As dialog, cancelled
  ASSERT_TRUE(Click("SSCommand16"));
  EXPECT_EQ(ws.prompts.fileRequests.size(), 1u);
  EXPECT_TRUE(ws.prompts.MessageTexts().empty());
}

TEST_F(ToolbarCommandsTest, NoDocumentOpenNothingHappensButNewOpenAndFrameMaker) {
  // Every button, as if it could be clicked while all are disabled.
  for (const CommandRow& row : CommandRowsOf(CommandBar::Toolbar)) {
    if (row.kind != RowKind::Action) continue;
    const std::string_view name = row.name;
    if (name == "SSCommand13" || name == "SSCommand14" || name == "SSCommand39") continue;
    SCOPED_TRACE(std::string(name));
    Click(name);
    EXPECT_EQ(ws.ActiveSlot(), 0);
  }
  // Only the browsers say why they did nothing, with their own message.
  for (const std::string& text : ws.prompts.MessageTexts())
    EXPECT_EQ(text, "Open a document in order to link to browser.");
  EXPECT_TRUE(ws.prompts.dialogsRun.empty());
  EXPECT_TRUE(ws.prompts.fileRequests.empty());
  EXPECT_TRUE(ws.clipboard.empty());

  // Open asks for a file; cancelled, there is still no document.
  ws.prompts.files.push_back(std::nullopt);
  ASSERT_TRUE(Click("SSCommand14"));
  EXPECT_EQ(ws.ActiveSlot(), 0);
  EXPECT_EQ(ws.prompts.fileRequests.size(), 1u);
}

TEST_F(ToolbarCommandsTest, UserButtonInsertsItsTextHoweverLong) {
  ws.CreateDocumentWindow(1, "Untitled:1");
  Editor().SetText("a word here");
  Editor().SetSelStart(2);
  Editor().SetSelLength(4);
  const std::string longText(10000, 'x');
  ws.appState.preferences.ButtonInsText[8] = longText;
  ASSERT_TRUE(Click("Command1(4)"));
  EXPECT_EQ(Editor().Text(), "a " + longText + " here");
  EXPECT_EQ(Editor().SelStart(), 2 + 10000);
}

}  // namespace
}  // namespace qm
