#pragma once

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qm {

class QtPrompts;
class Workspace;
struct GlobalReplaceModel;

// "Global Find and Replace": the two texts, Match Case, and the drive,
// folder and file lists (the file list shows the folder's HTML pages and
// takes several). Replace runs the replace over the selected files and turns
// Cancel into Done; "Undo Last Replace" puts the files of the last run back.
class GlobalReplaceDialog : public QDialog {
 public:
  GlobalReplaceDialog(Workspace& workspace, const GlobalReplaceModel& model, QWidget* parent = nullptr);

  // Shows `folder` (bytes, as the file system names it) in the folder and
  // file lists and its volume in the drive list.
  void ShowFolder(const std::string& folder);
  const std::string& Folder() const { return folder_; }
  // The drive list's entry `index` was chosen: a volume that cannot be read
  // leaves the lists as they were.
  void SelectDrive(int index);

  void reject() override;

 private:
  void FillDrives();
  void FillFolders();
  void FillFiles();
  // Replace is there while there is a text to find.
  void UpdateButtons();
  // Undo Last Replace is there while a backup is kept.
  void UpdateUndo();
  void RunReplace();
  void RunUndo();

  Workspace& workspace_;
  std::string folder_;
  QPlainTextEdit* find_ = nullptr;
  QPlainTextEdit* replace_ = nullptr;
  QCheckBox* matchCase_ = nullptr;
  QComboBox* drives_ = nullptr;
  QLabel* folderShown_ = nullptr;
  QListWidget* folders_ = nullptr;
  QListWidget* files_ = nullptr;
  QPushButton* replaceButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* undoButton_ = nullptr;
  int shownDrive_ = -1;
};

// Makes RunModal("GlobalReplace") open the dialog.
void RegisterGlobalReplaceDialog(QtPrompts& prompts, Workspace& workspace);

}  // namespace qm
