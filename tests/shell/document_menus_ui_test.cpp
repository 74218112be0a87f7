/*
 * Checks the shell window's menus against the command table and against the state of each
 * document. The menu actions are built once and shared by the document windows, while every window
 * keeps its own record of what is hidden. Activating a window applies its record to the shared
 * actions, so the tests switch windows before they look at an item. The toolbox mark is different:
 * it follows one program-wide switch.
 */
#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include "support/shell_fixture_ui.h"
#include "tags/command_table.h"

namespace qm {
namespace {

using DocumentMenusTest = ShellFixture;

TEST_F(DocumentMenusTest, EveryRowOfBothBarsIsFoundByNameInTheWindow) {
  StartPlain();
  QWidget* documentMenus = window->documentMenus().holder();
  QWidget* mainMenus = window->findChild<QWidget*>("MainMenus");
  ASSERT_NE(mainMenus, nullptr);
  for (const CommandRow& row : CommandTable()) {
    // Unnamed rows can't be looked up by name, and window-list and toolbar rows are not expected
    // in either menu holder.
    if (row.name.empty() || row.kind == RowKind::WindowList || row.bar == CommandBar::Toolbar) continue;
    QWidget* holder = row.bar == CommandBar::Document ? documentMenus : mainMenus;
    EXPECT_NE(holder->findChild<QAction*>(QString::fromUtf8(row.name)), nullptr) << row.name;
  }
  // With no document open the menu bar is the table's short bar.
  window->CloseAllDocuments();
  QApplication::processEvents();
  QStringList want;
  for (const CommandRow& row : CommandTable())
    if (row.bar == CommandBar::Main && row.kind == RowKind::Menu) want << QString::fromUtf8(row.caption);
  QStringList shown;
  for (QAction* a : window->menuBar()->actions()) shown << a->text();
  // The comparison covers order as well as captions, so the bar must follow the table's row order.
  EXPECT_EQ(shown, want);
}

TEST_F(DocumentMenusTest, EachWindowShowsItsOwnMenuState) {
  StartPlain();
  DocumentWindow& first = Active();
  first.menuState().SetVisible("Bold", false);
  EXPECT_FALSE(first.item("Bold")->isVisible()) << "the active window's change shows at once";
  DocumentWindow* second = window->NewDocument();
  EXPECT_TRUE(second->item("Bold")->isVisible());
  // Each window hides a different item, so state leaking from one to the other would show up
  // whichever window is active.
  second->menuState().SetVisible("mnuDate", false);
  window->ActivateDocument(first.SlotIndex());
  EXPECT_FALSE(first.item("Bold")->isVisible());
  EXPECT_TRUE(first.item("mnuDate")->isVisible());
  window->ActivateDocument(second->SlotIndex());
  EXPECT_TRUE(second->item("Bold")->isVisible());
  EXPECT_FALSE(second->item("mnuDate")->isVisible());
  EXPECT_FALSE(second->item("mnuHTMLChecker")->isVisible()) << "never shown, whatever the state";
}

TEST_F(DocumentMenusTest, AFurtherWindowBuildsNoMoreMenuItems) {
  // Menu items carry their row's name; the few unnamed actions Qt gives
  // each window frame are not ours.
  const auto named = [this] {
    int n = 0;
    // The comparison adds 1 for an action with a name and 0 for one without.
    for (const QAction* a : window->findChildren<QAction*>()) n += !a->objectName().isEmpty();
    return n;
  };
  StartPlain();
  const int before = named();
  window->NewDocument();
  window->NewDocument();
  EXPECT_EQ(named(), before);
}

TEST_F(DocumentMenusTest, TheToolboxMarkFollowsTheSwitchInEveryWindow) {
  StartPlain();
  Active().item("mnuToolbox")->trigger();
  EXPECT_EQ(state.ToolboxShown, 1);
  EXPECT_TRUE(Active().item("mnuToolbox")->isChecked());
  DocumentWindow* second = window->NewDocument();
  EXPECT_TRUE(second->item("mnuToolbox")->isChecked());
  // Switched off through the second window, so the first window's mark can only be right if it
  // follows the shared state.
  second->item("mnuToolbox")->trigger();
  EXPECT_EQ(state.ToolboxShown, 0);
  window->ActivateDocument(1);
  EXPECT_FALSE(Active().item("mnuToolbox")->isChecked());
}

}  // namespace
}  // namespace qm
