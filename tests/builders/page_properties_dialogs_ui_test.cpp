// Web Page Properties and META Tags as the user meets them: their fields by
// name, Enter where it runs OK, the colour boxes' preview, the background
// double click, and the Advanced button.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "builders/page_properties.h"
#include "builders/builder_dialogs.h"
#include "builders/page_properties_dialogs.h"
#include "support/builder_dialogs_fixture_ui.h"

namespace qm {
namespace {

// Sends a press alone, at the widget's centre, with no release after it. sendEvent delivers it
// before returning, so the checks that follow a click see its effect.
void Click(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

const char kPage[] = "<HEAD>\r\n<TITLE>Old</TITLE>\r\n</HEAD>\r\n<BODY>\r\n</BODY>";

class PageDialogsTest : public BuilderDialogsFixture {
 protected:
  PageDialogsTest() {
    RegisterBuilderDialogs(dialogs, ws);
    UseRealDialogs({"BGCOLOR", "Metatags"});
    ws.CreateDocumentWindow(1, "Untitled:1").SetText(kPage);
  }
};

TEST_F(PageDialogsTest, EnterRunsOkInTheListedBoxesOnly) {
  // The lambda works on the dialog while it is open. The page text is compared only after Open has
  // returned, when OK has written it.
  Open("mnuPageProps", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Web Page Properties");
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text10"})
      EXPECT_EQ(Find(d, name)->maxLength(), 6) << name;
    // Text10 ends up as ALINK and Text12 as LEFTMARGIN. The first Enter must leave the dialog
    // open, or the margin typed next would be missing from the text below.
    Find(d, "Text10")->setText("FF0000");
    Enter(Find(d, "Text10"));
    EXPECT_TRUE(d.isVisible()) << "Enter in the active link colour does nothing";
    Find(d, "Text12")->setText("8");
    Enter(Find(d, "Text12"));
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(Text(), "<HEAD>\r\n<TITLE>Old</TITLE>\r\n</HEAD>\r\n<BODY ALINK=\"#FF0000\" LEFTMARGIN=\"8\">\r\n</BODY>");
}

TEST_F(PageDialogsTest, ColourBoxesPaintThePreviewAndADoubleClickResetsIt) {
  // One answer for each click below, in order: white for the background, red for the text and a
  // cancelled pick for the link. The picked numbers reach the fields as six hex digits, so 255, 0,
  // 0 becomes FF0000.
  ws.prompts.colors = {Rgb{255, 255, 255}, Rgb{255, 0, 0}, std::nullopt};
  Open("mnuPageProps", [&](QWidget& d) {
    auto* backgroundBox = Find<QLabel>(d, "Label9");
    auto* textBox = Find<QLabel>(d, "Label10");
    auto* linkBox = Find<QLabel>(d, "Label11");
    EXPECT_EQ(backgroundBox->text(), "Select");
    // The focus starts in a field that no pick fills, so finding it in Text1 afterwards shows that
    // the pick moved it.
    Find(d, "Text5")->setFocus();
    Click(backgroundBox);
    EXPECT_EQ(Find(d, "Text1")->text(), "FFFFFF");
    EXPECT_EQ(d.focusWidget(), Find(d, "Text1")) << "the focus goes to the field the pick filled";
    EXPECT_EQ(backgroundBox->text(), "");
    QWidget* panel = Find<QWidget>(d, "ColorPanel");
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(255, 255, 255));
    Click(textBox);
    EXPECT_EQ(Find(d, "Text2")->text(), "FF0000");
    EXPECT_EQ(d.focusWidget(), Find(d, "Text2"));
    Click(linkBox);  // cancelled
    EXPECT_EQ(d.focusWidget(), Find(d, "Text2")) << "a cancelled pick leaves the focus where it was";
    EXPECT_EQ(linkBox->text(), "") << "the first click takes Select away, picked or not";
    EXPECT_EQ(Find(d, "Text3")->text(), "");

    // Gives the double click something to clear and something to keep: it empties the colours and
    // the image name in Text9, but not the title or the margin.
    Find(d, "Text5")->setText("Title");
    Find(d, "Text9")->setText("back.gif");
    Find(d, "Text13")->setText("3");
    // The event goes to the dialog itself, near its corner, and not to one of the boxes on it.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(2, 2), d.mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&d, &twice);
    for (const char* name : {"Text1", "Text2", "Text9"}) EXPECT_EQ(Find(d, name)->text(), "") << name;
    EXPECT_EQ(Find(d, "Text5")->text(), "Title");
    EXPECT_EQ(Find(d, "Text13")->text(), "3");
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(192, 192, 192));
  });
}

TEST_F(PageDialogsTest, AdvancedBuildsMetaTagsThatOkWritesUnderTheHead) {
  Open("mnuPageProps", [&](QWidget& d) {
    // The click on Command3 does not return until the META dialog closes, so its steps must be
    // queued first. The timer fires inside that dialog's own event loop, where it is the active
    // modal widget.
    QTimer::singleShot(0, [&] {
      QWidget* meta = QApplication::activeModalWidget();
      ASSERT_NE(meta, nullptr);
      EXPECT_EQ(meta->windowTitle(), "META Tags");
      auto* seconds = Find(*meta, "Text3");
      EXPECT_FALSE(seconds->isEnabled());
      Find<QCheckBox>(*meta, "Check1")->setChecked(true);
      EXPECT_TRUE(seconds->isEnabled());
      seconds->setText(" 5 ");
      Find(*meta, "Text4")->setText("next.htm");
      auto* description = Find<QPlainTextEdit>(*meta, "Text1");
      description->setPlainText("About");
      // A plain text box would normally take Enter as a new line, so the dialog has to catch the
      // key before the box does.
      Enter(description);
      EXPECT_FALSE(meta->isVisible()) << "Enter in the description ends the dialog";
    });
    Find<QPushButton>(d, "Command3")->click();
    EXPECT_EQ(d.focusWidget(), Find<QPushButton>(d, "Command2")) << "OK has the focus afterwards";
    Find<QPushButton>(d, "Command2")->click();
  });
  // The tags are written as description, keywords and refresh, each after its own line break. The
  // blank line is the place of the empty keywords tag. The seconds typed as " 5 " arrive without
  // their blanks.
  EXPECT_EQ(Text(),
            "<HEAD>\r\n<META Name=\"description\" Content=\"About\">\r\n\r\n<META HTTP-EQUIV=\"Refresh\" "
            "Content=\"5;URL=next.htm\">\r\n<TITLE>Old</TITLE>\r\n</HEAD>\r\n<BODY>\r\n</BODY>");
}

TEST_F(PageDialogsTest, CancelChangesNothing) {
  Open("mnuPageProps", [&](QWidget& d) {
    // A changed title makes the check count: had OK run instead, the page would no longer equal
    // kPage.
    Find(d, "Text5")->setText("New");
    Find<QPushButton>(d, "Command1")->click();
  });
  EXPECT_EQ(Text(), kPage);
}

}  // namespace
}  // namespace qm
