// The five list dialogs as the user meets them, opened through the prompts
// the way their menu items open them.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/help_topics.h"
#include "builders/builder_dialogs.h"
#include "builders/list_dialogs.h"
#include "qt/qt_prompts.h"
#include "support/builder_dialogs_fixture_ui.h"

namespace qm {
namespace {

// sendEvent delivers at once and does not take ownership, so the event can live on the stack. Only
// the press is sent, which is enough for keys that act on the press; Space on a button also needs
// the release.
void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

class ListDialogsTest : public BuilderDialogsFixture {
 protected:
  // The document window is needed because the list commands open no dialog without a document. The
  // five forms named here run as real Qt dialogs, while messages are still recorded in ws.prompts.
  ListDialogsTest() {
    RegisterBuilderDialogs(dialogs, ws);
    UseRealDialogs({"Bulleted", "Numbered", "Descriptive", "Directry", "Interact"});
    ws.CreateDocumentWindow(1, "Untitled:1");
  }
  // The default type suits the item boxes. Other widgets need theirs named, such as QLineEdit for
  // Numbered's Text2, because findChild matches the type as well as the name.
  template <typename W = QPlainTextEdit>
  static W* Find(QWidget& dialog, const QString& name) {
    W* w = dialog.findChild<W*>(name);
    // An ASSERT cannot be used in a function that returns a value, so a missing widget is reported
    // here and null is returned to the caller.
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  static void Click(QWidget& dialog, const char* button) {
    if (auto* b = Find<QPushButton>(dialog, button)) b->click();
  }
};

// One press: the boxes as the user leaves them, then the button.
struct Press {
  const char* button;
  // Uses a plain line feed between lines, as the box itself does; the document gets CRLF.
  QString text1;
  QString text2;  // Descriptive's list text; ignored by the other lists
};

struct Walk {
  // The command that opens the dialog; form is the object name the dialog must then have.
  const char* row;
  const char* form;
  const char* caption;
  const char* startCaption;
  int option;              // the option chosen before the first press; -1 for none
  const char* startValue;  // Numbered's "Start=" before the first press
  // The first press must be the start button, whose caption is checked at opening, and the last
  // must close the dialog.
  std::vector<Press> presses;
  // The whole document afterwards, since each walk begins with an empty one.
  std::string document;
};

// How the text ends depends on the item box at Done. With "three" still in it, the item is
// written, then CRLF and </UL> with no line end; with an empty box, only the closing tag and a
// CRLF follow. Descriptive drops the topic "half" because it has no text to go with it.
TEST_F(ListDialogsTest, EachListIsStartedAddedToAndClosed) {
  const Walk walks[] = {
      {"BulletList",
       "Bulleted",
       "Bulleted (Unordered) List",
       "&Start a New List",
       2,
       nullptr,
       {{"StartButton", "one", ""}, {"AddButton", "two", ""}, {"CloseButton", "three", ""}},
       "\r\n<UL TYPE=square>\r\n     <LI> one\r\n     <LI> two\r\n     <LI> three\r\n</UL>"},
      {"NumList",
       "Numbered",
       "Numbered (Ordered) List",
       "&Start a New List",
       0,
       "3",
       {{"SubmitOL", "one", ""}, {"AddOL", "two\nlines", ""}, {"CloseButton", "", ""}},
       "\r\n<OL TYPE=A START=3>\r\n     <LI> one\r\n     <LI> two\r\nlines\r\n</OL>\r\n"},
      {"DescriptList",
       "Descriptive",
       "Descriptive List",
       "&Start a New List",
       -1,
       nullptr,
       {{"StartButton", "cat", "a pet"}, {"AddButton", "dog", "loyal"}, {"CloseButton", "half", ""}},
       "\r\n<DL>\r\n     <DT> cat\r\n          <DD> a pet\r\n     <DT> dog\r\n          <DD> loyal\r\n</DL>\r\n"},
      {"DirectoryList",
       "Directry",
       "Directory List",
       "&Start a New List",
       -1,
       nullptr,
       {{"StartButton", "a", ""}, {"AddButton", "b", ""}, {"CloseButton", "c", ""}},
       "\r\n<DIR>\r\n     <LI> a\r\n     <LI> b\r\n     <LI> c\r\n</DIR>"},
      {"InteractList",
       "Interact",
       "Interactive Menu",
       "&Insert 1st List Item",
       -1,
       nullptr,
       {{"StartButton", "x", ""}, {"AddButton", "y", ""}, {"CloseButton", "", ""}},
       "\r\n<MENU>\r\n     <LI> x\r\n     <LI> y\r\n</MENU>\r\n"},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.form);
    // The walks share one document, so the list written by the walk before has to go first.
    ws.ActiveEditor()->SetText("");
    Open(walk.row, [&](QWidget& d) {
      EXPECT_EQ(d.objectName(), walk.form);
      EXPECT_EQ(d.windowTitle(), walk.caption);
      EXPECT_EQ(Find<QPushButton>(d, walk.presses[0].button)->text(), walk.startCaption);
      // A window's focusWidget() is the child that holds the focus or will get it on activation,
      // so this check does not need the dialog to be the active window.
      EXPECT_EQ(d.focusWidget(), Find(d, "Text1"));
      // Clicks the button as a user would, so that whatever the dialog ties to a click runs too.
      if (walk.option >= 0) Find<QRadioButton>(d, QString("Option1(%1)").arg(walk.option))->click();
      if (walk.startValue) Find<QLineEdit>(d, "Text2")->setText(walk.startValue);
      for (const Press& press : walk.presses) {
        Find(d, "Text1")->setPlainText(press.text1);
        // Looks the box up without Find, because a missing one is no error here. In Numbered,
        // Text2 is a QLineEdit, so this gives null and the start value set above stays.
        if (auto* text2 = d.findChild<QPlainTextEdit*>("Text2")) text2->setPlainText(press.text2);
        Click(d, press.button);
        // Made a std::string because comparing two char pointers would compare addresses.
        if (std::string(press.button) != "CloseButton") {
          EXPECT_TRUE(d.isVisible()) << "the dialog stays open between items";
          EXPECT_TRUE(Find(d, "Text1")->toPlainText().isEmpty());
          EXPECT_EQ(d.focusWidget(), Find(d, "Text1"));
        }
      }
      // Checked inside the callback, while the reference to the dialog is still valid.
      EXPECT_FALSE(d.isVisible());
    });
    // Also shows that the half-filled Descriptive pair was dropped without a message.
    EXPECT_TRUE(ws.prompts.messages.empty());
    EXPECT_EQ(Text(), walk.document);
  }
}

TEST_F(ListDialogsTest, CaptionsFollowTheState) {
  struct Captions {
    // isVisible() is true only if the parents are shown too, so this can be checked only while the
    // dialog is open.
    bool startShown;
    QString add;
    QString close;
  };
  // Looks for StartButton and AddButton, so it does not fit Numbered, whose buttons are named
  // differently.
  auto expect = [](QWidget& d, const Captions& c) {
    EXPECT_EQ(Find<QPushButton>(d, "StartButton")->isVisible(), c.startShown);
    EXPECT_EQ(Find<QPushButton>(d, "AddButton")->text(), c.add);
    EXPECT_EQ(Find<QPushButton>(d, "CloseButton")->text(), c.close);
  };
  const Captions fresh{true, "&Add to Existing List", "&Cancel"};
  const Captions started{false, "&Add a List Item", "&Done"};
  // Differs from the started state only in the Add caption; both hide the start button and turn
  // Cancel into Done.
  const Captions appending{false, "&Add to Existing List", "&Done"};

  Open("BulletList", [&](QWidget& d) {
    expect(d, fresh);
    Click(d, "StartButton");
    expect(d, fresh);  // an empty item changes nothing
    Find(d, "Text1")->setPlainText("one");
    Click(d, "StartButton");
    expect(d, started);
    Find(d, "Text1")->setPlainText("two");
    Click(d, "AddButton");
    expect(d, started);
  });
  // One message, from the first click on the start button while the item box was empty.
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Please enter text for a Bulleted List item."});
  EXPECT_EQ(Text(), "\r\n<UL>\r\n     <LI> one\r\n     <LI> two\r\n") << "the frame's close button writes nothing";

  // Adding to an existing list: two items, then Done with an item left in
  // the box writes it with no line end and no closing tag.
  ws.ActiveEditor()->SetText("");
  Open("DirectoryList", [&](QWidget& d) {
    // The first Add moves the builder from Fresh to Appending; the second shows that it stays
    // there.
    for (const char* item : {"a", "b"}) {
      Find(d, "Text1")->setPlainText(item);
      Click(d, "AddButton");
      expect(d, appending);
    }
    Find(d, "Text1")->setPlainText("c");
    Click(d, "CloseButton");
  });
  EXPECT_EQ(Text(), "     <LI> a\r\n     <LI> b\r\n     <LI> c");
}

TEST_F(ListDialogsTest, NumberedWarnsOfTheStartValueWithTheDialogStillOpen) {
  Open("NumList", [&](QWidget& d) {
    auto* start = Find<QLineEdit>(d, "Text2");
    EXPECT_EQ(start->text(), "1");
    // An empty box is not a number of at least 1, so the next press finds both the start value and
    // the item wanting.
    start->clear();
    Click(d, "SubmitOL");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(ws.prompts.MessageTexts(),
              (std::vector<std::string>{"The Netscape Start value must be equal to or greater than 1.",
                                        "Please enter text for a Numbered List item."}));
    EXPECT_EQ(Text(), "") << "no item, nothing written";
    // With nothing written the state is still Fresh, so Start stays on offer.
    EXPECT_TRUE(Find<QPushButton>(d, "SubmitOL")->isVisible());

    Find(d, "Text1")->setPlainText("x");
    Click(d, "SubmitOL");
    EXPECT_TRUE(d.isVisible());
    // The recorded messages add up over the test: two from the first press and one from this one,
    // as the item is now there.
    EXPECT_EQ(ws.prompts.messages.size(), 3u);
    EXPECT_EQ(ws.prompts.messages.back().text, "The Netscape Start value must be equal to or greater than 1.");
    EXPECT_EQ(Text(), "\r\n<OL>\r\n     <LI> x\r\n") << "the list starts without a start value";
    EXPECT_FALSE(Find<QPushButton>(d, "SubmitOL")->isVisible());
    EXPECT_EQ(Find<QPushButton>(d, "AddOL")->text(), "&Add a List Item");
  });
}

TEST_F(ListDialogsTest, TheHelpButtonLeavesItOpenAndEscapeClosesWithoutWriting) {
  ws.ActiveEditor()->SetText("keep");
  Open("NumList", [&](QWidget& d) {
    Find(d, "Text1")->setPlainText("item");
    Find<QToolButton>(d, "HelpButton")->click();
    EXPECT_TRUE(d.isVisible());
    // The key goes to the text box, where the focus would be, and not to the dialog. Qt passes a
    // key event that a widget does not accept on to its parent, so this also checks that the box
    // lets Escape through.
    Key(Find(d, "Text1"), Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(Text(), "keep");
  EXPECT_TRUE(ws.prompts.messages.empty());
  // Comparing the whole vector also shows that help was opened just once.
  EXPECT_EQ(ws.helpTopics, std::vector<int>{kHelpContents});
}

TEST_F(ListDialogsTest, EnterInTheItemBoxStartsANewLineAndPressesNothing) {
  Open("BulletList", [&](QWidget& d) {
    auto* text1 = Find(d, "Text1");
    text1->setPlainText("a");
    // setPlainText leaves the caret at the start, where Return would put the new line before the
    // "a".
    text1->moveCursor(QTextCursor::End);
    Key(text1, Qt::Key_Return);
    EXPECT_EQ(text1->toPlainText(), "a\n");
    // In a QDialog, a Return that reaches the dialog presses the default button, so the box has to
    // keep the key for itself.
    EXPECT_TRUE(d.isVisible());
  });
  EXPECT_EQ(Text(), "");
}

TEST_F(ListDialogsTest, TheSelectionBecomesTheItemExceptInDescriptive) {
  EditSurface& ed = *ws.ActiveEditor();
  // Two lines, the second ending in a non-breaking space.
  ed.SetText("x first\r\nsecond\xA0y");
  ed.SetSelStart(2);
  // Covers "first" (5), the CRLF (2), "second" (6) and the non-breaking space (1), so the final y
  // stays outside.
  ed.SetSelLength(14);
  // Nothing is pressed, so the document and its selection are unchanged for the next dialog.
  Open("DescriptList", [&](QWidget& d) { EXPECT_TRUE(Find(d, "Text1")->toPlainText().isEmpty()); });
  Open("BulletList", [&](QWidget& d) {
    // The CRLF must become a single line break in the box, not two.
    EXPECT_EQ(Find(d, "Text1")->blockCount(), 2);
    Click(d, "StartButton");
  });
  // QTextDocument::toPlainText() turns non-breaking spaces into ordinary ones, so an item read
  // through it alone would fail here.
  EXPECT_EQ(ed.Text(), "x \r\n<UL>\r\n     <LI> first\r\nsecond\xA0\r\ny")
      << "the list replaces the selection, its line end and its non-breaking space as they were";
}

TEST_F(ListDialogsTest, DescriptiveAsksForBothHalvesAndMarksUpTheTopic) {
  Open("DescriptList", [&](QWidget& d) {
    auto* topic = Find(d, "Text1");
    topic->setPlainText("a cat");
    Click(d, "StartButton");
    EXPECT_EQ(d.focusWidget(), Find(d, "Text2"));
    EXPECT_EQ(Text(), "");

    // A selection is wrapped and selected again; with none the empty pair
    // goes in at the caret and the caret ends between the tags.
    QTextCursor cursor = topic->textCursor();
    cursor.setPosition(2);
    // Keeps the anchor at 2 while the caret goes to 5, which selects "cat".
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the box changes only once the cursor is set back.
    topic->setTextCursor(cursor);
    Find<QToolButton>(d, "BoldButton")->click();
    EXPECT_EQ(topic->toPlainText(), "a <B>cat</B>");
    EXPECT_EQ(topic->textCursor().selectedText(), "cat");
    // The click must hand the focus back to the topic, or typing would not go on in the text just
    // marked.
    EXPECT_EQ(d.focusWidget(), topic);
    cursor = topic->textCursor();
    // Moves the anchor along with the caret, which drops the selection, so the next button takes
    // the bare-caret path.
    cursor.setPosition(0);
    topic->setTextCursor(cursor);
    Find<QToolButton>(d, "ItalicButton")->click();
    EXPECT_EQ(topic->toPlainText(), "<I></I>a <B>cat</B>");
    EXPECT_EQ(topic->textCursor().position(), 3);
    EXPECT_FALSE(topic->textCursor().hasSelection());
    // The caret is at 3, just behind <I>, so the new pair lands inside the italic one.
    Find<QToolButton>(d, "UnderlineButton")->click();
    EXPECT_EQ(topic->toPlainText(), "<I><U></U></I>a <B>cat</B>");
  });
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Please enter text for the Descriptive list Text."});
}

TEST_F(ListDialogsTest, DoubleClickOnTheBackgroundResetsTheOptions) {
  Open("NumList", [&](QWidget& d) {
    auto* capitals = Find<QRadioButton>(d, "Option1(0)");
    auto* roman = Find<QRadioButton>(d, "Option1(2)");
    capitals->click();
    roman->click();
    EXPECT_FALSE(capitals->isChecked()) << "one option at a time";
    EXPECT_TRUE(roman->isChecked());
    Find<QLineEdit>(d, "Text2")->setText("7");
    Find(d, "Text1")->setPlainText("keep");
    // Sent to the dialog itself, near its corner, so that it counts as a click on the background.
    QTest::mouseDClick(&d, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // An exclusive button group in Qt does not let its checked button simply be unchecked, so this
    // checks that the reset really leaves none chosen.
    EXPECT_FALSE(roman->isChecked());
    EXPECT_EQ(Find<QLineEdit>(d, "Text2")->text(), "1");
    EXPECT_EQ(Find(d, "Text1")->toPlainText(), "keep");
    Click(d, "SubmitOL");
  });
  // Neither TYPE nor START is written, so the reset reached the values the builder gets and not
  // just what the widgets show.
  EXPECT_EQ(Text(), "\r\n<OL>\r\n     <LI> keep\r\n");
}

TEST_F(ListDialogsTest, TheOptionsAreReachedByTabAndChangedByTheArrows) {
  struct Case {
    const char* row;
    const char* startButton;
    const char* afterOptions;  // where Tab goes from the options
    std::string document;
  };
  const Case cases[] = {
      {"BulletList", "StartButton", "StartButton", "\r\n<UL TYPE=circle>\r\n     <LI> a\r\n"},
      {"NumList", "SubmitOL", "Text2", "\r\n<OL TYPE=a>\r\n     <LI> a\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ws.ActiveEditor()->SetText("");
    Open(c.row, [&](QWidget& d) {
      // Sends a press and a release to whichever child has the focus at the time of the call; it
      // is looked up anew because Tab and the arrows move it.
      auto key = [&](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* w = d.focusWidget();
        QKeyEvent press(QEvent::KeyPress, k, m, k == Qt::Key_Space ? " " : "");
        QKeyEvent release(QEvent::KeyRelease, k, m, k == Qt::Key_Space ? " " : "");
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
      };
      auto option = [&](int i) { return Find<QRadioButton>(d, QString("Option1(%1)").arg(i)); };
      // The arrows move the focus of the active window only.
      d.activateWindow();
      // On failure this leaves only the callback, so the comparison of the document below still
      // runs.
      ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
      Find(d, "Text1")->setPlainText("a");
      // A QPlainTextEdit takes Tab as text by default, so this works only if the item box is set
      // to pass it on.
      key(Qt::Key_Tab);
      ASSERT_EQ(d.focusWidget(), option(0)) << "Tab leads from the item into the options";
      EXPECT_FALSE(option(0)->isChecked()) << "none is chosen at opening";
      key(Qt::Key_Space);
      EXPECT_TRUE(option(0)->isChecked());
      key(Qt::Key_Down);
      key(Qt::Key_Down);
      EXPECT_EQ(d.focusWidget(), option(2));
      EXPECT_TRUE(option(2)->isChecked()) << "the chosen option follows the arrows";
      EXPECT_FALSE(option(0)->isChecked());
      key(Qt::Key_Up);
      EXPECT_TRUE(option(1)->isChecked());
      EXPECT_FALSE(option(2)->isChecked());
      key(Qt::Key_Tab);
      EXPECT_EQ(d.focusWidget()->objectName(), c.afterOptions) << "one Tab leaves the group";
      // Qt reports Shift+Tab as Key_Backtab, with the Shift modifier still set.
      key(Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_EQ(d.focusWidget(), option(1)) << "and Shift+Tab comes back to the chosen option";
      // Space chose 0, two Downs led to 2 and Up back to 1, so the second type is written: circle
      // for bullets, a for numbers.
      Click(d, c.startButton);
    });
    EXPECT_EQ(Text(), c.document);
  }
}

TEST_F(ListDialogsTest, TheHelpFrameDescribesTheButtonsOnShow) {
  auto help = [](QWidget& d) { return Find<QLabel>(d, "HelpText")->text(); };
  Open("BulletList", [&](QWidget& d) {
    EXPECT_TRUE(help(d).contains("Start a New List:"));
    EXPECT_TRUE(help(d).contains("Add to Existing List:"));
    EXPECT_TRUE(help(d).contains("Cancel:"));
    Find(d, "Text1")->setPlainText("one");
    // Adding to an existing list keeps the Add caption but hides Start and renames Cancel to Done;
    // the help text has to follow all of this.
    Click(d, "AddButton");
    EXPECT_FALSE(help(d).contains("Start a New List")) << help(d).toStdString();
    EXPECT_FALSE(help(d).contains("Cancel"));
    EXPECT_TRUE(help(d).contains("Add to Existing List:"));
    EXPECT_TRUE(help(d).contains("Done:"));
  });
  // This list has a start caption of its own, so the help text must use that and not the common
  // one.
  Open("InteractList", [&](QWidget& d) {
    EXPECT_TRUE(help(d).contains("Insert 1st List Item:"));
    Find(d, "Text1")->setPlainText("one");
    Click(d, "StartButton");
    EXPECT_FALSE(help(d).contains("Insert 1st List Item")) << help(d).toStdString();
    EXPECT_TRUE(help(d).contains("Add a List Item:"));
    EXPECT_TRUE(help(d).contains("closing tag"));
  });
}

}  // namespace
}  // namespace qm
