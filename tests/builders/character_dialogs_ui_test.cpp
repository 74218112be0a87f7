// The Special Characters palette and Format Characters as the user meets
// them, opened through the prompts the way their menu items open them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

#include "builders/builder_dialogs.h"
#include "builders/media_dialogs.h"
#include "support/builder_dialogs_fixture_ui.h"

namespace qm {
namespace {

// Sends just the release, with no press before it, which is enough for the palette to act. The
// half added to each coordinate aims at the middle of the pixel. sendEvent returns after the
// widget has handled the event, so a check can follow at once.
void Release(QWidget* picture, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF at(x + 0.5, y + 0.5);
  QMouseEvent release(QEvent::MouseButtonRelease, at, picture->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(picture, &release);
}

// Switches the two dialogs under test to their real windows and selects "two" in "one two three",
// so an insertion that replaces the selection differs visibly from one beside it.
class CharacterDialogsTest : public BuilderDialogsFixture {
 protected:
  CharacterDialogsTest() {
    RegisterBuilderDialogs(dialogs, ws);
    UseRealDialogs({"Vowels", "FormatChar"});
    EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
    ed.SetText("one two three");
    ed.SetSelStart(4);
    ed.SetSelLength(3);
  }
};

TEST_F(CharacterDialogsTest, ThePaletteWritesEachClickedSignAndStaysOpen) {
  Open("mnuChars", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Special Characters");
    auto* tabs = Find<QTabWidget>(d, "SSTab1");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Vowels");
    EXPECT_EQ(tabs->tabText(1), "Various");
    EXPECT_EQ(tabs->tabText(2), "Math");
    auto* vowels = Find<QWidget>(d, "Picture1");
    EXPECT_EQ(vowels->size(), QSize(415, 150));
    EXPECT_EQ(Find<QLabel>(d, "Status1")->text(), "");
    // Just this first click finds a selection to replace. The later signs go in at the caret
    // behind the one before, which is why the expected text holds them in click order.
    Release(vowels, 320, 130);  // u with diaeresis replaces the selection
    EXPECT_EQ(Find<QLabel>(d, "Status1")->text(), "Character inserted!");
    tabs->setCurrentIndex(1);
    // Changing the tab first matters to the user but not to the event, which goes straight to the
    // picture it is given.
    Release(Find<QWidget>(d, "Picture2"), 5, 5, Qt::RightButton);  // any button
    Release(Find<QWidget>(d, "Picture2"), 160, 30);                // no sign here
    tabs->setCurrentIndex(2);
    Release(Find<QWidget>(d, "Picture3"), 140, 150);
    EXPECT_TRUE(d.isVisible());
    Find<QToolButton>(d, "HelpButton3")->click();
    Find<QPushButton>(d, "Close3")->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(Text(), "one &uuml;&#185;&infin; three");
  // Four releases were sent and four beeps are expected, although one of the releases wrote no
  // sign.
  EXPECT_EQ(ws.prompts.beeps, 4);
  EXPECT_EQ(ws.helpTopics.size(), 1u);
}

TEST_F(CharacterDialogsTest, AThousandClicksInARowLeaveAThousandSignsAndAsManyUndoSteps) {
  // Starts the undo history afresh after the fixture's own edits, so the steps counted below come
  // from the clicks alone.
  ws.ActiveEditor()->EmptyUndoBuffer();
  Open("mnuChars", [&](QWidget& d) {
    Find<QTabWidget>(d, "SSTab1")->setCurrentIndex(2);
    auto* math = Find<QWidget>(d, "Picture3");
    for (int i = 0; i < 1000; ++i) Release(math, 210, 120);
  });
  std::string signs;
  for (int i = 0; i < 1000; ++i) signs += "&equiv;";
  EXPECT_EQ(Text(), "one " + signs + " three");
  EditSurface& ed = *ws.ActiveEditor();
  // One step per click: 999 undos take back the signs from the last to the second and leave one.
  // The thousandth has to restore the replaced word as well as remove the sign, since the first
  // click did both in one step.
  for (int i = 0; i < 999; ++i) ed.Undo();
  EXPECT_EQ(Text(), "one &equiv; three");
  ed.Undo();
  EXPECT_EQ(Text(), "one two three") << "the first click's step brings the selected word back";
}

TEST_F(CharacterDialogsTest, ThePaletteClosesOnEscapeAndWritesNothingThen) {
  Open("mnuChars", [&](QWidget& d) {
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible()) << "Enter presses no Close button";
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(Text(), "one two three");
}

TEST_F(CharacterDialogsTest, FormatCharactersWrapsTheSelection) {
  Open("mnuFormatChar", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Format Characters");
    auto* face = Find<QComboBox>(d, "Combo3");
    // The list is compared with the font database at run time because the number of fonts differs
    // between machines.
    EXPECT_EQ(face->count(), QFontDatabase::families().size()) << "the installed fonts";
    EXPECT_EQ(face->currentText(), "");
    EXPECT_EQ(Find<QComboBox>(d, "Combo1")->currentText(), "Default");
    EXPECT_EQ(Find<QComboBox>(d, "Combo1")->count(), 8);
    EXPECT_EQ(Find<QComboBox>(d, "Combo2")->currentText(), "Normal");
    // The check boxes count from 1 and the style table from 0: Check15 is styles[14], and below
    // Check1 gives <B> and Check9 gives <EM>.
    EXPECT_EQ(Find<QCheckBox>(d, "Check15")->text(), "Blink <BLINK>");
    auto* colour = Find(d, "Text1");
    // Seven digits are typed and six stay, so the limit is tested through real key presses;
    // setText would not go through the keyboard path.
    QTest::keyClicks(colour, "1234567");
    EXPECT_EQ(colour->text(), "123456");
    QTest::keyClick(colour, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible()) << "Enter runs nothing";
    face->setEditText("Arial");
    Find<QComboBox>(d, "Combo1")->setEditText("1 - small");
    Find<QComboBox>(d, "Combo2")->setEditText("Superscript");
    Find<QCheckBox>(d, "Check1")->setChecked(true);
    Find<QCheckBox>(d, "Check9")->setChecked(true);
    Find<QPushButton>(d, "Command1")->click();
  });
  EXPECT_EQ(Text(), "one <FONT FACE=\"Arial\" COLOR=123456 SIZE=1><B><EM><SUP>two</SUP></EM></B></FONT> three");
  EXPECT_EQ(ws.ActiveEditor()->SelText(), "two");
}

TEST_F(CharacterDialogsTest, FormatCharactersColourBoxAndCancel) {
  // The answers are used in order, one for each click on the box. The first turns 0, 128, 255 into
  // two hex digits per part, 00 80 FF, with the leading zeros kept. The second, nullopt, is a
  // cancelled pick.
  ws.prompts.colors.push_back(Rgb{0, 128, 255});
  ws.prompts.colors.push_back(std::nullopt);
  Open("mnuFormatChar", [&](QWidget& d) {
    auto* box = Find<QWidget>(d, "Label3");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(Find(d, "Text1")->text(), "0080FF");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(Find(d, "Text1")->text(), "0080FF") << "a cancelled pick changes nothing";
    Find<QPushButton>(d, "Command2")->click();
  });
  // The colour was filled in, but Cancel drops it: no tag reaches the text.
  EXPECT_EQ(Text(), "one two three");
}

}  // namespace
}  // namespace qm
