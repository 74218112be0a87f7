// The frame every modal dialog shares, and the carrier of builder steps.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

#include "base/apply_step.h"
#include "base/memory_edit_surface.h"
#include "qt/carry_step.h"
#include "qt/modal_dialog.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

// Tests ModalDialog and CarryStep against a FakeWorkspace whose active editor is an in-memory
// surface. For the dialog tests, RunWith queues the test's actions and then enters the modal loop,
// which runs them while the dialog is open. Keys are sent synchronously, so their effects can be
// checked on the next line. The carrier test needs no loop: it calls CarryStep on a plain widget
// and checks the editor, prompts, fields and focus afterwards.
void Enter(QWidget* w) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// A dialog with a field that runs an action on Enter, one that does not,
// and a button.
struct Dialog {
  explicit Dialog(FakeWorkspace& ws) : dialog(ws, "Probe", "Probe") {
    acting->setObjectName("Acting");
    quiet->setObjectName("Quiet");
    dialog.Watch(acting, [this] { ++actions; });
    // Even without an action the box is watched: Enter is taken from it and adds no line.
    dialog.Watch(quiet, nullptr);
    QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
  }
  // Keeps the base constructors and gives the tests a way to call WatchEnter. The dialog is
  // declared before the fields below because they take it as their parent while being initialised;
  // it also deletes them.
  struct Probe : ModalDialog {
    using ModalDialog::ModalDialog;
    void Watch(QWidget* w, std::function<void()> action) { WatchEnter(w, std::move(action)); }
  } dialog;
  QLineEdit* acting = new QLineEdit(&dialog);
  QPlainTextEdit* quiet = new QPlainTextEdit(&dialog);
  QPushButton* button = dialog.MakeButton("&Go", "Go");
  int actions = 0;
  int clicks = 0;
};

class ModalDialogTest : public ::testing::Test {
 protected:
  ModalDialogTest() { ws.CreateDocumentWindow(1, "Untitled:1"); }
  int RunWith(ModalDialog& dialog, const std::function<void()>& inside) {
    // Queued before Run, which blocks until the dialog closes; the timer fires inside its event
    // loop. Capturing by reference works because this frame stays alive until Run returns.
    QTimer::singleShot(0, [&] {
      inside();
      // Without this, Run would not return after an `inside` that leaves the dialog open. One that
      // closed it itself is left alone.
      if (dialog.isVisible()) dialog.reject();
    });
    return dialog.Run();
  }
  // The cast relies on the fake workspace handing out MemoryEditSurface editors, which count their
  // focus requests.
  int EditorFocusRequests() { return static_cast<MemoryEditSurface*>(ws.ActiveEditor())->focusRequests(); }
  FakeWorkspace ws;
};

TEST_F(ModalDialogTest, EnterRunsTheFieldsActionAndPressesNoButtonUnlessAsked) {
  Dialog d(ws);
  // Qt makes push buttons in a dialog auto-default, which would let Enter press them, so
  // MakeButton has to turn that off.
  EXPECT_FALSE(d.button->autoDefault());
  RunWith(d.dialog, [&] {
    Enter(d.acting);
    Enter(d.quiet);
    d.button->setFocus();
    // Sent to the dialog itself while the button has the focus: by default this neither presses
    // the button nor closes the dialog.
    Enter(&d.dialog);
    EXPECT_TRUE(d.dialog.isVisible());
  });
  EXPECT_EQ(d.actions, 1);
  EXPECT_EQ(d.clicks, 0);
  EXPECT_TRUE(d.quiet->toPlainText().isEmpty()) << "Enter in a watched box of several lines adds no line";

  Dialog pressing(ws);
  pressing.dialog.SetEnterPressesFocusedButton(true);
  RunWith(pressing.dialog, [&] {
    pressing.button->setFocus();
    Enter(&pressing.dialog);
    // The first Enter gave one click; the second finds the button disabled and must not add
    // another.
    pressing.button->setEnabled(false);
    Enter(&pressing.dialog);
  });
  EXPECT_EQ(pressing.clicks, 1) << "a disabled button is not pressed";
}

