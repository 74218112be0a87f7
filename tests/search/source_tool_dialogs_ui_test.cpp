// The HTML checker and Convert to HTML dialogs as their menu items open them.
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "search/source_tool_dialogs.h"
#include "support/builder_dialogs_fixture_ui.h"

namespace qm {
namespace {

class SourceToolDialogsTest : public BuilderDialogsFixture {
 protected:
  SourceToolDialogsTest() {
    RegisterSourceToolDialogs(dialogs, ws);
    // Form1 and Convert open as real Qt dialogs here, so the lambdas given to Open work on live
    // widgets.
    UseRealDialogs({"Form1", "Convert"});
    EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
    ed.SetText("x > y\r\n<I><B>z</I></B><U>");
  }
};

TEST_F(SourceToolDialogsTest, CheckerFillsItsFieldsAndListAndGoesToAnError) {
  Open("mnuHTMLChecker", [&](QWidget& d) {
    EXPECT_EQ(d.objectName(), "Form1");
    EXPECT_EQ(d.windowTitle(), "Form1");
    EXPECT_EQ(Find(d, "Text1")->text(), "Text1");
    EXPECT_EQ(Find(d, "Text3")->text(), "Text3");
    EXPECT_EQ(Find<QPushButton>(d, "Command1")->text(), "Command1");
    Find<QPushButton>(d, "Command2")->click();
    // The check adds to the text already in the fields. Text1 gains the start tags, Text2 the end
    // tags, and Text3 the U that has no end tag.
    EXPECT_EQ(Find(d, "Text1")->text(), "Text1, I, B, U");
    EXPECT_EQ(Find(d, "Text2")->text(), "Text2, I, B");
    EXPECT_EQ(Find(d, "Text3")->text(), "Text3 U");
    auto* list = Find<QListWidget>(d, "List1");
    ASSERT_EQ(list->count(), 2);
    // Counted from 1 over the whole text, line ends included: the lone > is at offset 2, and the >
    // of </I> is at offset 17.
    EXPECT_EQ(list->item(0)->text(), "Char  3: There is a missing less than sign < on HTML tag.");
    EXPECT_EQ(list->item(1)->text(), "Char  18: HTML tag is out of order.");
    EXPECT_EQ(ws.prompts.MessageTexts(),
              (std::vector<std::string>{"Missing less than sign < on HTML tag", "Out of order error"}));
    EXPECT_EQ(ws.ActiveEditor()->SelText(), "U") << "the selection on the last tag";

    // Emits the list's signal directly in place of a mouse double click. The item says Char 18, so
    // the caret goes to offset 17.
    emit list->itemDoubleClicked(list->item(1));
    EXPECT_EQ(ws.ActiveEditor()->SelStart(), 17);
    EXPECT_EQ(ws.ActiveEditor()->SelLength(), 0);

    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible()) << "Escape closes it";
  });
}

TEST_F(SourceToolDialogsTest, ConvertAsksForAnOptionAndKeepsOneChosen) {
  EditSurface& ed = *ws.ActiveEditor();
  ed.SetSelStart(0);
  // Covers "x > y" and stops before the line end, so the CR LF and the tags after it must come
  // through unchanged.
  ed.SetSelLength(5);
  Open("TblCnvrt", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Convert to HTML");
    auto* space = Find<QRadioButton>(d, "optSpace");
    auto* comma = Find<QRadioButton>(d, "optComma");
    auto* list = Find<QRadioButton>(d, "optList");
    for (auto* option : d.findChildren<QRadioButton*>()) EXPECT_FALSE(option->isChecked());

    Find<QPushButton>(d, "cmdOK")->click();
    EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Select an Option."});
    EXPECT_TRUE(d.isVisible());

    // Goes from list to table option and back, since each side has to clear the other. A leftover
    // tick would leave two options chosen at OK.
    list->click();
    comma->click();
    EXPECT_FALSE(list->isChecked()) << "a table option clears the list option";
    list->click();
    EXPECT_FALSE(comma->isChecked()) << "the list option clears the table options";
    space->click();
    // Return must neither press OK nor drop the choice, because the OK click below still converts
    // with the space option.
    QTest::keyClick(space, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible()) << "Enter runs nothing here";
    Find<QPushButton>(d, "cmdOK")->click();
    EXPECT_FALSE(d.isVisible());
  });
  // Splitting at the two spaces gives three cells. The > is copied into its cell as it is, not
  // turned into an entity.
  EXPECT_EQ(Text(), "<TABLE>\r\n<TR>\r\n<TD>x</TD>\r\n<TD>></TD>\r\n<TD>y</TD></TR>\r\n</TABLE>\r\n<I><B>z</I></B><U>");

  Open("mnuListCnvrt", [&](QWidget& d) {
    // An option is chosen before Escape, so the unchanged text shows that choosing alone converts
    // nothing.
    Find<QRadioButton>(d, "optList")->click();
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(Text(), "<TABLE>\r\n<TR>\r\n<TD>x</TD>\r\n<TD>></TD>\r\n<TD>y</TD></TR>\r\n</TABLE>\r\n<I><B>z</I></B><U>")
      << "Escape changes nothing";
}

}  // namespace
}  // namespace qm
