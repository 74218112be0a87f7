// The Find and Replace windows as the user meets them: opened from the Edit
// menu, their buttons' enabling, the keys, and closing when a search ends.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "qt/qt_prompts.h"
#include "search/search_dialogs.h"
#include "search/search_state.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

// Scripted prompts whose modeless windows are the real ones.
class RealWindowPrompts : public ScriptedPrompts {
 public:
  // Only the three modeless calls go to the Qt prompts. Everything else stays scripted, so message
  // boxes are recorded for MessageTexts().
  explicit RealWindowPrompts(QtPrompts& real) : real_(real) {}
  void ShowModeless(std::string_view name, const DialogModel& model) override { real_.ShowModeless(name, model); }
  void CloseModeless(std::string_view name) override { real_.CloseModeless(name); }
  bool RaiseModeless(std::string_view name) override { return real_.RaiseModeless(name); }

 private:
  QtPrompts& real_;
};

class SearchWorkspace : public FakeWorkspace {
 public:
  // Hands out seams_, whose prompts are shown, so a menu command opens real windows. real is
  // declared before shown, and shown before seams_, so each exists before the next one takes it.
  Services& services() override { return seams_; }
  QtPrompts real;
  RealWindowPrompts shown{real};

 private:
  Services seams_{shown, settings, launcher, clock};
};

// Delivers the press straight to w and returns once it is handled. A key that the widget ignores
// goes on to its parent, which is how Return in a line edit reaches the dialog's default button.
void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// Enters the whole text with one key press that carries it, so the box reacts as it does to
// typing. Empty text inserts nothing and leaves the box cleared.
void Type(QLineEdit* box, const QString& text) {
  box->clear();
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
}

class SearchDialogsTest : public ::testing::Test {
 protected:
  // ed is bound to a window that ws creates, so ws must stay declared before it. The text holds
  // the word at offsets 2, 9 and 19, each time in a different case, and the tests count on those
  // places.
  SearchDialogsTest() : ed(ws.CreateDocumentWindow(1, "Untitled:1")) {
    RegisterSearchDialogs(ws.real, ws);
    ed.SetText("a cat, a Cat and a CAT.");
  }
  ~SearchDialogsTest() override {
    // The destructor body runs before the members are destroyed, so the windows go while ws still
    // exists. topLevelWidgets() returns a list of its own, so deleting widgets does not disturb
    // the loop.
    for (QWidget* w : QApplication::topLevelWidgets()) delete w;
  }
  // Hidden windows are passed over, so null also stands for a window that was closed but not yet
  // deleted.
  QDialog* Window(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == name && w->isVisible()) return qobject_cast<QDialog*>(w);
    return nullptr;
  }
  template <typename W>
  W* Child(QWidget* window, const char* name) {
    W* w = window->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  SearchState& s() { return ws.Record<SearchState>(); }

  SearchWorkspace ws;
  EditSurface& ed;
};

TEST_F(SearchDialogsTest, FindSearchesFromItsBoxAndClosesWhenTheMatchesRunOut) {
  ed.SetSelStart(2);
  ed.SetSelLength(3);
  ws.Run("mnuSFind");
  QDialog* find = Window("frmFind");
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(find->windowTitle(), "Find");
  EXPECT_FALSE(find->isModal());
  auto* box = Child<QLineEdit>(find, "Text1");
  auto* button = Child<QPushButton>(find, "Command1");
  EXPECT_EQ(box->text(), "cat");
  EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(button->isDefault());
  EXPECT_TRUE(Child<QRadioButton>(find, "Option2")->isChecked());
  EXPECT_EQ(s().SearchDown, 1);
  Type(box, "");
  box->clear();
  EXPECT_FALSE(button->isEnabled()) << "nothing to find";
  Type(box, "CaT");
  EXPECT_TRUE(button->isEnabled());
  button->click();
  EXPECT_EQ(ed.SelStart(), 2) << "a fresh search takes the match at the caret";
  Key(box, Qt::Key_Return);  // the default button
  EXPECT_EQ(ed.SelStart(), 9);
  EXPECT_EQ(s().LastSearchText, "CaT");
  // The searches so far stopped at 2 and 9. The first of these clicks takes the last match, at 19,
  // and the second finds none left, which brings the message and closes the window.
  button->click();
  button->click();
  EXPECT_EQ(ws.shown.MessageTexts(), std::vector<std::string>{"Quillmark has finished searching the document."});
  EXPECT_EQ(Window("frmFind"), nullptr);
}