TEST_F(ModalDialogTest, RunsModalCentredAndHandsTheKeyboardBack) {
  Dialog d(ws);
  // Focus requests are compared with this count, so any made while the window was set up do not
  // matter.
  const int before = EditorFocusRequests();
  const int result = RunWith(d.dialog, [&] {
    EXPECT_TRUE(d.dialog.isModal());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Qt passes a key that a field ignores up to its parent, so Escape reaches the dialog and
    // rejects it before RunWith would.
    QApplication::sendEvent(d.acting, &esc);
  });
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_EQ(EditorFocusRequests(), before + 1);

  Dialog over(ws);
  over.dialog.SetReturnsFocusToDocument(false);
  RunWith(over.dialog, [] {});
  EXPECT_EQ(EditorFocusRequests(), before + 1) << "a dialog over a dialog leaves the keyboard there";
}

TEST_F(ModalDialogTest, TheHelpButtonOpensTheTopic) {
  Dialog d(ws);
  d.dialog.SetHelpTopic(7);
  QToolButton* help = d.dialog.MakeHelpButton("Help3");
  EXPECT_EQ(help->objectName(), "Help3");
  help->click();
  EXPECT_EQ(ws.helpTopics, std::vector<int>{7});
  EXPECT_EQ(d.dialog.property("helpTopic").toInt(), 7) << "F1 reads the same topic";
}

// A dialog's controls for the carrier: a line box, a box of several lines, a
// check box and a hidden box.
struct Controls {
  Controls() {
    line->setObjectName("Line");
    lines->setObjectName("Lines");
    check->setObjectName("Check");
    hidden->setObjectName("Hidden");
    // The parent is never shown, so isVisible() is false for all four fields; only this explicit
    // hide() sets the box apart.
    hidden->hide();
    line->setText("a");
    lines->setPlainText("b\nc");
    check->setChecked(true);
  }
  QWidget dialog;
  QLineEdit* line = new QLineEdit(&dialog);
  QPlainTextEdit* lines = new QPlainTextEdit(&dialog);
  QCheckBox* check = new QCheckBox(&dialog);
  QLineEdit* hidden = new QLineEdit(&dialog);
};

TEST_F(ModalDialogTest, CarryStepDoesTheStepInOrder) {
  EditSurface& editor = *ws.ActiveEditor();
  editor.SetText("xy");
  editor.SetSelStart(1);
  Controls c;
  ApplyStep step;
  // The second message names no field, so the focus stays on "Lines", where the refresh callback
  // below expects it.
  step.messages = {{"first", "Lines"}, {"second", ""}};
  step.text = "<P>";
  // The last name matches no control and must be passed over without stopping the step.
  step.clear = {"Line", "Lines", "Check", "NoSuchControl"};
  step.focus = "Line";
  std::vector<std::string> order;
  const bool close = CarryStep(ws, c.dialog, step, [&] {
    // Records the line box as the callback finds it. The empty text expected below shows that
    // fields are cleared before the refresh, while the focus moves to "Line" only after it.
    order.push_back("refresh, line " + c.line->text().toStdString());
    EXPECT_EQ(c.dialog.focusWidget(), c.lines) << "the first message's field";
  });
  EXPECT_FALSE(close);
  EXPECT_EQ(ws.prompts.MessageTexts(), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(editor.Text(), "x<P>y");
  // The snapshot holds "xy", the text before "<P>" went in at 1, so it is taken before the editor
  // is written.
  EXPECT_EQ(ws.appState.snapshot.CapturedText, "xy");
  EXPECT_TRUE(c.line->text().isEmpty());
  EXPECT_TRUE(c.lines->toPlainText().isEmpty());
  EXPECT_FALSE(c.check->isChecked());
  EXPECT_EQ(order, std::vector<std::string>{"refresh, line "});
  EXPECT_EQ(c.dialog.focusWidget(), c.line);

  // A hidden field keeps the focus away; a closing step says so.
  ApplyStep closing;
  closing.focus = "Hidden";
  closing.close = true;
  EXPECT_TRUE(CarryStep(ws, c.dialog, closing));
  EXPECT_EQ(c.dialog.focusWidget(), c.line);
  EXPECT_EQ(editor.Text(), "x<P>y") << "a step without text writes nothing";
}

}  // namespace
}  // namespace qm
