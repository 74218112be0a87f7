// The Window menu over three document windows: cascade, the two tilings,
// lining up the minimised windows, and the list of open windows with its
// mark on the active one, which brings a window to the front when chosen.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <vector>

#include "support/shell_fixture_ui.h"

namespace qm {
namespace {

// Every test starts with three documents, Untitled:1 to Untitled:3, the last one active.
class WindowMenuTest : public ShellFixture {
 protected:
  // GoogleTest's ASSERT macros cannot be used in a constructor, so the tests that use the area
  // check it for null themselves.
  WindowMenuTest() {
    StartPlain();
    window->resize(900, 700);
    window->NewDocument();
    window->NewDocument();
    QApplication::processEvents();
    area = window->findChild<QMdiArea*>();
  }

  // A failed assertion here leaves only this helper; the calling test goes on.
  void Choose(const char* item) {
    QAction* action = Active().item(item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
    QApplication::processEvents();
  }

  // The default order of subWindowList is creation order, so index 0 is Untitled:1 whichever
  // window is active.
  std::vector<QMdiSubWindow*> Subs() const {
    const auto list = area->subWindowList();
    return {list.begin(), list.end()};
  }

  // Starts at 0, 0, the same origin that the subwindows' geometry is measured from.
  QRect Viewport() const { return area->viewport()->rect(); }

  // The list entries of the Window menu as it opens now: caption and mark.
  std::vector<std::pair<std::string, bool>> ListEntries() {
    QMenu* menu = WindowMenu();
    std::vector<std::pair<std::string, bool>> entries;
    if (!menu) return entries;
    // Raised by hand, so what the menu does on opening happens without a popup on the screen.
    emit menu->aboutToShow();
    // The list entries carry a windowListEntry property; the menu's fixed commands do not pass
    // this test and are skipped.
    for (QAction* a : menu->actions())
      if (a->property("windowListEntry").toBool()) entries.emplace_back(a->text().toStdString(), a->isChecked());
    return entries;
  }

  // Returns a value, so it can only record a failure: callers have to handle null.
  QMenu* WindowMenu() {
    QMenu* menu = Active().menu("mnuWindow");
    EXPECT_NE(menu, nullptr);
    return menu;
  }

  // Found in the constructor and owned by the main window.
  QMdiArea* area = nullptr;
};

TEST_F(WindowMenuTest, CascadeStepsEachWindowDownAndRightOfTheOneBefore) {
  ASSERT_NE(area, nullptr);
  Choose("mnuCascade");
  const auto subs = Subs();
  ASSERT_EQ(subs.size(), 3u);
  for (std::size_t i = 0; i < subs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(subs[i]->isMaximized());
    // Only the top left corner has to lie inside the area; a cascaded window may reach past the
    // right or bottom edge.
    EXPECT_TRUE(Viewport().contains(subs[i]->geometry().topLeft()));
    if (i == 0) continue;
    EXPECT_GT(subs[i]->x(), subs[i - 1]->x());
    EXPECT_GT(subs[i]->y(), subs[i - 1]->y());
  }
  EXPECT_EQ(ActiveCaption(), "Untitled:3") << "the active window stays active";
}

TEST_F(WindowMenuTest, TilingSharesTheAreaOneAboveAnotherOrSideBySide) {
  ASSERT_NE(area, nullptr);
  // Both tilings run in one test, so the second also has to undo the layout of the first.
  for (const bool horizontally : {true, false}) {
    SCOPED_TRACE(horizontally ? "horizontally" : "vertically");
    Choose(horizontally ? "mnuTileHorizontal" : "mnuTileVertical");
    const auto subs = Subs();
    ASSERT_EQ(subs.size(), 3u);
    const QRect view = Viewport();
    // Whole pixels only: a height of 700 gives 233 for each window, and the last pixel row stays
    // uncovered. The remainder is at most two pixels.
    const int step = (horizontally ? view.height() : view.width()) / 3;
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const QRect want =
          horizontally ? QRect(0, i * step, view.width(), step) : QRect(i * step, 0, step, view.height());
      EXPECT_FALSE(subs[static_cast<std::size_t>(i)]->isMaximized());
      EXPECT_EQ(subs[static_cast<std::size_t>(i)]->geometry(), want);
    }
  }
}

TEST_F(WindowMenuTest, ArrangeIconsLinesTheMinimisedWindowsUpAlongTheBottom) {
  ASSERT_NE(area, nullptr);
  // Tiling first gives the windows a normal, known geometry, so the middle one can be compared
  // afterwards.
  Choose("mnuTileVertical");
  auto subs = Subs();
  ASSERT_EQ(subs.size(), 3u);
  const QRect untouched = subs[1]->geometry();
  for (QMdiSubWindow* sub : {subs[0], subs[2]}) {
    sub->showMinimized();
    // Moved off the bottom edge, so the positions below can only come from the command.
    sub->move(200, 50);
  }
  QApplication::processEvents();
  Choose("mnuArrangeIcons");
  const QRect view = Viewport();
  EXPECT_EQ(subs[0]->pos(), QPoint(0, view.height() - subs[0]->height()));
  // The second minimised window starts where the first one ends. The middle window is not
  // minimised and takes up no place in the row.
  EXPECT_EQ(subs[2]->pos(), QPoint(subs[0]->width(), view.height() - subs[2]->height()));
  EXPECT_EQ(subs[1]->geometry(), untouched) << "a window that is not minimised stays where it is";
}

TEST_F(WindowMenuTest, TheListNamesEveryWindowMarksTheActiveOneAndActivatesTheChosen) {
  using Entries = std::vector<std::pair<std::string, bool>>;
  // The number after the ampersand is the place in the list and its keyboard mnemonic; the number
  // at the end belongs to the document's name.
  EXPECT_EQ(ListEntries(), (Entries{{"&1 Untitled:1", false}, {"&2 Untitled:2", false}, {"&3 Untitled:3", true}}));
  // Opening the menu again lists each window once.
  EXPECT_EQ(ListEntries().size(), 3u);

  // The entries searched here are the ones that the last ListEntries call left in the menu.
  QMenu* menu = WindowMenu();
  ASSERT_NE(menu, nullptr);
  for (QAction* a : menu->actions())
    if (a->text() == "&1 Untitled:1") a->trigger();
  QApplication::processEvents();
  EXPECT_EQ(ActiveCaption(), "Untitled:1");
  EXPECT_EQ(ListEntries(), (Entries{{"&1 Untitled:1", true}, {"&2 Untitled:2", false}, {"&3 Untitled:3", false}}));

  // Closes a window that is not active, so the mark stays on Untitled:1 while Untitled:3 moves up
  // to place 2 and keeps its name.
  window->CloseDocument(2);
  QApplication::processEvents();
  EXPECT_EQ(ListEntries(), (Entries{{"&1 Untitled:1", true}, {"&2 Untitled:3", false}}))
      << "a closed window leaves the list and the rest are numbered again";
}

}  // namespace
}  // namespace qm
