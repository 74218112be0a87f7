// The Frames chooser, Frame Maker, Frame Properties and Custom-Made Frames as
// "Frame Ma&ker..." opens them, driven through their controls.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "base/app_state.h"
#include "files/document_commands.h"
#include "makers/frame_custom.h"
#include "makers/frame_custom_layouts.h"
#include "makers/maker_dialogs.h"
#include "makers/frame_dialogs.h"
#include "makers/frame_maker.h"
#include "makers/frame_maker_state.h"
#include "makers/frame_numbering_widget.h"
#include "makers/frame_preview_widget.h"
#include "makers/frame_sketch_widget.h"
#include "qt/qt_prompts.h"
#include "support/builder_dialogs_fixture_ui.h"

namespace qm {
namespace {

// Drives the real Qt dialogs by clicking, typing and sending keys while the menu command is
// blocked inside them. A test queues one step per dialog with `Then`, and `Run` starts a timer and
// then the command; the timer keeps firing in each modal event loop and runs the next step once
// the dialog of that name is active. Steps can nest, because a click in one dialog may open
// another and not return until that one closes. Key presses go straight to the given widget and
// are handled before the call returns, whichever widget has the focus.
void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

class FrameDialogsTest : public BuilderDialogsFixture {
 protected:
  FrameDialogsTest() {
    RegisterMakerDialogs(dialogs, ws);
    // These names are also the object names that `Poll` waits for.
    UseRealDialogs({"Frames", "FrameMaker", "FrameProps", "CstmFrame"});
    NewDocument(ws);
  }

  // Steps that each wait for the modal dialog of their name, in order.
  void Then(const char* name, std::function<void(QWidget&)> step) { steps_.push_back({name, std::move(step)}); }
  // Runs "Frame Ma&ker..." through the steps; a step's dialog still open
  // afterwards is closed by its frame.
  void Run() {
    // The timer has to be armed first, because `ws.Run` doesn't return until the dialogs have
    // closed.
    Poll();
    ASSERT_TRUE(ws.Run("mnuFrameMaker"));
    EXPECT_TRUE(steps_.empty()) << "never reached " << (steps_.empty() ? "" : steps_.front().name);
  }

