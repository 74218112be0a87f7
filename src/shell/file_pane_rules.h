#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace qm {

class EditSurface;
class Workspace;

// The file list's pattern, exactly as the pane is given it: note the blank
// at the end. Each ";"-separated pattern is matched with its blanks trimmed,
// so the last one still lists GIF images.
inline constexpr std::string_view kFilePanePattern = "*.jpg;*.html;*.htm;*.gif ";

inline constexpr std::string_view kFileListStatus = "Drag and drop files into document or doubleclick to open them.";

// The patterns of a file-list pattern string, blanks trimmed, empty ones left out.
std::vector<std::string> FilePanePatterns(std::string_view pattern);

// The names among `names` (bytes, as the file system spells them) that the
// file list shows: those matching one of the patterns, in their order.
std::vector<std::string> FilesMatching(const std::vector<std::string>& names, std::string_view pattern);

// What the folder list and the file list show of one folder: its visible
// subfolders and the files matching `pattern`, each sorted by name without
// regard to ASCII case, names as bytes. Entries are typed from the folder
// itself (no look at each file), so a folder of many thousand files reads
// quickly. When the folder cannot be read, `error` says why.
struct PaneFolder {
  std::vector<std::string> folders;
  std::vector<std::string> files;
  std::error_code error;
};
PaneFolder ReadPaneFolder(const std::string& folder, std::string_view pattern);

// The folders from the root down to `folder` ("/", "/srv", "/srv/www").
std::vector<std::string> FolderChain(const std::string& folder);

// A listed file's full path: the folder, the platform's separator and the
// name; a folder that already ends in a separator (a root such as "/" or
// "c:\") gets none added.
std::string FilePanePath(std::string_view folder, std::string_view name);

// The bare name of a path (bytes after the last separator).
std::string BareFileName(std::string_view path);

enum class FileChoice {
  OpenPage,     // open in a new document window and record it
  InsertImage,  // an image tag at the caret
  Link,         // a link around the selection, or an empty one at the caret
  Nothing,      // only the focus moves to the document
};

// Double-click on the file list: the ending compared without regard to case.
FileChoice DoubleClickChoice(std::string_view name);
// "&Open Web Page": an ending of "htm" or "html", any case, opens the page.
bool OpenWebPageOpens(std::string_view name);
// A file dropped on a document: the endings compared exactly as written.
FileChoice DropChoice(std::string_view name);

// The file name as document text: a name in UTF-8 becomes the 8-bit text
// the document holds (a character beyond Latin-1 as its numeric reference);
// any other name goes in byte for byte.
std::string FileNameAsDocumentText(std::string_view name);

// "<IMG SRC=" quote name quote ">".
std::string ImageTagFor(std::string_view documentName);

// The file pane's events over the workspace. `folder` is the folder list's
// path and `name` the file list's selected name, both as bytes.
void FilePaneDoubleClick(Workspace& workspace, std::string_view folder, std::string_view name);
void FilePaneOpenWebPage(Workspace& workspace, std::string_view folder, std::string_view name);
// A file named `name` dropped on `editor` (the text goes in at its caret or
// selection, not where the mouse was let go).
void DropFileOnEditor(EditSurface& editor, std::string_view name);

// The file pane's layout in twips for a pane `paneHeight` twips tall: the
// file list's height and the top of "&Open Web Page", never below 0.
struct FilePaneLayout {
  int fileListHeight;
  int buttonTop;
};
FilePaneLayout LayOutFilePane(int paneHeight);

}  // namespace qm
