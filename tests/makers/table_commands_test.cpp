// Table Properties and the Table Maker as their menu item opens them,
// headless: the dialogs are scripts that answer as the user would.
#include <gtest/gtest.h>

#include "base/builder_model.h"
#include "makers/table_maker.h"
#include "makers/table_properties.h"
#include "makers/table_settings.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

using P = TableSizeModel;

// The document holds "ab" with the caret between the letters, so a table written at the caret
// shows text on both sides and one written elsewhere is noticed.
class TableCommandsTest : public testing::Test {
 protected:
  TableCommandsTest() {
    EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
    ed.SetText("ab");
    ed.SetSelStart(1);
  }
  // Table Properties answered with the rows and columns typed; continues
  // when the counts pass, as its button would.
  void Properties(const std::string& rows, const std::string& columns, bool* continued = nullptr) {
    // The script is only queued here and runs when the dialog opens. The texts are therefore
    // captured by value, and the variable behind `continued` must live until the command has run.
    ws.prompts.dialogs["TableSizeForm"].push_back([this, rows, columns, continued](DialogModel& opened) {
      auto& model = dynamic_cast<TableSizeModel&>(opened);
      model.SetField(P::kRows, rows);
      model.SetField(P::kColumns, columns);
      model.SetField(P::kBorder, "1");
      // RunOk returns true while the dialog has to stay open, so its negation is the answer "go
      // on".
      const bool ok = !model.RunOk(ws);
      if (continued) *continued = ok;
      return ok;
    });
  }

  FakeWorkspace ws;
};

TEST_F(TableCommandsTest, ContinueOpensTheTableMakerOverTheSettingsAndDoneWritesTheTable) {
  Properties("1", "2");
  ws.prompts.dialogs["HTMLTable"].push_back([this](DialogModel& opened) {
    auto& model = dynamic_cast<TableMakerModel&>(opened);
    EXPECT_EQ(model.grid().Rows(), 1);
    EXPECT_EQ(model.grid().Columns(), 2);
    EXPECT_TRUE(model.HasBorder());
    // The grid opens with its first cell current, so the text lands there without a cell being
    // chosen.
    model.grid().SetCurrentText("x");
    return !model.RunOk(ws);
  });
  EXPECT_TRUE(ws.Run("mnuTableMaker"));
  EXPECT_EQ(ws.prompts.dialogsRun, (std::vector<std::string>{"TableSizeForm", "HTMLTable"}));
  const std::string table =
      "<TABLE BORDER>\r\n        <TR>\r\n                <TD>x</TD>\r\n                <TD></TD>\r\n"
      "        </TR>\r\n</TABLE>";
  EXPECT_EQ(ws.ActiveEditor()->Text(), "a" + table + "b");
  // The caret ends up right behind the table: one character for "a" plus the length of the table.
  EXPECT_EQ(ws.ActiveEditor()->SelStart(), static_cast<long>(1 + table.size()));
  // A single undo takes back the whole table.
  ws.Run("mnuUndo");
  EXPECT_EQ(ws.ActiveEditor()->Text(), "ab");
}

TEST_F(TableCommandsTest, ARefusedCountKeepsTableProperties) {
  struct Case {
    const char* rows;
    const char* columns;
    const char* message;
  } cases[] = {
      {"51", "99", "The maximum number of table rows is 50."},  // rows are looked at first
      {"5", "51", "The maximum number of table columns is 50."},
      {"-3", "5", "The number of table rows cannot be negative.  Please enter 1 to 50."},
      {"5x", "5", "The number of table rows must be a number.  Please enter 1 to 50, or leave the box empty for 10."},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that the comparison below sees only the message of this run.
    ws.prompts.messages.clear();
    // Starts as true, so a script that never ran fails the check instead of passing it.
    bool continued = true;
    Properties(c.rows, c.columns, &continued);
    ws.Run("mnuTableMaker");
    EXPECT_FALSE(continued) << c.rows << " x " << c.columns;
    EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{c.message});
  }
  // Four refusals, and the Table Maker was not opened after any of them.
  for (const std::string& name : ws.prompts.dialogsRun) EXPECT_EQ(name, "TableSizeForm");
  EXPECT_EQ(ws.ActiveEditor()->Text(), "ab");
}

TEST_F(TableCommandsTest, TheFocusGoesToTheRefusedField) {
  TableSizeModel model;
  // The rows are still empty, which counts as ten, so the check passes on to the columns and names
  // their field. Once the rows hold "0.2", they are refused first although the columns are still
  // wrong.
  model.SetField(P::kColumns, "5x");
  EXPECT_EQ(model.Check()->focus, "Text2");
  model.SetField(P::kRows, "0.2");
  EXPECT_EQ(model.Check()->focus, "Text1");
}

TEST_F(TableCommandsTest, NothingOpensWithoutADocumentAndCancelStopsAtTableProperties) {
  FakeWorkspace empty;
  // The command still returns true without a document; only the dialogs stay away.
  EXPECT_TRUE(empty.Run("mnuTableMaker"));
  EXPECT_TRUE(empty.prompts.dialogsRun.empty());

  // Returning false answers as Cancel, and the second dialog is then not asked for.
  ws.prompts.dialogs["TableSizeForm"].push_back([](DialogModel&) { return false; });
  ws.Run("mnuTableMaker");
  EXPECT_EQ(ws.prompts.dialogsRun, std::vector<std::string>{"TableSizeForm"});
}

TEST_F(TableCommandsTest, EachUseStartsFromEmptySettings) {
  ws.prompts.dialogs["TableSizeForm"].push_back([this](DialogModel& opened) {
    auto& model = dynamic_cast<TableSizeModel&>(opened);
    model.SetField(P::kCaption, "Old");
    model.SetField(P::kBgColor, "FF0000");
    return !model.RunOk(ws);
  });
  // The Table Maker is cancelled, but the settings were already stored when Table Properties
  // continued, so the record still holds the old caption.
  ws.prompts.dialogs["HTMLTable"].push_back([](DialogModel&) { return false; });
  ws.Run("mnuTableMaker");
  EXPECT_EQ(ws.Record<TableSettings>().caption, "\r\n<CAPTION>Old</CAPTION>");
  // An empty count and a zero both stand for ten. Nothing is typed for caption or colour, so
  // whatever appears in them would have leaked from the first use.
  Properties("", "0");
  ws.prompts.dialogs["HTMLTable"].push_back([](DialogModel& opened) {
    auto& model = dynamic_cast<TableMakerModel&>(opened);
    EXPECT_EQ(model.grid().Rows(), 10);
    EXPECT_EQ(model.grid().Columns(), 10);
    EXPECT_EQ(model.settings().caption, "");
    EXPECT_EQ(model.settings().backgroundColor, "");
    return false;
  });
  ws.Run("mnuTableMaker");
  EXPECT_EQ(ws.ActiveEditor()->Text(), "ab") << "Cancel in the Table Maker writes nothing";
}

}  // namespace
}  // namespace qm
