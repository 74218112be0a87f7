// The toolbox window over a real main window: shown and hidden by the
// ToolBox item with its check mark, kept inside the active document window,
// put away by New, and its buttons acting on the active document.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "base/prompts.h"
#include "shell/toolbox_host.h"
#include "shell/toolbox_window.h"
#include "support/shell_fixture_ui.h"

namespace qm {
namespace {

// The helpers look their widgets up by object name on each call instead of keeping pointers,
// because the box may not exist yet and the active document changes during some tests.
class ToolboxTest : public ShellFixture {
 protected:
  void SetUp() override {
    StartPlain();
    // Room for the toolbox beside the file pane: the stored default size is small.
    window->resize(1000, 700);
    // A child widget counts as visible only while its window is shown, and the geometry checks
    // need the layout that the pending events bring about.
    window->show();
    QApplication::processEvents();
  }
  // Taken from the active window's own menu, so after a switch of documents this is a different
  // action with its own check mark.
  QAction& Item() { return *Active().item("mnuToolbox"); }
  ToolboxWindow* Box() { return window->findChild<ToolboxWindow*>("ToolBox"); }
  // A box that was never created counts as hidden.
  bool Shown() { return Box() && Box()->isVisible(); }
  // Needs an existing box, so call it only after the item has been triggered.
  QPushButton* Button(const char* name) { return Box()->findChild<QPushButton*>(name); }
  QString Status() { return window->findChild<QLabel*>("Panel3D2")->text(); }
  // Both rectangles are in screen coordinates. The frame geometry includes the title bar and
  // borders, so the whole toolbox has to fit, not just its contents.
  bool InsideActiveDocument() {
    const QRect doc(Active().mapToGlobal(QPoint(0, 0)), Active().size());
    return doc.contains(Box()->frameGeometry());
  }
};

TEST_F(ToolboxTest, TheToolBoxItemShowsAndHidesItWithItsCheckMark) {
  EXPECT_FALSE(Shown()) << "start-up leaves the toolbox hidden";
  EXPECT_FALSE(Item().isChecked());

  Item().trigger();
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Item().isChecked());
  EXPECT_EQ(state.ToolboxShown, 1);
  EXPECT_EQ(Box()->windowTitle(), "ToolBox");
  EXPECT_TRUE(InsideActiveDocument());
  // Before a group is chosen these three buttons are on view, while a group's button such as
  // tbCode is both hidden and disabled.
  for (const char* first : {"tbP", "tbHR", "tbBR"}) EXPECT_TRUE(Button(first)->isVisible()) << first;
  EXPECT_FALSE(Button("tbCode")->isVisible());
  EXPECT_FALSE(Button("tbCode")->isEnabled());

  Item().trigger();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Item().isChecked());
  EXPECT_EQ(state.ToolboxShown, 0);
}

TEST_F(ToolboxTest, AGroupButtonShowsItsGroupAloneAndCaptionsTheWindow) {
  Item().trigger();
  ASSERT_TRUE(Shown());
  QTest::mouseClick(Button("grpLogical"), Qt::LeftButton);
  EXPECT_EQ(Box()->windowTitle(), "Logical Tags");
  for (const char* mine : {"tbCode", "tbEm", "tbFn", "tbKbd", "tbSamp", "tbStrong", "tbVar"}) {
    EXPECT_TRUE(Button(mine)->isVisible()) << mine;
    EXPECT_TRUE(Button(mine)->isEnabled()) << mine;
  }
  // Choosing a group also puts away the three buttons shown at opening, not only those of other
  // groups.
  for (const char* other : {"tbP", "tbHR", "tbBR", "tbTable", "tbAddress"}) {
    EXPECT_FALSE(Button(other)->isVisible()) << other;
    EXPECT_FALSE(Button(other)->isEnabled()) << other;
  }
  QTest::mouseClick(Button("grpTable"), Qt::LeftButton);
  EXPECT_EQ(Box()->windowTitle(), "Table Tags");
  EXPECT_TRUE(Button("tbTable")->isVisible());
  EXPECT_FALSE(Button("tbCode")->isVisible());
}

