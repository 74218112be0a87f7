// The Global Find and Replace dialog as the user meets it: its lists, the
// buttons' enabling, the keys, and a replace and its undo from the buttons.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "search/global_replace.h"
#include "search/global_replace_dialog.h"
#include "search/global_replace_state.h"
#include "search/search_state.h"
#include "support/fake_workspace.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Sends only the press, with no release after it. sendEvent handles it before returning, so the
// event can live on the stack and the test can check the result on the next line. Return carries
// the text "\r", as a real Enter does, and other keys carry none.
void Key(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, key == Qt::Key_Return ? "\r" : "");
  QApplication::sendEvent(w, &press);
}

// Passes the whole string as the text of a single key press with key code 0, so the edit takes it
// in as typed input and not through setPlainText.
void Type(QWidget* w, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
}

// The pages are on disk before the dialog is built, so a test can check the lists at once. The
// dialog is declared last and so is destroyed first, ahead of the workspace and model it was built
// from.
class GlobalReplaceDialogTest : public ::testing::Test {
 protected:
  GlobalReplaceDialogTest() {
    fs::create_directory(dir.path() / "site");
    fs::create_directory(dir.path() / "site" / "sub");
    Write("a.htm", "<B>a");
    Write("b.HTML", "<B>b");
    Write("c.htm", "<B>c");
    // The name holds the single byte E9, which is not valid UTF-8, so the list has to cope with a
    // name in Latin-1.
    Write("caf\xE9.htm", "<B>");
    Write("notes.txt", "<B>");
    Write("sub/inner.htm", "<B>");
    // The backup goes beside the site folder, not into it, so "sub" stays the only folder inside
    // the site.
    ws.Record<GlobalReplaceState>().backupFolder = (dir.path() / "backup").string();
    model.startFolder = Site();
    dialog = std::make_unique<GlobalReplaceDialog>(ws, model);
  }

