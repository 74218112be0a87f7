// The frame every builder shares, with a small builder of two fields.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

#include "base/builder_model.h"
#include "qt/builder_dialog.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

// "Name" is required and runs OK on Enter; "Note" is optional and does not.
class NoteModel : public BuilderModel {
 public:
  // The second part of the message names the field that gets the focus after the user has read the
  // first.
  std::optional<BuilderMessage> Check() const override {
    if (Field("Name").empty()) return BuilderMessage{"Please enter a name.", "Name"};
    return std::nullopt;
  }
  // Attributes left empty or unticked are skipped. With "two", "n" and the tick set the result is
  // <X NAME="two" NOTE="n" LOUD>; with the name alone it is <X NAME="two">.
  std::string Generate() const override {
    std::string out = "<X NAME=\"" + Field("Name") + "\"";
    if (!Field("Note").empty()) out += " NOTE=\"" + Field("Note") + "\"";
    if (Ticked("Loud")) out += " LOUD";
    return out + ">";
  }
};

// The order of the members matters, since they are initialised as declared: the model before the
// dialog that refers to it, and the dialog before the fields that take it as parent. The dialog
// owns the fields and deletes them, so there is no delete here.
struct Builder {
  explicit Builder(FakeWorkspace& ws) : dialog(ws, model, "NoteForm", "Note", 42) {
    // The model asks for its values by these object names, so they must match the strings in Check
    // and Generate.
    name->setObjectName("Name");
    note->setObjectName("Note");
    loud->setObjectName("Loud");
    auto* layout = new QVBoxLayout(&dialog);
    for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(note), static_cast<QWidget*>(loud)})
      layout->addWidget(w);
    layout->addWidget(dialog.MakeOkButton("OK"));
    layout->addWidget(dialog.MakeCancelButton("Cancel"));
    dialog.AddField(name, /*enterRunsOk=*/true);
    dialog.AddField(note, /*enterRunsOk=*/false);
    dialog.AddField(loud, /*enterRunsOk=*/false);
    name->setText(dialog.Selection());
  }
  NoteModel model;
  BuilderDialog dialog;
  QLineEdit* name = new QLineEdit(&dialog);
  QLineEdit* note = new QLineEdit(&dialog);
  QCheckBox* loud = new QCheckBox("Loud", &dialog);
};

// Sent directly to the widget, so the test chooses who receives Enter, whatever has the focus.
void Enter(QWidget* w) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

class BuilderDialogTest : public ::testing::Test {
 protected:
  // Start 4 and length 3 select the word "two", which the builder takes in as its name and later
  // writes over.
  BuilderDialogTest() {
    EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
    ed.SetText("one two three");
    ed.SetSelStart(4);
    ed.SetSelLength(3);
  }
  // Runs the dialog and, once it is up, `inside`; returns the result.
  int RunWith(Builder& b, const std::function<void()>& inside) {
    // Run blocks until the dialog closes, so the steps are queued first and start once its event
    // loop is running. Capturing by reference works because Run does not return before then.
    QTimer::singleShot(0, [&] {
      inside();
      // Closes a dialog that the steps left open; without this Run would never return and the test
      // would hang.
      if (b.dialog.isVisible()) b.dialog.reject();
    });
    return b.dialog.Run();
  }
  EditSurface& Editor() { return *ws.ActiveEditor(); }
  FakeWorkspace ws;
};

TEST_F(BuilderDialogTest, EnterInAnOkFieldWritesOverTheSelectionAndCloses) {
  Builder b(ws);
  EXPECT_EQ(b.name->text(), "two") << "the selection comes in";
  b.note->setText("n");
  b.loud->setChecked(true);
  const int result = RunWith(b, [&] { Enter(b.name); });
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(Editor().Text(), "one <X NAME=\"two\" NOTE=\"n\" LOUD> three");
  // The new tag is not left selected, so typing on would not replace it.
  EXPECT_EQ(Editor().SelLength(), 0);
  EXPECT_EQ(ws.appState.snapshot.CapturedText, "one two three");
}

TEST_F(BuilderDialogTest, EnterElsewhereDoesNothing) {
  Builder b(ws);
  RunWith(b, [&] {
    Enter(b.note);
    Enter(b.loud);
    // A QDialog normally presses its default button on Enter, so the dialog itself is tried as
    // well as its fields.
    Enter(&b.dialog);
    EXPECT_TRUE(b.dialog.isVisible());
  });
  EXPECT_EQ(Editor().Text(), "one two three");
}

TEST_F(BuilderDialogTest, AFailedCheckKeepsTheDialogAndItsFields) {
  Builder b(ws);
  // The selection had filled the name, so it must be emptied for the check to fail.
  b.name->clear();
  b.note->setText("kept");
  RunWith(b, [&] {
    b.dialog.findChild<QPushButton*>("OK")->click();
    EXPECT_TRUE(b.dialog.isVisible());
    EXPECT_EQ(b.note->text(), "kept");
    EXPECT_EQ(b.dialog.focusWidget(), b.name);
  });
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Please enter a name."});
  EXPECT_EQ(Editor().Text(), "one two three");
}

TEST_F(BuilderDialogTest, CancelAndEscapeChangeNothing) {
  // Both rounds share one workspace: the second finds "two" still selected only because the first
  // changed nothing.
  for (const char* how : {"Cancel", "Escape"}) {
    SCOPED_TRACE(how);
    Builder b(ws);
    const int result = RunWith(b, [&] {
      if (std::string(how) == "Cancel") {
        b.dialog.findChild<QPushButton*>("Cancel")->click();
      } else {
        // The line edit does not use Escape, so Qt passes the key on to its parent, the dialog,
        // which rejects.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(b.name, &esc);
      }
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(Editor().Text(), "one two three");
  }
}

TEST_F(BuilderDialogTest, CentredOnTheScreenWithItsHelpTopic) {
  Builder b(ws);
  RunWith(b, [&] {
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The allowance of 8 pixels covers the horizontal and vertical distance added together.
    EXPECT_LE((b.dialog.frameGeometry().center() - centre).manhattanLength(), 8);
    EXPECT_TRUE(b.dialog.isModal());
  });
  EXPECT_EQ(b.dialog.property("helpTopic").toInt(), 42);
}

TEST_F(BuilderDialogTest, CharactersOutsideLatin1GoInAsReferences) {
  Builder b(ws);
  // These three bytes are U+20AC in UTF-8, which is 8364 in decimal, the number in the expected
  // reference.
  b.name->setText(QString::fromUtf8("\xE2\x82\xAC"));  // the euro sign
  RunWith(b, [&] { Enter(b.name); });
  EXPECT_EQ(Editor().Text(), "one <X NAME=\"&#8364;\"> three");
}

}  // namespace
}  // namespace qm
