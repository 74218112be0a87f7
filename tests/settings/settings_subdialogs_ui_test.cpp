// The Choose Directory and Custom Menu Settings dialogs.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "settings/choose_directory_dialog.h"
#include "settings/custom_menu_dialog.h"
#include "support/scripted_prompts.h"

namespace qm {
namespace {

TEST(CustomMenuDialog, BoxesStartUntickedAndOkTakesTheTicks) {
  CustomMenuChoices choices;
  choices.ticked.fill(true);  // whatever came before, the dialog starts unticked
  CustomMenuDialog dialog(choices);
  EXPECT_EQ(dialog.objectName(), "CustomMenufrm");
  EXPECT_EQ(dialog.windowTitle(), "Custom Menu Settings");
  const auto boxes = dialog.findChildren<QCheckBox*>();
  ASSERT_EQ(boxes.size(), 8);
  for (QCheckBox* box : boxes) EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
  dialog.findChild<QCheckBox*>("NetscapeMenu")->setChecked(true);
  EXPECT_EQ(dialog.findChild<QCheckBox*>("NetscapeMenu")->text(), "Netscape 2 Tags");
  dialog.findChild<QAbstractButton*>("OKButton")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(choices.Values()[5], "on");
  EXPECT_EQ(choices.Values()[0], "off");
}

TEST(CustomMenuDialog, CancelLeavesTheChoicesAlone) {
  CustomMenuChoices choices;
  CustomMenuDialog dialog(choices);
  dialog.findChild<QCheckBox*>("JavaMenu")->setChecked(true);
  dialog.findChild<QAbstractButton*>("CancelButton")->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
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
  EXPECT_EQ(path->text(), QDir::toNativeSeparators(QDir::currentPath()));
  EXPECT_EQ(result.path, "");
  path->setText("/no/such folder");
  dialog.findChild<QAbstractButton*>("OKButton")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(result.path, "/no/such folder");
}

TEST(ChooseDirectoryDialog, CancelReturnsNothing) {
  ChooseDirectoryResult result;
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
  drives->addItem("/gone", QString("/no/such/volume"));
  drives->setCurrentIndex(drives->count() - 1);
  dialog.SelectDrive(drives->count() - 1);
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Drive not ready."});
  EXPECT_EQ(drives->currentIndex(), before);
}

}  // namespace
}  // namespace qm
