// The Floating Frame dialog as the user meets it, opened through the
// prompts the way its menu item opens it.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

#include "makers/maker_dialogs.h"
#include "makers/floating_frame_dialog.h"
#include "support/builder_dialogs_fixture_ui.h"

namespace qm {
namespace {

// Sends the press straight to w, whichever widget has the focus, and returns after it has been
// handled, so the next line can check the result.
void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// Without a template argument this looks for a line edit. A missing name is recorded as a failure
// but null still comes back, and callers dereference it at once.
template <typename W = QLineEdit>
W* Find(QWidget& dialog, const char* name) {
  W* w = dialog.findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

class FloatingFrameDialogTest : public BuilderDialogsFixture {
 protected:
  // The caret stands between "a" and "b", so the expected texts also show where the element went
  // in.
  FloatingFrameDialogTest() {
    RegisterMakerDialogs(dialogs, ws);
    UseRealDialogs({"Float"});
    ws.CreateDocumentWindow(1, "Untitled:1").SetText("ab");
    ws.ActiveEditor()->SetSelStart(1);
  }
  // Fills what the dialog insists on. Text1 is the width and Text2 the height; the differing 200
  // and 100 would reveal a swap.
  static void Fill(QWidget& d) {
    Find<QComboBox>(d, "Combo1")->setEditText("page.htm");
    Find(d, "Text1")->setText("200");
    Find(d, "Text2")->setText("100");
  }
};

TEST_F(FloatingFrameDialogTest, OpensEmptyAndWritesTheExample) {
  ws.appState.preferences.FavoriteURLs[1] = "http://a.example/";
  Open("mnuFloatFrame", [&](QWidget& d) {
    EXPECT_EQ(d.objectName(), "Float");
    EXPECT_EQ(d.windowTitle(), "Floating Frame");
    auto* source = Find<QComboBox>(d, "Combo1");
    // One favorite is set, at index 1, yet the list has 15 entries and shows that favorite as item
    // 0. A failed ASSERT leaves just this lambda, so the text check after Open still runs.
    ASSERT_EQ(source->count(), 15);
    EXPECT_EQ(source->itemText(0), "http://a.example/");
    EXPECT_EQ(source->currentText(), "");
    auto* align = Find<QComboBox>(d, "Combo2");
    EXPECT_TRUE(align->isEditable());
    EXPECT_EQ(align->count(), 3);
    EXPECT_EQ(align->currentText(), "");
    EXPECT_FALSE(Find<QCheckBox>(d, "Check1")->isChecked());
    Fill(d);
    Find<QPushButton>(d, "Command1")->click();
  });
  EXPECT_EQ(Text(), "a<IFRAME SRC=\"page.htm\" HEIGHT=100 WIDTH=200 SCROLLING=NO>\r\n\r\n</IFRAME>b");
}

TEST_F(FloatingFrameDialogTest, TheChecksMoveTheFocus) {
  Open("mnuFloatFrame", [&](QWidget& d) {
    Find(d, "Text2")->setFocus();
    Find<QPushButton>(d, "Command1")->click();
    auto* source = Find<QComboBox>(d, "Combo1");
    // An editable combo box can pass the focus to its inner line edit, so either one counts.
    EXPECT_TRUE(d.focusWidget() == source || d.focusWidget() == source->lineEdit());
    source->setEditText("p.htm");
    // Now the width alone is missing. The message names both sizes, and the focus goes to Text1.
    Find(d, "Text2")->setText("1");
    Find<QPushButton>(d, "Command1")->click();
    EXPECT_EQ(d.focusWidget(), Find(d, "Text1"));
    EXPECT_TRUE(d.isVisible());
    Find<QPushButton>(d, "Command2")->click();
  });
  EXPECT_EQ(ws.prompts.MessageTexts(),
            (std::vector<std::string>{"Please enter Source URL in the box below.",
                                      "Please enter Frame width and height in the appropriate box below."}));
  EXPECT_EQ(Text(), "ab");
}

TEST_F(FloatingFrameDialogTest, EnterInTheEightFieldsButNotInTheCheckBox) {
  // The names cover combo boxes and line edits, which is why the lookup below asks for a plain
  // QWidget. The text is emptied on each pass, so the result has no "a" and "b" around it.
  for (const char* field : {"Combo1", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Combo2"}) {
    ws.ActiveEditor()->SetText("");
    Open("mnuFloatFrame", [&](QWidget& d) {
      Fill(d);
      Key(Find<QWidget>(d, field), Qt::Key_Return);
      EXPECT_FALSE(d.isVisible()) << field;
    });
    EXPECT_EQ(Text(), "<IFRAME SRC=\"page.htm\" HEIGHT=100 WIDTH=200 SCROLLING=NO>\r\n\r\n</IFRAME>") << field;
  }
  ws.ActiveEditor()->SetText("");
  Open("mnuFloatFrame", [&](QWidget& d) {
    Fill(d);
    Key(Find<QCheckBox>(d, "Check1"), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible()) << "Enter in Scrolling? does nothing";
    Key(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(Text(), "");
}

TEST_F(FloatingFrameDialogTest, EveryFieldInItsPlace) {
  Open("mnuFloatFrame", [&](QWidget& d) {
    Fill(d);
    Find(d, "Text3")->setText("Sorry.");
    // Text4 is HSPACE and Text5 is VSPACE, while the element writes VSPACE first: 4 and 3 come out
    // as VSPACE=3 HSPACE=4.
    Find(d, "Text4")->setText("4");
    Find(d, "Text5")->setText("3");
    Find(d, "Text6")->setText("0");
    Find<QCheckBox>(d, "Check1")->setChecked(true);
    // Index 1 is the entry written as ALIGN=Left.
    Find<QComboBox>(d, "Combo2")->setCurrentIndex(1);
    Find<QPushButton>(d, "Command1")->click();
  });
  EXPECT_EQ(Text(),
            "a<IFRAME SRC=\"page.htm\" HEIGHT=100 WIDTH=200 VSPACE=3 HSPACE=4 FRAMEBORDER=0 SCROLLING=YES "
            "ALIGN=Left>\r\nSorry.\r\n</IFRAME>b");
}

}  // namespace
}  // namespace qm
