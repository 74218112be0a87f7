#pragma once

#include <string>

namespace qm {

class CommandHandlers;
class Workspace;

// The file commands of both windows: opening, inserting, saving, the
// recent-file list and the UNIX line-end import and export. Documents are
// read whole as bytes and written whole through a temporary file.

// Lets the user choose a file and opens it; a cancel hands the keyboard back
// to the active document and re-applies its menu level.
void OpenDocumentDialog(Workspace& workspace);
// Opens `path` in a new document window and returns its slot; 0 (after
// telling the user) when it cannot be opened or is too large.
int LoadDocumentFile(Workspace& workspace, const std::string& path);
void InsertFile(Workspace& workspace);

// Save: an untitled document asks for a name first. The menu compares
// "Untitled" with case, the toolbar without.
void SaveActive(Workspace& workspace, bool ignoreCase);
void SaveActiveAs(Workspace& workspace);
// Writes the active document to `path`; on success the path becomes its
// caption and it is no longer dirty. False when nothing was written.
bool SaveActiveTo(Workspace& workspace, const std::string& path);

// The recent-file list: `path` goes to the top unless listed, then every
// File menu follows the store.
void AddRecentFile(Workspace& workspace, const std::string& path);
void RefreshRecentFileMenus(Workspace& workspace);
// Opens recent-file entry 1..4, exactly the path it shows.
void OpenRecentFile(Workspace& workspace, int entry);

void ImportUnixFile(Workspace& workspace);
// Opens a file with bare line feeds; 0 (after telling the user) when it
// cannot be read or has kLargestFileRead bytes or more.
int LoadUnixFile(Workspace& workspace, const std::string& path);
std::string TooLargeToImportMessage(const std::string& path);
void ExportUnixFile(Workspace& workspace);

// The handlers of the File menus' rows.
void RegisterFileCommands(CommandHandlers& handlers);

}  // namespace qm