  template <typename W = QWidget>
  static W* Find(QWidget& dialog, const char* name) {
    // The lookup matches both type and object name, at any depth below the dialog. A missing
    // control is reported by name here.
    W* w = dialog.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  std::string Page() { return ws.ActiveEditor()->Text(); }

 private:
  struct Step {
    // Just the pointer is kept, so the name must outlive the step; string literals do.
    const char* name;
    std::function<void(QWidget&)> run;
  };
  // The timers belong to `timers_`, so none outlives the test.
  void Poll() {
    if (steps_.empty()) return;
    QTimer::singleShot(10, &timers_, [this] {
      if (steps_.empty()) return;
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog && dialog->objectName() == steps_.front().name) {
        // The step is copied and removed before it runs, so a timer firing in a nested dialog
        // finds the following step at the front and this closure stays alive until it finishes.
        const Step step = steps_.front();
        steps_.pop_front();
        Poll();  // the step may open the next dialog and wait inside it
        step.run(*dialog);
        return;
      }
      // The expected dialog isn't active yet, so look again in another 10 ms.
      Poll();
    });
  }
  std::deque<Step> steps_;
  QObject timers_;
};

TEST_F(FrameDialogsTest, DoItYourselfMakesTheCellsOneByOne) {
  Then("Frames", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Frames");
    EXPECT_NE(d.findChild<QLabel*>("Label1"), nullptr);
    EXPECT_EQ(Find<QPushButton>(d, "Command1")->text(), "Do-it-yourself");
    EXPECT_EQ(Find<QPushButton>(d, "Command2")->text(), "Custom-made Frames templates");
    Find<QPushButton>(d, "Command1")->click();
  });
  Then("FrameMaker", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Frame Maker");
    for (const char* name : {"VScroll1", "VScroll2", "HScroll1", "HScroll2"}) {
      auto* bar = Find<QScrollBar>(d, name);
      EXPECT_EQ(bar->value(), 0);
      EXPECT_EQ(bar->maximum(), 100);
      EXPECT_EQ(bar->singleStep(), 1);
      EXPECT_EQ(bar->pageStep(), 10);
    }
    EXPECT_FALSE(Find<QCheckBox>(d, "Check1")->isChecked());
    EXPECT_EQ(Find<QCheckBox>(d, "Check1")->text(), "Frame Border");
    // With all four bars at 0 there is no divider, so OK shows the message and leaves the dialog
    // open.
    Find<QPushButton>(d, "Command1")->click();
    EXPECT_TRUE(d.isVisible()) << "no divider placed yet";
    auto* sketch = d.findChild<FrameSketch*>();
    ASSERT_NE(sketch, nullptr);
    // The second row bar is used without the first, and the first column bar without the second,
    // to show that one divider in either position is enough.
    Find<QScrollBar>(d, "VScroll2")->setValue(50);
    Find<QScrollBar>(d, "HScroll1")->setValue(100);
    EXPECT_EQ(sketch->RowLineY(1), FrameSketch::PixelsOfTwips(*sketch, 35 * 50, false));
    EXPECT_EQ(sketch->ColumnLineX(0), FrameSketch::PixelsOfTwips(*sketch, 45 * 100, true));
    Find<QCheckBox>(d, "Check1")->setChecked(true);
    Find<QLineEdit>(d, "Text1")->setText("4");
    Key(Find(d, "Text1"), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible()) << "Enter in the spacing box does nothing";
    // This click opens Frame Properties, and the step queued below runs to its end before the
    // click returns.
    Find<QPushButton>(d, "Command1")->click();
  });
  Then("FrameProps", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Frame Properties");
    auto* label = Find<QLabel>(d, "Label2");
    auto* url = Find<QComboBox>(d, "Combo1");
    auto* scrolling = Find<QComboBox>(d, "Combo2");
    EXPECT_EQ(label->text(), "Frame 1");
    EXPECT_EQ(scrolling->currentText(), "");
    EXPECT_EQ(scrolling->count(), 3);
    EXPECT_EQ(url->count(), 15);
    url->setEditText("top page.htm");
    Find<QLineEdit>(d, "Text1")->setText("top");
    scrolling->setCurrentIndex(1);
    Find<QCheckBox>(d, "Check1")->setChecked(true);
    Find<QPushButton>(d, "Command1")->click();
    EXPECT_EQ(label->text(), "Frame 2");
    EXPECT_EQ(url->currentText(), "");
    EXPECT_EQ(Find<QLineEdit>(d, "Text1")->text(), "");
    EXPECT_EQ(scrolling->currentText(), "No");
    // The URL list is editable, so Qt may report either the list or the line edit inside it as
    // focused.
    EXPECT_TRUE(d.focusWidget() == url || d.focusWidget() == url->lineEdit());
    // Two rows of two cells: the other three take the same page.
    for (const char* next : {"Frame 3", "Frame 4", ""}) {
      url->setEditText("rest.htm");
      Find<QPushButton>(d, "Command1")->click();
      if (*next) {
        EXPECT_EQ(label->text(), next);
      }
    }
    EXPECT_FALSE(d.isVisible());
  });
  Run();
  const std::string page = Page();
  // The scroll bar and resize choices were made once, for cell 1, and carry over to the rest. The
  // name was cleared after the first cell, so the later frames have no NAME.
  EXPECT_NE(page.find("<FRAMESET ROWS=\"50%,*\" FRAMEBORDER=1 FRAMESPACING=4 BORDER=4>\r\n"
                      "     <FRAMESET COLS=\"100%,*\">\r\n"
                      "          <FRAME SRC=top page.htm NAME=top SCROLLING=No NORESIZE>\r\n"
                      "          <FRAME SRC=rest.htm SCROLLING=No NORESIZE>\r\n"
                      "     </FRAMESET>\r\n"),
            std::string::npos)
      << page;
  // Exactly one message is expected, from the first OK; the Enter key and the second OK add none.
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{std::string(FrameMakerModel::kNoFrames)});
}