TEST_F(SearchDialogsTest, DirectionAndMatchCaseSetTheSearchAndEscapeCancels) {
  s().MatchCase = true;
  ws.Run("mnuSFind");
  QDialog* find = Window("frmFind");
  ASSERT_NE(find, nullptr);
  auto* matchCase = Child<QCheckBox>(find, "Check1");
  EXPECT_FALSE(matchCase->isChecked()) << "the box opens unticked";
  EXPECT_TRUE(s().MatchCase) << "and changes the flag only when clicked";
  Child<QRadioButton>(find, "Option1")->click();
  EXPECT_EQ(s().SearchDown, 0);
  // Two clicks tick the box and untick it again. The flag was true from the start and must end
  // false, so it has to follow the box; flipping it on each click would bring it back to true.
  matchCase->click();
  matchCase->click();
  EXPECT_FALSE(s().MatchCase);
  Type(Child<QLineEdit>(find, "Text1"), "typed");
  Key(find, Qt::Key_Escape);
  EXPECT_EQ(Window("frmFind"), nullptr);
  // No search was run, yet the typed text is in the shared state after Escape.
  EXPECT_EQ(s().SearchText, "typed");
}

TEST_F(SearchDialogsTest, ReplaceEnablesItsButtonsByItsBoxesAndReplacesAll) {
  ed.SetSelStart(2);
  ed.SetSelLength(3);
  ws.Run("mnuReplace");
  QDialog* replace = Window("Replace");
  ASSERT_NE(replace, nullptr);
  EXPECT_EQ(replace->windowTitle(), "Replace");
  auto* findBox = Child<QLineEdit>(replace, "Text1");
  auto* replaceBox = Child<QLineEdit>(replace, "Text2");
  auto* findNext = Child<QPushButton>(replace, "Command1");
  auto* one = Child<QPushButton>(replace, "Command2");
  auto* all = Child<QPushButton>(replace, "Command3");
  EXPECT_EQ(findBox->text(), "cat");
  // focusWidget() names the child that holds the focus within its window, so this does not depend
  // on the window being the active one.
  EXPECT_EQ(replace->focusWidget(), replaceBox) << "the Replace box comes first after a selection";
  EXPECT_TRUE(findNext->isEnabled());
  EXPECT_FALSE(one->isEnabled());
  EXPECT_FALSE(all->isEnabled());
  Type(replaceBox, "dog");
  EXPECT_TRUE(one->isEnabled());
  EXPECT_TRUE(all->isEnabled());
  Key(replaceBox, Qt::Key_Return);
  EXPECT_EQ(ed.Text(), "a cat, a Cat and a CAT.") << "no default button: Enter does nothing";
  all->click();
  EXPECT_EQ(ed.Text(), "a dog, a dog and a dog.");
  EXPECT_EQ(ws.shown.MessageTexts(),
            std::vector<std::string>{
                "Quillmark has completed searching the document.  A total of  3 replacements were made"});
  EXPECT_EQ(Window("Replace"), nullptr);
}

TEST_F(SearchDialogsTest, TheMouseOverAWindowClearsTheStatusText) {
  ws.Run("mnuReplace");
  QDialog* replace = Window("Replace");
  ASSERT_NE(replace, nullptr);
  ws.statusMessages.clear();
  QEvent enter(QEvent::Enter);
  // Qt does not pass Enter events on to a parent, so the window has to watch its child controls
  // too. The event goes to a button to show that it does.
  QApplication::sendEvent(Child<QPushButton>(replace, "Command4"), &enter);
  EXPECT_EQ(ws.statusMessages, std::vector<std::string>{""});
}

TEST_F(SearchDialogsTest, OpeningAgainRefillsTheOpenWindow) {
  ws.Run("mnuSFind");
  QDialog* first = Window("frmFind");
  ed.SetSelStart(9);
  ed.SetSelLength(3);
  // The window is still open with the old text. The same dialog must come back with its box filled
  // from the new selection, "Cat" at offset 9.
  ws.Run("mnuSFind");
  EXPECT_EQ(Window("frmFind"), first);
  EXPECT_EQ(Child<QLineEdit>(first, "Text1")->text(), "Cat");
  EXPECT_TRUE(ws.real.RaiseModeless("frmFind"));
}

}  // namespace
}  // namespace qm
