// The tag menus as a document window carries them.
#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include "support/shell_fixture_ui.h"

namespace qm {
namespace {

using TagMenusInWindow = ShellFixture;

// The size warning accompanies the edit and does not block it: the pair adds 7 characters to
// 31990, the caret moves 3 to 31993, and the document still becomes dirty.
TEST_F(TagMenusInWindow, AWrapAtTheEndOfAFullDocumentStillWorksAndWarns) {
  StartPlain();
  ScintillaEditSurface& ed = Active().editor();
  ed.SetText(std::string(31990, 'a'));
  ed.SetSelStart(ed.Length());
  // Discards messages from setting up the text, so the check below counts only what the wrap
  // raised.
  prompts.messages.clear();
  Active().item("Bold")->trigger();
  EXPECT_EQ(ed.Text().substr(31990), "<B></B>");
  EXPECT_EQ(ed.SelStart(), 31993);
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Quillmark cannot edit files larger than 32K."});
  EXPECT_TRUE(state.DocumentStates[1].Dirty);
  // Undo after the wrap brings back the text as it was.
  Active().item("mnuUndo")->trigger();
  EXPECT_EQ(ed.Length(), 31990);
}

TEST_F(TagMenusInWindow, WithNoDocumentOpenNoTagCommandIsReachable) {
  StartPlain();
  window->CloseAllDocuments();
  // Lets pending Qt events run before the menu bar is read.
  QApplication::processEvents();
  for (QAction* menu : window->menuBar()->actions())
    EXPECT_TRUE(menu->text() == "&File" || menu->text() == "&Options" || menu->text() == "&Help")
        << menu->text().toStdString();
  EXPECT_FALSE(window->toolbarButtons().IsEnabled("SSCommand7"));
}

TEST_F(TagMenusInWindow, TheStartupWindowHidesTheRarelyUsedItems) {
  // Written before StartPlain, so the window is started with the setting in place. The item still
  // exists afterwards and is only hidden.
  settings.Write("Menu", "HTML3Menu", "off");
  StartPlain();
  ASSERT_NE(Active().item("mnuBanner"), nullptr);
  EXPECT_FALSE(Active().item("mnuBanner")->isVisible());
  EXPECT_TRUE(Active().item("Bold")->isVisible());
}

}  // namespace
}  // namespace qm