TEST_F(FrameDialogsTest, CancellingFramePropertiesKeepsTheMakerOpen) {
  Then("Frames", [&](QWidget& d) { Find<QPushButton>(d, "Command1")->click(); });
  Then("FrameMaker", [&](QWidget& d) {
    Find<QScrollBar>(d, "VScroll1")->setValue(30);
    // The Frame Properties step, although queued later, runs inside this click, so the checks
    // after it see the maker once that dialog has been cancelled.
    Find<QPushButton>(d, "Command1")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Find<QScrollBar>(d, "VScroll1")->value(), 30);
    Key(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  Then("FrameProps", [&](QWidget& d) { Key(&d, Qt::Key_Escape); });
  Run();
  EXPECT_EQ(Page().find("<FRAMESET"), std::string::npos);
  EXPECT_EQ(ws.Record<FrameMakerState>().FramePropsCancelled, 1);
}

TEST_F(FrameDialogsTest, TheFrameMakersScrollBarsByKeyboard) {
  Then("Frames", [&](QWidget& d) { Find<QPushButton>(d, "Command1")->click(); });
  Then("FrameMaker", [&](QWidget& d) {
    // Each bar in turn by Tab, one step on by its arrow key (down for the
    // row dividers, right for the column dividers).
    const struct {
      const char* name;
      int key;
    } bars[] = {{"VScroll1", Qt::Key_Down},
                {"VScroll2", Qt::Key_Down},
                {"HScroll1", Qt::Key_Right},
                {"HScroll2", Qt::Key_Right}};
    for (const auto& bar : bars) {
      SCOPED_TRACE(bar.name);
      auto* scroll = Find<QScrollBar>(d, bar.name);
      EXPECT_EQ(d.focusWidget(), scroll);
      // Without the focus where expected, the later keys would say nothing about the tab order, so
      // the loop stops after the first failure.
      if (d.focusWidget() != scroll) break;
      Key(scroll, bar.key);
      // Two arrow presses give 2, and the page step of 10 then gives 12.
      Key(scroll, bar.key);
      EXPECT_EQ(scroll->value(), 2);
      Key(scroll, Qt::Key_PageDown);
      EXPECT_EQ(scroll->value(), 12);
      // Tab moves the focus to the next bar, so the table has to list the bars in tab order.
      Key(scroll, Qt::Key_Tab);
    }
    EXPECT_EQ(d.focusWidget(), Find(d, "Check1")) << "then on to the frame properties";
    Key(&d, Qt::Key_Escape);
  });
  Run();
}

TEST(FrameNumberingTest, ThePictureHasItsBorderOnAllFourSides) {
  FrameNumbering picture;
  const QImage image = picture.grab().toImage();
  // The last pixel column and row come from the grabbed image rather than the widget, so the
  // samples hit its real edge at any scale factor. One point is taken midway along each side, plus
  // the bottom right corner.
  const int right = image.width() - 1;
  const int bottom = image.height() - 1;
  for (const QPoint& p : {QPoint(0, bottom / 2), QPoint(right, bottom / 2), QPoint(right / 2, 0),
                          QPoint(right / 2, bottom), QPoint(right, bottom)})
    EXPECT_EQ(image.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
}

TEST_F(FrameDialogsTest, CustomMadeStepsToDone) {
  Then("Frames", [&](QWidget& d) { Find<QPushButton>(d, "Command2")->click(); });
  Then("CstmFrame", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Custom-Made Frames");
    auto* previous = Find<QPushButton>(d, "Command1");
    auto* next = Find<QPushButton>(d, "Command2");
    auto* list = Find<QListWidget>(d, "List1");
    auto* description = Find<QLabel>(d, "Label2");
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_EQ(next->text(), "&Next >");
    ASSERT_EQ(list->count(), kCustomLayoutCount);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(description->text().toStdString(), CustomLayoutDescription(0));
    // Selecting a row must update both the description and the preview at once, before `Next` is
    // pressed.
    list->setCurrentRow(6);
    EXPECT_EQ(description->text().toStdString(), CustomLayoutDescription(6));
    EXPECT_EQ(d.findChild<FramePreview*>()->Layout(), 6);
    next->click();
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(previous->isEnabled());
    EXPECT_EQ(description->text().toStdString(), CustomFramesModel::kUrlsDescription);
    EXPECT_FALSE(Find<QComboBox>(d, "Combo1")->isVisible()) << "layout 6 has no top banner";
    // The lists stand in role order: `Combo1` top, `Combo2` main, `Combo3` bottom and `Combo4`
    // side menu. `Combo3` is left blank, which is why the expected frameset has an empty bottom
    // URL.
    for (const char* shown : {"Combo2", "Combo3", "Combo4"}) EXPECT_TRUE(Find<QComboBox>(d, shown)->isVisible());
    Find<QComboBox>(d, "Combo2")->setEditText("home.htm");
    Find<QComboBox>(d, "Combo4")->setEditText("menu.htm");
    Key(Find<QComboBox>(d, "Combo2"), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible()) << "Enter in a URL list does nothing";
    next->click();
    EXPECT_EQ(next->text(), "Done");
    EXPECT_TRUE(Find<QLabel>(d, "Label3")->isVisible());
    EXPECT_FALSE(description->isVisible());
    // Going back from the last step and forward again must keep the typed URLs, which the frameset
    // comparison after `Run` confirms.
    previous->click();
    EXPECT_EQ(next->text(), "&Next >");
    // The first click returns to the last step, where the same button reads "Done".
    next->click();
    next->click();  // Done
    EXPECT_FALSE(d.isVisible());
  });
  Run();
  EXPECT_NE(Page().find(CustomFramesFrameset(6, {"", "home.htm", "", "menu.htm"})), std::string::npos) << Page();
}

TEST_F(FrameDialogsTest, EscapeLeavesThePageAlone) {
  // The first pass escapes from Frame Maker and the second from Custom-Made Frames. Each `Run`
  // makes a new page, so `Page` reads the one just made.
  for (int which = 0; which < 2; ++which) {
    Then("Frames", [&, which](QWidget& d) { Find<QPushButton>(d, which ? "Command2" : "Command1")->click(); });
    Then(which ? "CstmFrame" : "FrameMaker", [&](QWidget& d) {
      Key(&d, Qt::Key_Escape);
      EXPECT_FALSE(d.isVisible());
    });
    Run();
    EXPECT_EQ(Page().find("<FRAMESET"), std::string::npos);
  }
  // Here the chooser itself is escaped, so no maker opens.
  Then("Frames", [&](QWidget& d) { Key(&d, Qt::Key_Escape); });
  Run();
  EXPECT_EQ(Page().find("<FRAMESET"), std::string::npos);
}

}  // namespace
}  // namespace qm
