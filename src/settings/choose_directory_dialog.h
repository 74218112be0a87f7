#pragma once

#include <QDialog>
#include <QString>

#include "settings/choose_directory_result.h"

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace qm {

class Prompts;

// "Choose Directory": a path box, the folders of one volume and the list of
// mounted volumes. It opens on the current folder; OK hands back the path box
// as it stands, Cancel an empty path.
class ChooseDirectoryDialog : public QDialog {
  Q_OBJECT
 public:
  ChooseDirectoryDialog(ChooseDirectoryResult& result, Prompts& prompts, QWidget* parent = nullptr);

  // Moves the folder list to the volume at `index` of the drive list; a
  // volume that cannot be read beeps, says why and leaves the list as it was.
  void SelectDrive(int index);

 private:
  // Expands the tree down to `path`, makes it current and scrolls to it.
  void ShowFolder(const QString& path);

  ChooseDirectoryResult& result_;
  Prompts& prompts_;
  QLineEdit* path_ = nullptr;
  QTreeView* folders_ = nullptr;
  QComboBox* drives_ = nullptr;
  QFileSystemModel* model_ = nullptr;
  int shownDrive_ = -1;
  // The folder the tree is still opening at while the model reads the
  // folders above it; empty once there or once the user chose elsewhere.
  QString opening_;
};

// Runs the dialog modally over a ChooseDirectoryResult; true on OK.
bool RunChooseDirectoryDialog(QWidget* parent, DialogModel& model, Prompts& prompts);

}  // namespace qm
