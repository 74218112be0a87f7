// The Choose Directory and Custom Menu Settings dialogs.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTreeView>

#include <gtest/gtest.h>

#include "settings/choose_directory_dialog.h"
#include "settings/custom_menu_dialog.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

TEST(CustomMenuDialog, BoxesStartUntickedAndOkTakesTheTicks) {
  CustomMenuChoices choices;
  // Starting from true also gives the "off" check at the end its meaning: OK must overwrite the
  // boxes left unticked, not just add the ticked one.
  choices.ticked.fill(true);  // whatever came before, the dialog starts unticked
  CustomMenuDialog dialog(choices);
  EXPECT_EQ(dialog.objectName(), "CustomMenufrm");
  EXPECT_EQ(dialog.windowTitle(), "Custom Menu Settings");
  const auto boxes = dialog.findChildren<QCheckBox*>();
  ASSERT_EQ(boxes.size(), 8);
  for (QCheckBox* box : boxes) EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
  dialog.findChild<QCheckBox*>("NetscapeMenu")->setChecked(true);
  EXPECT_EQ(dialog.findChild<QCheckBox*>("NetscapeMenu")->text(), "Netscape 2 Tags");
  // click() runs the button's handler before it returns, so the result can be read on the next
  // line without an event loop.
  dialog.findChild<QAbstractButton*>("OKButton")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Values() turns the ticks into the "on" and "off" texts used for the menu keys; position 5
  // belongs to the NetscapeMenu box.
  EXPECT_EQ(choices.Values()[5], "on");
  EXPECT_EQ(choices.Values()[0], "off");
}

TEST(CustomMenuDialog, CancelLeavesTheChoicesAlone) {
  CustomMenuChoices choices;
  CustomMenuDialog dialog(choices);
  dialog.findChild<QCheckBox*>("JavaMenu")->setChecked(true);
  dialog.findChild<QAbstractButton*>("CancelButton")->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // The tick stays in the check box until OK, so Cancel has nothing to undo in the choices.
  EXPECT_FALSE(choices.ticked[7]);
}

TEST(ChooseDirectoryDialog, OpensOnTheCurrentFolderAndReturnsTheTypedPath) {
  ChooseDirectoryResult result;
  ScriptedPrompts prompts;
  ChooseDirectoryDialog dialog(result, prompts);
  EXPECT_EQ(dialog.objectName(), "DirForm");
  EXPECT_EQ(dialog.windowTitle(), "Choose Directory");
  auto* path = dialog.findChild<QLineEdit*>("PathText");
  ASSERT_NE(path, nullptr);
  // Qt keeps paths with forward slashes, while the box shows the platform's own separators, so the
  // expected text has to be converted as well.
  EXPECT_EQ(path->text(), QDir::toNativeSeparators(QDir::currentPath()));
  // Showing a folder in the box isn't yet a choice: the result stays empty until OK.
  EXPECT_EQ(result.path, "");
  // The folder doesn't exist, which shows that OK returns the typed text as it stands without
  // checking it on disk.
  path->setText("/no/such folder");
  dialog.findChild<QAbstractButton*>("OKButton")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(result.path, "/no/such folder");
}

// Makes `folder` the process's current folder for as long as it lives.
class CurrentFolder {
 public:
  // The old folder is saved in the initialiser list, before the body changes it; reading it later
  // would save the new folder instead.
  explicit CurrentFolder(const QString& folder) : old_(QDir::currentPath()) { QDir::setCurrent(folder); }
  ~CurrentFolder() { QDir::setCurrent(old_); }

 private:
  QString old_;
};

// The folder tree opens at the folder in the path box: every folder above it
// expanded, that folder current and in view, also when the folders are read
// only after the dialog was built.
TEST(ChooseDirectoryDialog, TheTreeOpensAtTheCurrentFolder) {
  TempDir temp;
  std::filesystem::create_directories(temp.path() / "site" / "pages");
  temp.WriteFile("site/pages/index.htm", "x");
  // Declared after temp and so destroyed before it: the process has left the folder by the time
  // temp goes away.
  CurrentFolder current(QString::fromStdString((temp.path() / "site" / "pages").string()));
  // Takes the path as Qt reports it, because that spelling may differ from the one built from temp
  // when links are involved.
  const QString folder = QDir::currentPath();
  ChooseDirectoryResult result;
  ScriptedPrompts prompts;
  ChooseDirectoryDialog dialog(result, prompts);
  dialog.show();
  auto* tree = dialog.findChild<QTreeView*>("FolderList");
  ASSERT_NE(tree, nullptr);
  // The cast gives null if the tree shows some other model, and filePath() below needs the file
  // system model itself.
  auto* model = qobject_cast<QFileSystemModel*>(tree->model());
  ASSERT_NE(model, nullptr);
  auto atFolder = [&] { return model->filePath(tree->currentIndex()) == folder; };
  // Wait (not a time limit on the result) for the model's background reads.
  for (QDeadlineTimer wait(10000); !atFolder() && !wait.hasExpired();)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(atFolder()) << model->filePath(tree->currentIndex()).toStdString();
  // Climbs from the parent of the current folder to the tree's root. The folder itself is left
  // out, since only those above it must be open for it to be seen.
  for (QModelIndex above = tree->currentIndex().parent(); above.isValid() && above != tree->rootIndex();
       above = above.parent())
    EXPECT_TRUE(tree->isExpanded(above)) << model->filePath(above).toStdString();
  EXPECT_TRUE(tree->selectionModel()->isSelected(tree->currentIndex()));
  // Scrolled to it once the dialog is on screen, not only when it was built.
  QApplication::processEvents();
  // visualRect() is in viewport coordinates, so it is compared with the viewport's rectangle. An
  // item hidden under a closed parent gives an empty rectangle, which fails here too.
  EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex())));
  EXPECT_EQ(dialog.findChild<QLineEdit*>("PathText")->text(), QDir::toNativeSeparators(folder));
}

TEST(ChooseDirectoryDialog, CancelReturnsNothing) {
  ChooseDirectoryResult result;
  // A leftover path is put in so the test proves that it gets cleared, not merely that nothing was
  // written.
  result.path = "left over";
  ScriptedPrompts prompts;
  ChooseDirectoryDialog dialog(result, prompts);
  dialog.findChild<QAbstractButton*>("CancelButton")->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(result.path, "");
}

TEST(ChooseDirectoryDialog, AnUnreadableDriveBeepsSaysWhyAndStaysPut) {
  ChooseDirectoryResult result;
  ScriptedPrompts prompts;
  ChooseDirectoryDialog dialog(result, prompts);
  auto* drives = dialog.findChild<QComboBox*>("DriveList");
  ASSERT_NE(drives, nullptr);
  const int before = drives->currentIndex();
  // The second argument is the item's data, the path to open; the first is just the label. The
  // item goes in at the end, so the saved index still means the same drive.
  drives->addItem("/gone", QString("/no/such/volume"));
  drives->setCurrentIndex(drives->count() - 1);
  // Changing the index from code doesn't report anything by itself; the single beep expected below
  // belongs to this call.
  dialog.SelectDrive(drives->count() - 1);
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Drive not ready."});
  EXPECT_EQ(drives->currentIndex(), before);
}

}  // namespace
}  // namespace qm