  std::string Site() const { return (dir.path() / "site").string(); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream((dir.path() / "site" / name).string(), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const { return TempDir::ReadFile(dir.path() / "site" / name); }
  // findChild matches on both the type and the object name, so a child of another class under the
  // right name also fails here.
  template <typename W>
  W* Child(const char* name) {
    W* w = dialog->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QStringList Items(const char* list) {
    QStringList items;
    auto* w = Child<QListWidget>(list);
    for (int i = 0; i < w->count(); ++i) items << w->item(i)->text();
    return items;
  }

  TempDir dir;
  FakeWorkspace ws;
  GlobalReplaceModel model;
  std::unique_ptr<GlobalReplaceDialog> dialog;
};

TEST_F(GlobalReplaceDialogTest, OpensWithItsTextsAndTheWorkingFolder) {
  EXPECT_EQ(dialog->objectName(), "GlobalReplace");
  EXPECT_EQ(dialog->windowTitle(), "Global Find and Replace");
  EXPECT_TRUE(Child<QLabel>("Label1")->text().startsWith(
      "You can replace text in more than one HTML document by entering in the text to find and replace in the "
      "input boxes below.  In the file list"));
  EXPECT_EQ(Child<QCheckBox>("Check1")->text(), "Match &Case");
  EXPECT_FALSE(Child<QCheckBox>("Check1")->isChecked());
  EXPECT_EQ(Child<QPushButton>("Command1")->text(), "&Replace");
  EXPECT_EQ(Child<QPushButton>("Command2")->text(), "&Cancel");
  EXPECT_EQ(Child<QPushButton>("UndoReplace")->text(), "&Undo Last Replace");
  // b.HTML is listed although its extension is in capitals, while notes.txt and the page inside
  // sub are left out.
  EXPECT_EQ(Items("File1"), (QStringList{"a.htm", "b.HTML", "c.htm", QString::fromLatin1("caf\xE9.htm")}));
  // The text is trimmed because only the name matters here, not any indent the list puts before
  // it.
  EXPECT_EQ(Items("Dir1").last().trimmed(), "sub");
  EXPECT_EQ(Child<QLabel>("FolderPath")->text(), QString::fromStdString(Site()));
  EXPECT_EQ(Child<QListWidget>("File1")->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(GlobalReplaceDialogTest, ReplaceWaitsForATextToFindAndEnterNeverRunsIt) {
  auto* find = Child<QPlainTextEdit>("Text1");
  auto* replace = Child<QPushButton>("Command1");
  EXPECT_FALSE(replace->isEnabled());
  // The files are selected first, so that an Enter which did start a run would have pages to
  // change.
  Child<QListWidget>("File1")->selectAll();
  Type(find, "<B>");
  EXPECT_TRUE(replace->isEnabled());
  Key(find, Qt::Key_Return);
  Key(Child<QListWidget>("File1"), Qt::Key_Return);
  EXPECT_EQ(Read("a.htm"), "<B>a") << "Enter runs nothing";
  EXPECT_TRUE(ws.prompts.messages.empty());
  find->clear();
  EXPECT_FALSE(replace->isEnabled());
}

TEST_F(GlobalReplaceDialogTest, ReplaceThenUndoFromTheButtons) {
  auto* files = Child<QListWidget>("File1");
  // Rows 0 and 2 are a.htm and c.htm. The unselected b.HTML between them also holds a match, so it
  // shows that only the selection counts.
  files->item(0)->setSelected(true);
  files->item(2)->setSelected(true);
  Child<QPlainTextEdit>("Text1")->setPlainText("<b>");
  Child<QPlainTextEdit>("Text2")->setPlainText("<STRONG>");
  auto* undo = Child<QPushButton>("UndoReplace");
  EXPECT_FALSE(undo->isEnabled());
  Child<QPushButton>("Command1")->click();
  // The run also adds a CR LF at the end of each page it writes. b.HTML has none, which shows it
  // was not written at all.
  EXPECT_EQ(Read("a.htm"), "<STRONG>a\r\n");
  EXPECT_EQ(Read("b.HTML"), "<B>b");
  EXPECT_EQ(Read("c.htm"), "<STRONG>c\r\n");
  EXPECT_EQ(Child<QPushButton>("Command2")->text(), "&Done");
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Text has been replaced in all files."});
  // This must stop the test on failure, because a click on a disabled button does nothing.
  ASSERT_TRUE(undo->isEnabled());
  // Opened again later, the dialog still offers the undo.
  GlobalReplaceDialog again(ws, model);
  EXPECT_TRUE(again.findChild<QPushButton*>("UndoReplace")->isEnabled());
  undo->click();
  EXPECT_EQ(Read("a.htm"), "<B>a");
  EXPECT_EQ(Read("c.htm"), "<B>c");
  EXPECT_FALSE(undo->isEnabled());
}

TEST_F(GlobalReplaceDialogTest, MatchCaseFollowsTheBoxAndEscapeCancels) {
  // Set after the fixture built the dialog, so the box is still clear while the record says true.
  // If the run went by the record, "<b>" would not match "<B>a".
  ws.Record<SearchState>().MatchCase = true;  // left by the Find dialog
  Child<QListWidget>("File1")->item(0)->setSelected(true);
  Child<QPlainTextEdit>("Text1")->setPlainText("<b>");
  Child<QPlainTextEdit>("Text2")->setPlainText("<I>");
  Child<QPushButton>("Command1")->click();
  EXPECT_EQ(Read("a.htm"), "<I>a\r\n") << "the box shows Match Case off";
  Child<QCheckBox>("Check1")->click();
  EXPECT_TRUE(ws.Record<SearchState>().MatchCase);
  // Shown first, since a dialog that was never shown is not visible either and the check after
  // Escape would prove nothing.
  dialog->show();
  Key(dialog.get(), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(GlobalReplaceDialogTest, TheFolderListMovesThroughFolders) {
  auto* folders = Child<QListWidget>("Dir1");
  QListWidgetItem* sub = folders->item(folders->count() - 1);
  // Emitting the signal stands in for the user activating the row. The folder inside the site
  // comes last in the list, after the current folder and those above it.
  emit folders->itemActivated(sub);
  EXPECT_EQ(dialog->Folder(), Site() + "/sub");
  EXPECT_EQ(Items("File1"), QStringList{"inner.htm"});
  // The folder above is the item before the current one.
  emit folders->itemActivated(folders->item(folders->currentRow() - 1));
  EXPECT_EQ(dialog->Folder(), Site());
  // A folder that does not exist must empty the list, not leave the pages of the folder shown
  // before.
  dialog->ShowFolder(Site() + "/gone");
  EXPECT_TRUE(Items("File1").isEmpty());
}

}  // namespace
}  // namespace qm
