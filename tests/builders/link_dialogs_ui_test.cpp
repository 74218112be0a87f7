// The Anchor, Insert HyperText and MailTo dialogs as the user meets them,
// opened through the prompts the way their menu items open them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/help_topics.h"
#include "builders/builder_dialogs.h"
#include "builders/link_dialogs.h"
#include "qt/qt_prompts.h"
#include "support/builder_dialogs_fixture_ui.h"

namespace qm {
namespace {

// Runs the real Qt dialogs over a fake workspace. Open starts a menu item and hands the dialog to
// the test's callback, which types, clicks and presses Enter as a user would; the document and the
// messages are checked afterwards. Every test starts with "two" selected in "one two three", since
// the dialogs take their link text from the selection and write over it. A test that writes more
// than once must undo and select again in between.
class LinkDialogsTest : public BuilderDialogsFixture {
 protected:
  LinkDialogsTest() {
    RegisterBuilderDialogs(dialogs, ws);
    // These are the dialogs' own names, not those of the menu items: Anchor opens Anchor1,
    // Hypertext opens LINKTEXT and mnuMailto opens MailToForm.
    UseRealDialogs({"Anchor1", "LINKTEXT", "MailToForm"});
    EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
    ed.SetText("one two three");
    // Counting from 0, the word "two" starts at 4 and is 3 characters long.
    ed.SetSelStart(4);
    ed.SetSelLength(3);
  }
};

TEST_F(LinkDialogsTest, AnchorTakesTheSelectionAndEnterInTheNameWritesIt) {
  Open("Anchor", [&](QWidget& d) {
    EXPECT_EQ(d.objectName(), "Anchor1");
    EXPECT_EQ(d.windowTitle(), "Anchor");
    EXPECT_EQ(Find(d, "Source")->text(), "two");
    EXPECT_EQ(d.focusWidget(), Find(d, "Target"));
    // The name is still empty, so this Enter only brings up the message. The dialog stays open and
    // the second Enter, with a name, writes the anchor.
    Enter(Find(d, "Target"));
    EXPECT_TRUE(d.isVisible()) << "the bookmark name is required";
    Find(d, "Target")->setText("here");
    Enter(Find(d, "Target"));
  });
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Please enter Bookmark name in the box below."});
  EXPECT_EQ(Text(), "one <A NAME=\"here\">two</A> three");
  ws.Run("mnuUndo");
  EXPECT_EQ(Text(), "one two three") << "Undo takes the whole insertion back";
}

TEST_F(LinkDialogsTest, HyperTextListsTheFavouritesAndLinksToABookmark) {
  // The slots are numbered from 1 but the list items from 0, so slot 3 is read back below as item
  // 2. The unused slot 2 keeps its place as an empty item.
  ws.appState.preferences.FavoriteURLs[1] = "http://a.example/";
  ws.appState.preferences.FavoriteURLs[3] = "http://c.example/";
  Open("Hypertext", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Insert HyperText");
    auto* url = Find<QComboBox>(d, "httpsite");
    ASSERT_EQ(url->count(), 15) << "every slot, the empty ones too";
    EXPECT_EQ(url->itemText(0), "http://a.example/");
    EXPECT_EQ(url->itemText(1), "");
    EXPECT_EQ(url->itemText(2), "http://c.example/");
    // Filling the list must not replace the default URL in the text part.
    EXPECT_EQ(url->currentText(), "http://");
    EXPECT_EQ(Find(d, "LText1")->text(), "two");
    EXPECT_EQ(d.focusWidget(), url);
    // isHidden looks at the box's own state, whatever its parents show.
    EXPECT_TRUE(Find(d, "Text1")->isHidden());
    Enter(Find(d, "Text2"));
    EXPECT_TRUE(d.isVisible()) << "Enter in the frame box does nothing";
    // Ticking the box reveals the bookmark field and moves the focus into it, so the user can type
    // at once.
    Find<QCheckBox>(d, "Check1")->setChecked(true);
    EXPECT_FALSE(Find(d, "Text1")->isHidden());
    EXPECT_EQ(d.focusWidget(), Find(d, "Text1"));
    Find(d, "Text1")->setText("top");
    Enter(Find(d, "Text1"));
  });
  EXPECT_TRUE(ws.prompts.messages.empty());
  // The URL was left at its default, so the link points into the same page.
  EXPECT_EQ(Text(), "one <A HREF=\"#top\">two</A> three");
}

TEST_F(LinkDialogsTest, HyperTextAsksForItsTextAndCancelChangesNothing) {
  Open("Hypertext", [&](QWidget& d) {
    Find(d, "LText1")->clear();
    Find<QPushButton>(d, "LtextOK")->click();
    EXPECT_TRUE(d.isVisible());
    Find<QPushButton>(d, "Command2")->click();
  });
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Please enter text to be linked in the box below."});
  EXPECT_EQ(Text(), "one two three");
}

TEST_F(LinkDialogsTest, EnterInTheUrlBoxAndMailToWithItsLeadingSpace) {
  Open("Hypertext", [&](QWidget& d) {
    // Enter reaches an editable combo box itself, not only its text box.
    auto* url = Find<QComboBox>(d, "httpsite");
    url->setEditText("page.htm");
    Enter(url);
  });
  EXPECT_EQ(Text(), "one <A HREF=\"page.htm\">two</A> three");
  ws.Run("mnuUndo");
  // The next dialog takes its text from the selection, so the word is selected again after Undo.
  ws.ActiveEditor()->SetSelStart(4);
  ws.ActiveEditor()->SetSelLength(3);

  Open("mnuMailto", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "MailTo:");
    EXPECT_EQ(Find(d, "MailToText")->text(), "two");
    Find(d, "Email")->setText("ann@example.org");
    Enter(Find(d, "Email"));
  });
  // There are two spaces before the tag: one was in the document ahead of the selection, the other
  // starts the mail fragment.
  EXPECT_EQ(Text(), "one  <A HREF=\"mailto:ann@example.org\">two</A> three");
}

