// The Background Sound, Marquee, Embedded Object, Java Applet, Applet
// Parameter and horizontal rule dialogs as the user meets them, opened
// through the prompts the way their menu items open them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builders/builder_dialogs.h"
#include "builders/media_dialogs.h"
#include "support/builder_dialogs_fixture_ui.h"

namespace qm {
namespace {

// Every test starts with "one two three" in the editor and "two" selected, offset 4 and length 3.
// An inserted tag therefore replaces that word and ends up between "one " and " three", which is
// what most expected texts show. Tests that need a bare caret set the selection length to 0 first.
class MediaDialogsTest : public BuilderDialogsFixture {
 protected:
  MediaDialogsTest() {
    RegisterBuilderDialogs(dialogs, ws);
    UseRealDialogs({"BGSound", "Marquee", "EMBEDITEM", "Applet", "Parametr", "HRForm"});
    EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
    ed.SetText("one two three");
    ed.SetSelStart(4);
    ed.SetSelLength(3);
  }
  static QStringList Items(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }
  // Looks through all nested labels and wants the exact text, so a label that merely contains the
  // words doesn't count.
  static bool HasLabel(QWidget& dialog, const QString& text) {
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label->text() == text) return true;
    return false;
  }
  // Acts like a user's choice. Qt sends activated only for user interaction, not for
  // setCurrentIndex, so the signal is emitted by hand; otherwise a dialog listening for it would
  // miss the pick. The assertion leaves only this helper, and the calling test goes on.
  static void Pick(QComboBox* combo, const QString& item) {
    const int index = combo->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
};

TEST_F(MediaDialogsTest, BackgroundSoundBrowsesAndFollowsTheLoopBox) {
  ws.prompts.files.push_back("/music/Tune.WAV");
  Open("mnuBGSound", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Background Sound");
    EXPECT_EQ(Find(d, "Text1")->text(), "") << "opens empty, whatever is selected";
    EXPECT_TRUE(HasLabel(d, "Enter the filename of the background sound:"));
    EXPECT_TRUE(HasLabel(d,
                         "For inserting sounds that work with ALL browsers use the 'Embedded Object' function in "
                         "the 'Insert HTML' pull-down menu."));
    auto* loop = Find<QComboBox>(d, "Combo1");
    EXPECT_EQ(Items(loop), (QStringList{"None", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Infinite"}));
    EXPECT_EQ(loop->currentText(), "");
    // Enter with the box still empty runs OK and is refused: the message is recorded, the dialog
    // stays open and the focus goes to the file name.
    Enter(Find(d, "Text1"));
    EXPECT_EQ(d.focusWidget(), Find(d, "Text1"));
    Find<QPushButton>(d, "Browse")->click();
    // The chosen path /music/Tune.WAV arrives without its folder and in lower case.
    EXPECT_EQ(Find(d, "Text1")->text(), "tune.wav");
    Pick(loop, "Infinite");
    // Enter works from the loop box too; with a file name present it now inserts the tag.
    Enter(loop);
  });
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Please enter sound filename in the box below."});
  EXPECT_EQ(ws.prompts.fileRequests.at(0).filter, "All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au");
  EXPECT_EQ(ws.prompts.fileRequests.at(0).filterIndex, 2);
  EXPECT_EQ(Text(), "one <BGSOUND SRC=\"tune.wav\" LOOP=Infinite> three");
}

TEST_F(MediaDialogsTest, BackgroundSoundLoopTypedAndDeletedLeavesABareLoop) {
  Open("mnuBGSound", [&](QWidget& d) {
    Find(d, "Text1")->setText("a.au");
    auto* loop = Find<QComboBox>(d, "Combo1");
    // Real key strokes are needed, since the case is about the edits themselves. After the
    // Backspace the box looks as it did on opening, yet the tag has to keep a bare LOOP=.
    QTest::keyClicks(loop->lineEdit(), "3");
    QTest::keyClick(loop->lineEdit(), Qt::Key_Backspace);
    Enter(Find(d, "Text1"));
  });
  EXPECT_EQ(Text(), "one <BGSOUND SRC=\"a.au\" LOOP=> three");
}

TEST_F(MediaDialogsTest, MarqueeTakesTheSelectionAsTypedAndItsColour) {
  ws.ActiveEditor()->SetText("a \"b\"\r\nc");
  ws.ActiveEditor()->SetSelStart(0);
  ws.ActiveEditor()->SetSelLength(9);
  // One answer is queued for each click on the colour button: first a colour, then an empty one
  // that stands for a cancelled pick.
  ws.prompts.colors.push_back(Rgb{255, 255, 0});
  ws.prompts.colors.push_back(std::nullopt);
  Open("mnuMarquee", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Marquee");
    EXPECT_EQ(Items(Find<QComboBox>(d, "Combo2")), (QStringList{"Scroll(Default)", "Slide", "Alternate"}));
    EXPECT_EQ(Items(Find<QComboBox>(d, "Combo1")), (QStringList{"None", "Top", "Middle", "Bottom(Default)"}));
    EXPECT_EQ(Find<QComboBox>(d, "Combo2")->currentIndex(), -1);
    EXPECT_FALSE(Find<QRadioButton>(d, "Option1(0)")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(d, "Option1(1)")->isChecked());
    Enter(Find(d, "Text1"));
    EXPECT_TRUE(d.isVisible()) << "Enter runs OK in no field";
    auto* colour = Find(d, "Text4");
    Find<QPushButton>(d, "Command3")->click();
    // Red, green and blue become two hex digits each: 255, 255, 0 gives FF, FF, 00.
    EXPECT_EQ(colour->text(), "FFFF00");
    EXPECT_EQ(d.focusWidget(), colour);
    Find<QPushButton>(d, "Command3")->click();
    EXPECT_EQ(colour->text(), "FFFF00") << "a cancelled pick keeps the digits";
    // Cleared first because the field is already full with FFFF00 and would refuse the typed
    // characters. Of the seven digits that follow, the last is dropped.
    colour->clear();
    QTest::keyClicks(colour, "1234567");
    EXPECT_EQ(colour->text(), "123456") << "the field holds six characters";
    colour->setText("zz");
    // Index 0 is Scroll(Default) and index 3 below is Bottom(Default); both are written without
    // the suffix. Setting the index is enough in this dialog, with no activated signal.
    Find<QComboBox>(d, "Combo2")->setCurrentIndex(0);
    Find<QComboBox>(d, "Combo1")->setCurrentIndex(3);
    Find<QComboBox>(d, "Combo3")->setEditText("Infinite");
    Find(d, "Text3")->setText("200");
    Find<QPushButton>(d, "Command1")->click();
  });
  // No message appears because the selection already filled the required text when the dialog
  // opened.
  EXPECT_TRUE(ws.prompts.messages.empty());
  EXPECT_EQ(Text(),
            "<MARQUEE DIRECTION=Right BEHAVIOR=Scroll ALIGN=Bottom LOOP=Infinite WIDTH=200 BGCOLOR=zz>"
            "a \"b\"\r\nc</MARQUEE>");
}

TEST_F(MediaDialogsTest, MarqueeAsksForItsTextAndGoesLeft) {
  // Only the length is set to 0, so the caret stays at offset 4. The dialog then has no text to
  // take over, and the tag is inserted in front of "two" instead of replacing it.
  ws.ActiveEditor()->SetSelLength(0);
  Open("mnuMarquee", [&](QWidget& d) {
    Find<QRadioButton>(d, "Option1(0)")->click();
    // The first press is refused and moves the focus to the text; the second goes through. The
    // Left option chosen before the refusal is still in the result.
    Find<QPushButton>(d, "Command1")->click();
    EXPECT_EQ(d.focusWidget(), Find(d, "Text1"));
    Find(d, "Text1")->setText("News");
    Find<QPushButton>(d, "Command1")->click();
  });
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Please enter text to be marqueed in the box below."});
  EXPECT_EQ(Text(), "one <MARQUEE DIRECTION=Left>News</MARQUEE>two three");
}

TEST_F(MediaDialogsTest, EmbeddedObjectRunsOnEnterInItsThreeBoxes) {
  Open("mnuembed", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Embedded Object");
    EXPECT_EQ(Items(Find<QComboBox>(d, "Combo1")), (QStringList{"Hidden", "Small", "Normal"}));
    EXPECT_EQ(Items(Find<QComboBox>(d, "Combo2")), (QStringList{"Top", "Middle", "Bottom"}));
    // The focus is put in another box than the one Enter is sent to, so a message that moved it
    // would be noticed.
    Find(d, "Text4")->setFocus();
    Enter(Find(d, "Text2"));
    EXPECT_EQ(d.focusWidget(), Find(d, "Text4")) << "the message leaves the focus where it was";
    Find(d, "Text1")->setText("clip.avi");
    // The source is filled by now, so OK would succeed if this box ran it. The dialog staying open
    // shows that Enter does nothing here, whereas in Text3 below it inserts the tag.
    Enter(Find(d, "Text4"));
    EXPECT_TRUE(d.isVisible()) << "not in the ALT box";
    Find<QComboBox>(d, "Combo1")->setCurrentIndex(0);
    Find<QCheckBox>(d, "Check2")->setChecked(true);
    Enter(Find(d, "Text3"));
  });
  EXPECT_EQ(ws.prompts.MessageTexts(),
            std::vector<std::string>{"Please enter object to be embedded in the box below."});
  EXPECT_EQ(Text(), "one <EMBED SRC=\"clip.avi\" HIDDEN=TRUE LOOP=TRUE> three");
}

TEST_F(MediaDialogsTest, EmbeddedObjectRefusedKeepsTheEarlierSnapshot) {
  // A marker value to detect an overwrite. The press is refused because no source is entered, so
  // the check has to run before the snapshot is touched.
  ws.appState.snapshot.CapturedText = "earlier";
  Open("mnuembed", [&](QWidget& d) { Find<QPushButton>(d, "Command1")->click(); });
  EXPECT_EQ(ws.appState.snapshot.CapturedText, "earlier");
}

TEST_F(MediaDialogsTest, AppletShowsItsAlignmentPreview) {
  Open("mnuJavaApplet", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Java Applet");
    auto* preview = Find<QGroupBox>(d, "AlignPreview");
    // isHidden asks for the widget's own state; isVisible would also depend on whether its parents
    // are shown.
    EXPECT_TRUE(preview->isHidden());
    auto* align = Find<QComboBox>(d, "Combo1");
    EXPECT_EQ(align->count(), 10);
    EXPECT_EQ(align->currentIndex(), -1);
    align->setCurrentIndex(align->findText("Absbottom"));
    EXPECT_FALSE(preview->isHidden());
    EXPECT_FALSE(Find<QLabel>(d, "RedBoxLabel")->isHidden());
    EXPECT_EQ(Find<QLabel>(d, "BlueBoxLabel")->text(), "Blue box is Java Applet.");
    EXPECT_EQ(Find<QLabel>(d, "Explanation")->text(),
              "Aligns the bottom of the applet with the bottom of the lowest item in the line.");
    align->setCurrentIndex(align->findText("Right"));
    EXPECT_TRUE(Find<QLabel>(d, "RedBoxLabel")->isHidden()) << "no red box beside a right-aligned applet";
    align->setCurrentIndex(align->findText("None"));
    EXPECT_TRUE(preview->isHidden());
    // OK runs from the alignment box and is refused for the missing name, which moves the focus to
    // Text1.
    Enter(align);
    EXPECT_EQ(d.focusWidget(), Find(d, "Text1"));
    Find(d, "Text1")->setText("My Applet.class");
    align->setCurrentIndex(align->findText("Bottom(Default)"));
    Find(d, "Text3")->setText("100");
    Enter(Find(d, "Text7"));
  });
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Please enter Applet name in the box below."});
  EXPECT_EQ(Text(), "one <APPLET CODE=\"My Applet.class\" ALIGN=Bottom WIDTH=100>\r\n</APPLET> three");
  // The 4 characters of "one " plus 65 inserted ones: 54 for the opening tag, 2 for the line end
  // and 9 for the closing tag.
  EXPECT_EQ(ws.ActiveEditor()->SelStart(), 69) << "the caret ends after </APPLET>";
}

TEST_F(MediaDialogsTest, AppletStaysCentredAsItsPreviewComesAndGoes) {
  Open("mnuJavaApplet", [&](QWidget& d) {
    // Horizontal and vertical distance, added together, between the middle of the window with its
    // frame and the middle of the usable screen area. The limit of 2 leaves room for rounding when
    // whole pixels are halved.
    auto offCentre = [&d] {
      return (d.frameGeometry().center() - d.screen()->availableGeometry().center()).manhattanLength();
    };
    auto* align = Find<QComboBox>(d, "Combo1");
    // Measured before any choice, so that the return to None can be compared with the original
    // height.
    const int without = d.height();
    align->setCurrentIndex(align->findText("Top"));
    const int with = d.height();
    EXPECT_GT(with, without);
    EXPECT_LE(offCentre(), 2) << "the dialog grows about its middle, not downward";
    align->setCurrentIndex(align->findText("Left"));
    EXPECT_EQ(d.height(), with) << "the longer explanation fits the same frame";
    align->setCurrentIndex(align->findText("None"));
    EXPECT_EQ(d.height(), without);
    EXPECT_LE(offCentre(), 2);
  });
}

TEST_F(MediaDialogsTest, AppletParameterStaysOpenForTheNextLine) {
  // A bare caret at offset 4 makes the lines pile up between "one " and "two three" without
  // replacing anything.
  ws.ActiveEditor()->SetSelLength(0);
  const QString longValue(10000, 'v');
  Open("mnuJavaParam", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Applet Parameter");
    EXPECT_EQ(Find<QPushButton>(d, "Command1")->text(), "&Insert");
    EXPECT_EQ(Find<QPushButton>(d, "Command2")->text(), "&Done");
    Find(d, "Text1")->setText("speed");
    Find(d, "Text2")->setText("5");
    Find<QPushButton>(d, "Command1")->click();
    // The second of three inserts, again with speed and 5; the third comes from Enter in Text1
    // after the value has changed. None of them closes the dialog, which is left to the Done
    // button.
    Enter(Find(d, "Text2"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Find(d, "Text1")->text(), "speed") << "the fields are kept";
    Find(d, "Text2")->setText(longValue);
    Enter(Find(d, "Text1"));
    Find<QPushButton>(d, "Command2")->click();
    EXPECT_FALSE(d.isVisible());
  });
  const std::string line = "<PARAM NAME=\"speed\" VALUE=\"5\">\r\n";
  EXPECT_EQ(Text(),
            "one " + line + line + "<PARAM NAME=\"speed\" VALUE=\"" + std::string(10000, 'v') + "\">\r\ntwo three");
  // Takes back only the long third line. If the presses shared an undo step, the first two lines
  // would go as well.
  ws.ActiveEditor()->Undo();
  EXPECT_EQ(Text(), "one " + line + line + "two three") << "one undo step per line";
}

TEST_F(MediaDialogsTest, RuleOptionsClearOnADoubleClickOfTheBackground) {
  Open("mnuNSHR", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "<HR> - Netscape");
    Find<QRadioButton>(d, "Option1(2)")->click();
    // Built by hand and sent to the dialog itself, at a point near its corner, so that no child
    // widget receives it. sendEvent delivers at once and doesn't take ownership, which is why the
    // event may live on the stack.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), d.mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&d, &dbl);
    for (const char* name : {"Option1(0)", "Option1(1)", "Option1(2)"})
      EXPECT_FALSE(Find<QRadioButton>(d, name)->isChecked()) << name;
    // The rule is written without ALIGN, so the double click has reset the model too, not just the
    // look of the buttons.
    Enter(Find(d, "Text1"));
  });
  EXPECT_EQ(Text(), "one <HR> three");
  // Moves the caret to the front, and the second rule lands before "one" with the first one left
  // in place.
  ws.ActiveEditor()->SetSelStart(0);
  Open("mnuNSHR", [&](QWidget& d) {
    Find(d, "Text1")->setText("4");
    Find(d, "Text2")->setText("50%");
    Find<QRadioButton>(d, "Option1(2)")->click();
    Find<QCheckBox>(d, "Check1")->setChecked(true);
    Enter(Find(d, "Text2"));
  });
  EXPECT_EQ(Text(), "<HR SIZE=4 WIDTH=50% ALIGN=center NOSHADE>one <HR> three");
}

TEST_F(MediaDialogsTest, EscapeCancelsAndTheHelpButtonOpensTheTopic) {
  Open("mnuBGSound", [&](QWidget& d) {
    Find<QToolButton>(d, "HelpButton")->click();
    // A valid file name is entered so that the unchanged text proves Escape cancels. With an empty
    // box a refused OK would leave the editor just the same. It also shows the dialog still takes
    // input after the help button.
    Find(d, "Text1")->setText("x.wav");
    QTest::keyClick(Find(d, "Text1"), Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(ws.helpTopics.size(), 1u);
  EXPECT_EQ(Text(), "one two three");
}

}  // namespace
}  // namespace qm
