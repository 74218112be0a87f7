// The Web Wizard as the user walks it: opened from the Help menu, screens
// and buttons found by their object names.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <string>

#include "makers/maker_dialogs.h"
#include "makers/web_wizard_dialog.h"
#include "support/builder_dialogs_fixture_ui.h"

namespace qm {
namespace {

// Hands the key straight to the widget and returns once it has been handled, so the result can be
// checked on the next line and the widget need not have the focus.
void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

class WebWizardDialogTest : public BuilderDialogsFixture {
 protected:
  WebWizardDialogTest() {
    RegisterMakerDialogs(dialogs, ws);
    UseRealDialogs({"WebWiz"});
  }
  static QPushButton* Button(QWidget& d, const char* name) { return Find<QPushButton>(d, name); }
  // The stacked widget counts its pages from 0, the tests count screens from 1.
  static int Screen(QWidget& d) { return d.findChild<QStackedWidget*>()->currentIndex() + 1; }
  // Walks by the dialog's own buttons, so their enabling and focus rules run on the way. The
  // target must lie between 1 and 8: at either end the button is disabled and a click does
  // nothing, so a screen beyond it would keep the loop running forever.
  static void GoTo(QWidget& d, int screen) {
    while (Screen(d) < screen) Button(d, "cmdNext")->click();
    while (Screen(d) > screen) Button(d, "cmdPrevious")->click();
  }
};

TEST_F(WebWizardDialogTest, NextAndPreviousWalkTheEightScreensAndStopAtTheEnds) {
  // Set before the dialog opens, because the address list is filled from the preferences; this
  // entry must come out as the first item.
  ws.appState.preferences.FavoriteURLs[1] = "http://fav.example/";
  Open("mnuMainWebWiz", [&](QWidget& d) {
    EXPECT_EQ(d.objectName(), "WebWiz");
    EXPECT_EQ(d.windowTitle(), "Web Wizard");
    EXPECT_EQ(Find<QLabel>(d, "lblHeading")->text(), "Web Wizard!");
    EXPECT_EQ(Screen(d), 1);
    EXPECT_FALSE(Button(d, "cmdPrevious")->isEnabled());
    EXPECT_TRUE(Find<QWidget>(d, "Screen1")->isVisible());
    // Pressed far more often than there are screens.
    for (int i = 0; i < 12; ++i) Button(d, "cmdNext")->click();
    EXPECT_EQ(Screen(d), 8);
    EXPECT_FALSE(Button(d, "cmdNext")->isEnabled());
    EXPECT_TRUE(Find<QWidget>(d, "Screen8")->isVisible());
    EXPECT_FALSE(Find<QWidget>(d, "Screen7")->isVisible());
    // Coming back from screen 8, the title field must have the focus and only this screen's insert
    // button may show, not the one of screen 2.
    GoTo(d, 3);
    EXPECT_EQ(d.focusWidget(), Find(d, "txtTitle"));
    EXPECT_TRUE(Button(d, "cmdInsertHead")->isVisible());
    EXPECT_FALSE(Button(d, "cmdInsertHtml")->isVisible());
    GoTo(d, 6);
    EXPECT_EQ(d.focusWidget(), Find(d, "txtHypertext"));
    auto* url = Find<QComboBox>(d, "cboURL");
    EXPECT_TRUE(url->isEditable());
    ASSERT_EQ(url->count(), 15);
    EXPECT_EQ(url->itemText(0), "http://fav.example/");
    // The box starts on a bare prefix to type after, not on the first address of its list.
    EXPECT_EQ(url->currentText(), "http://");
  });
}

TEST_F(WebWizardDialogTest, AllSixButtonsInOrderBuildThePageAndEachWorksOnce) {
  Open("mnuWebWiz", [&](QWidget& d) {
    GoTo(d, 2);
    Button(d, "cmdInsertHtml")->click();
    EXPECT_FALSE(Button(d, "cmdInsertHtml")->isEnabled());
    GoTo(d, 3);
    Find(d, "txtTitle")->setText("My page");
    Button(d, "cmdInsertHead")->click();
    GoTo(d, 4);
    Button(d, "cmdInsertBody")->click();
    GoTo(d, 5);
    Find(d, "txtText")->setText("Hello");
    Button(d, "cmdInsertText")->click();
    GoTo(d, 6);
    Find(d, "txtHypertext")->setText("x");
    // The address is typed rather than picked, which works because the box is editable.
    Find<QComboBox>(d, "cboURL")->setEditText("u.htm");
    Button(d, "cmdInsertHypertext")->click();
    GoTo(d, 7);
    Find(d, "txtImage")->setText("f.gif");
    Button(d, "cmdInsertImage")->click();
    // Back on screen 2 the HTML button is still spent.
    GoTo(d, 2);
    EXPECT_FALSE(Button(d, "cmdInsertHtml")->isEnabled());
    Button(d, "cmdExit")->click();
    EXPECT_FALSE(d.isVisible());
  });
  // Later pieces land inside the tags written earlier: the title within HEAD, then text, link and
  // image one after another ahead of the closing BODY tag.
  EXPECT_EQ(Text(),
            "<HTML>\r\n\r\n<HEAD>\r\n<TITLE> My page </TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\nHello\r\n"
            "<A HREF=\"u.htm\">x</A>\r\n<IMG SRC=\"f.gif\">\r\n\r\n\r\n</BODY>\r\n\r\n\r\n</HTML>");
  EXPECT_TRUE(ws.prompts.messages.empty());
}

TEST_F(WebWizardDialogTest, AButtonOutOfOrderShowsItsMessageAndPutsTheFocusInItsField) {
  Open("mnuWebWiz", [&](QWidget& d) {
    GoTo(d, 3);
    Find(d, "txtTitle")->setText("T");
    // A click made in code does not move the focus, so the button is given it first. Finding it in
    // the title field afterwards shows that the refusal moved it there.
    Button(d, "cmdInsertHead")->setFocus();
    Button(d, "cmdInsertHead")->click();
    EXPECT_EQ(d.focusWidget(), Find(d, "txtTitle"));
    // A refused press does not use the button up, so the user can go back, insert what is needed
    // and try again.
    EXPECT_TRUE(Button(d, "cmdInsertHead")->isEnabled());
    GoTo(d, 7);
    Button(d, "cmdInsertImage")->click();
    EXPECT_EQ(d.focusWidget(), Find(d, "txtImage"));
  });
  // Neither refused press wrote anything, and each gave one message, in the order pressed.
  EXPECT_EQ(Text(), "");
  ASSERT_EQ(ws.prompts.MessageTexts().size(), 2u);
  EXPECT_EQ(ws.prompts.MessageTexts()[0],
            "Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title.");
  EXPECT_EQ(ws.prompts.MessageTexts()[1],
            "Go to Previous Web Wizard screens and insert required HTML tags before inserting the image.");
}

TEST_F(WebWizardDialogTest, BrowseFillsTheImageFieldInLowerCaseAndACancelEmptiesIt) {
  ws.appState.preferences.ImageDirectory = "/pictures/";
  // The answers are used up in order: the first Browse gets a path, the second an empty optional,
  // which stands for Cancel.
  ws.prompts.files.push_back("/pictures/Blue Bird.GIF");
  ws.prompts.files.push_back(std::nullopt);
  Open("mnuWebWiz", [&](QWidget& d) {
    GoTo(d, 7);
    Button(d, "cmdBrowse")->click();
    // The directory is dropped and the name lowered, so "/pictures/Blue Bird.GIF" becomes "blue
    // bird.gif".
    EXPECT_EQ(Find(d, "txtImage")->text(), "blue bird.gif");
    Button(d, "cmdBrowse")->click();
    EXPECT_EQ(Find(d, "txtImage")->text(), "");
  });
  ASSERT_EQ(ws.prompts.fileRequests.size(), 2u);
  EXPECT_EQ(ws.prompts.fileRequests[0].filter,
            "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg");
  EXPECT_EQ(ws.prompts.fileRequests[0].filterIndex, 2);
}

TEST_F(WebWizardDialogTest, EnterInAFieldInsertsNothingAndEscapeClosesKeepingWhatWasInserted) {
  Open("mnuWebWiz", [&](QWidget& d) {
    GoTo(d, 2);
    Button(d, "cmdInsertHtml")->setFocus();
    Enter(Button(d, "cmdInsertHtml"));  // Enter on a focused button presses it
    EXPECT_FALSE(Button(d, "cmdInsertHtml")->isEnabled());
    GoTo(d, 3);
    Find(d, "txtTitle")->setText("typed");
    Enter(Find(d, "txtTitle"));
    // Still enabled means not yet pressed: Enter in the field did not set off the screen's insert
    // button.
    EXPECT_TRUE(Button(d, "cmdInsertHead")->isEnabled());
    EXPECT_TRUE(d.isVisible());
    Key(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  // The HTML skeleton inserted before Escape stays, while the title that was only typed is not in
  // the page.
  EXPECT_EQ(Text(), "<HTML>\r\n\r\n\r\n\r\n\r\n\r\n\r\n</HTML>");
}

}  // namespace
}  // namespace qm
