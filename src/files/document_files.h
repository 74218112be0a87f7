#pragma once

#include <string>

#include "files/recent_files.h"

class QMenu;
class QObject;

namespace qm {

class DocumentWindow;
class MainWindow;

// The file commands of both windows: opening, inserting, the recent-file
// list and the UNIX line-end import and export. Documents are read whole as
// bytes and written whole through a temporary file.
class DocumentFiles {
 public:
  explicit DocumentFiles(MainWindow& main) : main_(main) {}

  // Lets the user choose a file and opens it; a cancel re-applies the menu
  // level to the active window.
  void OpenDocumentDialog();
  // Opens `path` in a new document window; nullptr (after telling the user)
  // when it cannot be opened or is too large.
  DocumentWindow* LoadDocumentFile(const std::string& path);
  void InsertFile();
  void SaveActiveAs();

  // The recent-file list: at the top of the list unless listed, then every
  // File menu follows the store.
  void AddRecentFile(const std::string& path);
  void RefreshRecentFileMenus();
  // Wires a window's recent-file entries (mnuRecentFile(1..4) under `owner`).
  void ConnectRecentFileItems(QObject* owner);

  void ImportUnixFile();
  DocumentWindow* LoadUnixFile(const std::string& path);
  void ExportUnixFile();

 private:
  void ShowRecentIn(QObject* owner);
  // After a cancelled open: the active window gets the focus and its level.
  void OpenCancelled();
  // A new window for a file's text, with the preferred font and no undo.
  DocumentWindow* PlaceInNewWindow(const std::string& path, const std::string& text);

  MainWindow& main_;
  RecentFileMenu mainRecent_;
  std::string lastInsertedFile_;
};

}  // namespace qm
