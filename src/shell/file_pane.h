#pragma once

#include <QPoint>
#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QMainWindow;
class QFileSystemWatcher;
class QListView;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace qm {

class FileListModel;
class Workspace;

// The file pane on the main window's right edge (object name FilePane): the
// drive list (Drive1), the folder list (Dir1), the file list (File1) with
// the web pages and images of the folder, and "&Open Web Page". Pages open
// with a double-click, images go in as image tags, and files dragged from
// the list onto a document become links or image tags there. Folders and
// files are named by their bytes, so a name in another encoding than UTF-8
// still opens.
class FilePane : public QWidget {
  Q_OBJECT

 public:
  explicit FilePane(Workspace& workspace, QWidget* parent = nullptr);

  // Lists the current folder once the pane has first been painted, so that
  // reading it never holds up the first window.
  void ShowFolderAfterFirstPaint();
  // Points the drive and folder lists at `folder` and lists its files.
  void ShowFolder(const std::string& folder);
  // The folder list's path, as bytes.
  const std::string& folder() const { return folder_; }
  // The file list's selected name, or empty.
  std::string SelectedName() const;
  // Selects a listed name; false when it is not listed.
  bool SelectName(const std::string& name);
  // The drive list's entry `index` chosen: the folder list moves to that
  // drive, or the user hears why it cannot.
  void ChooseDrive(int index);
  FileListModel& files() { return *model_; }

  // The pane lays its lists out itself; it may become as short as the window.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillDrives();
  // Reads the folder once for both lists; a refresh keeps the selected file.
  void Fill(bool keepSelection);
  void FillFolders(const std::vector<std::string>& subfolders);
  void Refresh();
  void StartDrag();
  void LayOut();

  Workspace& workspace_;
  std::string folder_;
  QComboBox* drives_;
  QTreeWidget* folders_;
  QListView* fileList_;
  FileListModel* model_;
  QPushButton* open_;
  QFileSystemWatcher* watcher_ = nullptr;
  QTimer* refresh_;
  bool drivesFilled_ = false;
  int shownDrive_ = -1;
  QPoint pressedAt_;
  bool pressed_ = false;
  bool waitingForPaint_ = false;
};

// Docks a file pane along the main window's right edge and, once the window
// has shown, lists the current folder (the working folder) in it.
FilePane* AttachFilePane(QMainWindow& main, Workspace& workspace);

}  // namespace qm