TEST_F(ToolboxTest, ButtonsActOnTheActiveDocumentAndShowTheirStatus) {
  Item().trigger();
  ScintillaEditSurface& ed = Active().editor();
  ed.SetText("say word now");
  ed.SetSelStart(4);
  ed.SetSelLength(4);
  // The group comes first: tbTT has to be visible and enabled before a click on it can do
  // anything.
  QTest::mouseClick(Button("grpPhysical"), Qt::LeftButton);
  QTest::mouseClick(Button("tbTT"), Qt::LeftButton);
  EXPECT_EQ(ed.Text(), "say <TT>word</TT> now");
  // The tags go around the word and the selection stays on it, so a second button would wrap the
  // same word again.
  EXPECT_EQ(ed.SelText(), "word");

  // Sent straight to the button, so the test does not depend on where the real pointer is.
  // sendEvent takes no ownership, which lets one event serve both buttons.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(Button("tbSub"), &enter);
  EXPECT_EQ(Status(), "Indicates that text is a subscript");
  QApplication::sendEvent(Button("grpNetscape"), &enter);
  EXPECT_EQ(Status(), "Displays toolbox of Netscape Extensions to HTML");
}

TEST_F(ToolboxTest, NewPutsTheToolboxAway) {
  Item().trigger();
  ASSERT_TRUE(Shown());
  // New runs this dialog. It is answered with false, and the new document is still expected to
  // open as Untitled:2.
  prompts.dialogs["BGCOLOR"].push_back([](DialogModel&) { return false; });
  Active().item("mnuNew")->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(state.ToolboxShown, 0);
  EXPECT_EQ(ActiveCaption(), "Untitled:2");
  // This is the item of the new window, not the one triggered above.
  EXPECT_FALSE(Item().isChecked());
}

TEST_F(ToolboxTest, ItFollowsTheActiveWindowAndGoesWithTheLastOne) {
  // Kept before NewDocument makes another window the active one.
  DocumentWindow& first = Active();
  window->NewDocument();
  QApplication::processEvents();
  Item().trigger();
  ASSERT_TRUE(Shown());
  window->ActivateDocument(first.SlotIndex());
  QApplication::processEvents();
  EXPECT_EQ(&Active(), &first);
  EXPECT_TRUE(Shown());
  // Only the second window's item was triggered, so the tick on the first window's item has to
  // come from its activation.
  EXPECT_TRUE(Item().isChecked()) << "activation ticks the item while ToolboxShown is set";
  EXPECT_TRUE(InsideActiveDocument());

  window->CloseAllDocuments();
  QApplication::processEvents();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(state.ToolboxShown, 0);
}

TEST_F(ToolboxTest, ClosingItAsAWindowClearsToolboxShown) {
  Item().trigger();
  ASSERT_TRUE(Shown());
  // Closes the box without going through the item, so the state and the check mark must be cleared
  // on this path too.
  Box()->close();
  EXPECT_EQ(state.ToolboxShown, 0);
  EXPECT_FALSE(Item().isChecked());
  Item().trigger();
  EXPECT_TRUE(Shown()) << "it shows again from the item";
}

TEST_F(ToolboxTest, MinimisingTheMainWindowHidesItUntilItComesBack) {
  Item().trigger();
  ASSERT_TRUE(Shown());
  window->setWindowState(Qt::WindowMinimized);
  QApplication::processEvents();
  EXPECT_FALSE(Shown());
  window->setWindowState(Qt::WindowNoState);
  QApplication::processEvents();
  EXPECT_TRUE(Shown());
}

TEST_F(ToolboxTest, ItIsPulledBackInsideWhenMovedOut) {
  Item().trigger();
  ASSERT_TRUE(Shown());
  // Far enough to leave the document on both axes. The position is checked only after the events
  // have run.
  Box()->move(Box()->pos() + QPoint(5000, 5000));
  QApplication::processEvents();
  EXPECT_TRUE(InsideActiveDocument());
}

}  // namespace
}  // namespace qm
