// The "Check Tags" window over a document: its lines, going to a tag from
// the keyboard and the mouse, checking again, and closing.
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/edit_surface.h"
#include "search/check_tags_dialog.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

class CheckTagsWindowTest : public testing::Test {
 protected:
  CheckTagsWindowTest() {
    first.SetText("<P>a > b\r\n<I><B>x</I></B>\r\n<DIV CLASS=\"<x>\">");
    second.SetText("<B>other</B>");
    // Document 1 has to be active when the check runs: its text is the one listed, and the window
    // stays tied to it when another document comes forward.
    ws.ActivateDocument(1);
    window = new CheckTagsWindow(ws);
    window->CheckAgain();
  }
  // The QPointer turns null once the window has deleted itself, which makes this delete harmless
  // after Escape. It runs before the members are destroyed, so the window goes before its
  // workspace.
  ~CheckTagsWindowTest() override { delete window.data(); }
  QListWidget* List() { return window->findChild<QListWidget*>("Problems"); }
  QStringList Lines() {
    QStringList lines;
    for (int k = 0; k < List()->count(); ++k) lines << List()->item(k)->text();
    return lines;
  }

  FakeWorkspace ws;
  EditSurface& first = ws.CreateDocumentWindow(1, "Untitled:1");
  EditSurface& second = ws.CreateDocumentWindow(2, "Untitled:2");
  QPointer<CheckTagsWindow> window;
};

TEST_F(CheckTagsWindowTest, ListsEachProblemWithItsLineAndColumnAsPlainText) {
  EXPECT_EQ(window->windowTitle(), "Check Tags");
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(Lines(), (QStringList{"Line 1, column 6: Stray \">\" outside any tag",
                                  "Line 2, column 8: </I> closes <I> while <B> is still open",
                                  "Line 3, column 1: <DIV> is never closed"}));
}

TEST_F(CheckTagsWindowTest, EnterAndDoubleClickSelectTheTagInTheCheckedDocument) {
  window->show();
  ws.ActivateDocument(2);
  List()->setFocus();
  List()->setCurrentRow(1);
  QTest::keyClick(List(), Qt::Key_Return);
  EXPECT_EQ(ws.ActiveSlot(), 1) << "the checked document comes forward";
  EXPECT_EQ(first.SelText(), "</I>");
  EXPECT_TRUE(window->isVisible()) << "Enter presses no button";

  QListWidgetItem* last = List()->item(2);
  // visualItemRect answers in viewport coordinates, so the clicks below go to the viewport and not
  // to the list.
  const QRect cell = List()->visualItemRect(last);
  // A double-click is a click and then the second press, as the mouse sends it.
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(first.SelText(), "<DIV CLASS=\"<x>\">");
  EXPECT_EQ(first.SelStart(), 27);
}

TEST_F(CheckTagsWindowTest, CheckAgainUsesTheCurrentTextAndSaysWhenAllIsWell) {
  // The P and LI tags left open here are no problem, while an unclosed DIV or B is.
  first.SetText("<P>fixed<UL><LI>one<LI>two</UL>");
  window->findChild<QPushButton*>("CheckAgain")->click();
  EXPECT_EQ(Lines(), QStringList{"No problems found."});
  QTest::keyClick(List(), Qt::Key_Return);
  EXPECT_EQ(first.SelLength(), 0) << "the line leads nowhere";

  // A text that has grown shorter since: the selection stays inside it.
  first.SetText("<B>");
  // This check lists the open B; emptying the text without another check leaves that row pointing
  // at a tag that is gone.
  window->CheckAgain();
  first.SetText("");
  QTest::keyClick(List(), Qt::Key_Return);
  EXPECT_EQ(first.SelStart(), 0);
}

TEST_F(CheckTagsWindowTest, EscapeClosesTheWindow) {
  window->show();
  QTest::keyClick(window, Qt::Key_Escape);
  // Closing only schedules the deletion, and no event loop runs here, so it is delivered by hand
  // before the pointer is tested.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull()) << "closed and gone";
}

}  // namespace
}  // namespace qm