// Enter runs OK in the boxes that ask for it and nowhere else: every box of
// the three dialogs, each with all fields filled so that OK would write.
TEST_F(LinkDialogsTest, EnterRunsOkOnlyInTheListedBoxes) {
  const struct {
    const char* row;
    const char* box;
    bool runsOk;
  } cases[] = {
      {"Anchor", "Source", true},        {"Anchor", "Target", true},    {"Hypertext", "LText1", true},
      {"Hypertext", "Text1", true},      {"Hypertext", "Text2", false}, {"mnuMailto", "Email", true},
      {"mnuMailto", "MailToText", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + c.box);
    bool stayedOpen = false;
    Open(c.row, [&](QWidget& d) {
      // A box that the open dialog lacks is skipped, so one callback serves all three. The link
      // text needs no filling because it comes from the selection.
      for (const char* box : {"Target", "Email"})
        if (auto* edit = d.findChild<QLineEdit*>(box)) edit->setText("x");
      if (auto* bookmark = d.findChild<QCheckBox*>("Check1")) {
        // With the tick and a bookmark name the URL can stay at its default and OK would still
        // write.
        bookmark->setChecked(true);
        Find(d, "Text1")->setText("top");
      }
      Enter(Find(d, c.box));
      stayedOpen = d.isVisible();
    });
    EXPECT_EQ(stayedOpen, !c.runsOk);
    EXPECT_TRUE(ws.prompts.messages.empty());
    EXPECT_EQ(Text() != "one two three", c.runsOk);
    // Undo runs only if this row wrote something; the next row needs the original text and
    // selection.
    if (Text() != "one two three") ws.Run("mnuUndo");
    ws.ActiveEditor()->SetSelStart(4);
    ws.ActiveEditor()->SetSelLength(3);
  }
}

TEST_F(LinkDialogsTest, EachHasAHelpButtonThatOpensItsTopicAndLeavesItOpen) {
  for (const char* row : {"Anchor", "Hypertext", "mnuMailto"}) {
    SCOPED_TRACE(row);
    ws.helpTopics.clear();
    Open(row, [&](QWidget& d) {
      auto* help = Find<QToolButton>(d, "HelpButton");
      // A failed ASSERT leaves only this callback; the checks after Open still run.
      ASSERT_NE(help, nullptr);
      EXPECT_TRUE(help->isVisible());
      help->click();
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(d.property("helpTopic").toInt(), kHelpContents) << "F1 opens the same topic";
      Find<QPushButton>(d, "Command2")->click();
    });
    // Exactly one entry is expected, from the click; the F1 topic is only read as a property.
    EXPECT_EQ(ws.helpTopics, std::vector<int>{kHelpContents});
  }
  EXPECT_EQ(Text(), "one two three");
}

}  // namespace
}  // namespace qm
