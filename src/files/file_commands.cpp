/*
 * Carries out the file commands on a Workspace and registers them under their command names.
 * Opening reads the file, fills a new slot, clears Dirty and informs the recovery keeper if there
 * is one; saving ends in SaveActiveTo, which does the matching bookkeeping after a successful
 * write. The loaders return the slot, or 0 when nothing was opened. The recent-file captions live
 * in AppState, so that the menus and OpenRecentFile work from one list.
 */
#include "files/file_commands.h"

#include <system_error>
#include <vector>

#include "base/app_state.h"
#include "base/ascii.h"
#include "base/atomic_write.h"
#include "base/command_table.h"
#include "base/edit_surface.h"
#include "base/folders.h"
#include "base/prompts.h"
#include "base/workspace.h"
#include "files/document_commands.h"
#include "files/document_file.h"
#include "files/document_io.h"
#include "files/recent_files.h"
#include "files/recovery_keeper.h"
#include "files/unix_line_ends.h"
#include "tags/menu_levels.h"
#include "tools/colorize_command.h"

namespace qm {
namespace {

// The first three entries match kDocumentFilter, with templates added at the end for opening only.
constexpr const char* kOpenFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html|"
    "Quillmark Template (*.qmt)|*.qmt";

// After a cancelled open: the active window gets the focus and its level.
void OpenCancelled(Workspace& ws) {
  // With no document active there is no editor in this slot, and a cancelled dialog then changes
  // nothing.
  const int slot = ws.ActiveSlot();
  if (EditSurface* editor = ws.EditorInSlot(slot)) {
    editor->SetFocus();
    if (MenuVisibility* menus = ws.MenusOf(slot)) ApplyMenuLevel(*menus, ws.state().preferences);
  }
}

// A new window for a file's text, with the preferred font and no undo.
int PlaceInNewWindow(Workspace& ws, const std::string& path, const std::string& text) {
  AppState& state = ws.state();
  // Checked before the new window exists, while the state can still tell that none is open.
  if (!state.DocumentStates.AnyDocumentOpen()) ws.EnableToolbarButtons();
  const int slot = state.DocumentStates.FindFreeDocumentSlot();
  EditSurface& editor = ws.CreateDocumentWindow(slot, LoadedDocumentCaption(path, slot));
  ApplyNewDocumentFont(state.preferences, editor);
  editor.SetText(text);
  // Without this, the first Undo could remove the text just loaded.
  editor.EmptyUndoBuffer();
  return slot;
}

}  // namespace

std::string TooLargeToImportMessage(const std::string& path) {
  return "Quillmark cannot open files of 16 MB or more: " + path;
}

void OpenDocumentDialog(Workspace& ws) {
  AppState& state = ws.state();
  FileDialogRequest request;
  request.title = "Open";
  request.filter = kOpenFilter;
  request.filterIndex = 3;
  request.startFolder = ExistingFolder(state.preferences.WorkingDirectory);
  const auto chosen = ws.services().prompts.OpenFile(request);
  if (!chosen || chosen->empty()) {
    OpenCancelled(ws);
    return;
  }
  LoadDocumentFile(ws, *chosen);
  AddRecentFile(ws, *chosen);
  // Kept as the starting folder for the next open dialog and the next UNIX import.
  state.preferences.WorkingDirectory = FolderOf(*chosen);
}

int LoadDocumentFile(Workspace& ws, const std::string& path) {
  AppState& state = ws.state();
  Prompts& prompts = ws.services().prompts;
  // Reading comes before any window is created, so a refused file leaves the slots and windows
  // untouched.
  const FileRead read = ReadDocumentFile(path);
  if (read.status != FileReadStatus::Ok) {
    prompts.Message(LoadFailureMessage(read.status, path));
    return 0;
  }
  BusyPointer busy(prompts);
  const int slot = PlaceInNewWindow(ws, path, read.bytes);
  // The pointer is used unchecked because PlaceInNewWindow has just created the window in this
  // slot.
  EditSurface& editor = *ws.EditorInSlot(slot);
  const std::string& colorTags = state.preferences.ColorTags;
  if (colorTags == "on" || colorTags.empty()) ColorizeDocument(ws, editor);
  // Has to follow the text and the colouring, because DocumentTextChanged sets the flag again for
  // any change reported by then.
  state.DocumentStates[slot].Dirty = false;
  // Told last, so that what the keeper holds for this slot is the file as read rather than a
  // change reported while the window was being filled.
  if (RecoveryKeeper* recovery = ws.recovery()) recovery->FileLoaded(slot, read.bytes);
  editor.SetSelStart(0);
  return slot;
}

void InsertFile(Workspace& ws) {
  EditSurface* editor = ws.ActiveEditor();
  if (!editor) return;
  AppState& state = ws.state();
  Prompts& prompts = ws.services().prompts;
  FileDialogRequest request;
  request.title = "Insert File...";
  request.filter = kDocumentFilter;
  request.filterIndex = 3;
  request.fileName = state.LastInsertedFile;
  const auto chosen = prompts.OpenFile(request);
  if (!chosen || chosen->empty()) {
    editor->SetFocus();
    return;
  }
  // Kept in the state before the read, so the next dialog starts from this name whatever the
  // outcome.
  state.LastInsertedFile = *chosen;
  // A file far past what a document can hold is refused before it is read,
  // however large it is.
  const FileRead read = ReadBoundedFile(*chosen, kLargestFileRead);
  if (read.status == FileReadStatus::Ok) {
    editor->SetSelText(read.bytes);
  } else if (read.status == FileReadStatus::ReadError || read.status == FileReadStatus::TooLarge) {
    prompts.Message("Error encountered while trying to open file.  File could be too large or not a text file.",
                    "Open Error", MessageButtons::Ok, MessageIcon::Exclamation);
  }
  editor->SetFocus();
}

// True only when the file was written, which ConfirmCloseDocument relies on before it lets a
// window close. After a failure the caption and the Dirty flag are unchanged, so the document
// still counts as unsaved.
bool SaveActiveTo(Workspace& ws, const std::string& path) {
  const int slot = ws.ActiveSlot();
  EditSurface* editor = ws.EditorInSlot(slot);
  if (!editor) return false;
  AppState& state = ws.state();
  // Taken once, so that the bytes reported to the recovery keeper are the very ones written.
  const std::string text = editor->Text();
  const bool saved = SaveDocument(path, text, ws.services().prompts);
  if (saved) {
    ws.SetCaption(slot, path);
    if (state.DocumentStates.Valid(slot)) state.DocumentStates[slot].Dirty = false;
    // The keeper gets the bytes as they are on disk, with the added line end: a text of 10 bytes
    // is reported as 12.
    if (RecoveryKeeper* recovery = ws.recovery()) recovery->FileSaved(slot, SavedFileBytes(text));
  }
  editor->SetFocus();
  return saved;
}

void SaveActive(Workspace& ws, bool ignoreCase) {
  const int slot = ws.ActiveSlot();
  if (!ws.EditorInSlot(slot)) return;
  const std::string caption = ws.Caption(slot);
  // The caption doubles as the path. "Untitled:2" has the head "Untitled" and so asks for a name,
  // while "/a/b.htm" is saved straight back to that file. A page template is captioned "Untitled:"
  // as well, so saving does not overwrite it. A caption shorter than 8 characters is simply taken
  // whole.
  const std::string head = caption.substr(0, 8);
  const bool untitled = ignoreCase ? EqualsNoCase(head, "Untitled") : head == "Untitled";
  const std::string name = untitled ? SaveDocumentAs(ws.services().prompts, ws.state().SaveDirectory) : caption;
  // An empty name means the dialog was cancelled.
  if (!name.empty()) SaveActiveTo(ws, name);
}

void SaveActiveAs(Workspace& ws) {
  if (!ws.ActiveEditor()) return;
  const std::string name = SaveDocumentAs(ws.services().prompts, ws.state().SaveDirectory);
  // Only a file that was written joins the recent list.
  if (!name.empty() && SaveActiveTo(ws, name)) AddRecentFile(ws, name);
}

void AddRecentFile(Workspace& ws, const std::string& path) {
  // No menu object is kept between calls, so one is rebuilt from the captions in the state. The
  // callback reads the store again and puts the new captions back there.
  qm::AddRecentFile(ws.services().settings, RecentFileMenu::Showing(ws.state().RecentFileCaptions), path,
                    [&ws] { RefreshRecentFileMenus(ws); });
}

void RefreshRecentFileMenus(Workspace& ws) {
  RecentFileMenu menu;
  menu.Refresh(ws.services().settings);
  // Stored as well as shown, because OpenRecentFile looks up an entry number in this list and must
  // find what the menu displays.
  ws.state().RecentFileCaptions = menu.Shown();
  const auto& shown = ws.state().RecentFileCaptions;
  ws.ShowRecentFiles(std::vector<std::string>(shown.begin(), shown.end()));
}

void OpenRecentFile(Workspace& ws, int entry) {
  const auto& shown = ws.state().RecentFileCaptions;
  // Entries count from 1 and the list from 0, so entry 1 is shown[0]. Zero, or a number past the
  // last entry, is ignored.
  if (entry < 1 || entry > static_cast<int>(shown.size())) return;
  // A copy: refreshing the menus replaces the captions.
  const std::string path = shown[static_cast<size_t>(entry - 1)];
  // An empty caption is an entry with no file in it.
  if (path.empty()) return;
  LoadDocumentFile(ws, path);
  RefreshRecentFileMenus(ws);
}

void ImportUnixFile(Workspace& ws) {
  const auto chosen =
      ws.services().prompts.OpenFile(UnixImportDialog(ExistingFolder(ws.state().preferences.WorkingDirectory)));
  if (!chosen || chosen->empty()) {
    OpenCancelled(ws);
    return;
  }
  LoadUnixFile(ws, *chosen);
  AddRecentFile(ws, *chosen);
}

int LoadUnixFile(Workspace& ws, const std::string& path) {
  Prompts& prompts = ws.services().prompts;
  // The limit applies to the file as stored, before its line ends are converted: 16,777,215 bytes
  // are read and 16,777,216 are refused.
  const FileRead read = ReadBoundedFile(path, kLargestFileRead);
  // Handled apart from the other failures, because "Can't open file" would not tell the user that
  // size is the reason.
  if (read.status == FileReadStatus::TooLarge) {
    prompts.Message(TooLargeToImportMessage(path));
    return 0;
  }
  if (read.status != FileReadStatus::Ok) {
    prompts.Message(std::string(kCannotOpenMessage) + path);
    return 0;
  }
  BusyPointer busy(prompts);
  // The caption follows the same rule as an ordinary open, so an imported template is untitled
  // too. No colouring is done here.
  const int slot = PlaceInNewWindow(ws, path, ImportUnixText(read.bytes));
  ws.state().DocumentStates[slot].Dirty = false;
  if (RecoveryKeeper* recovery = ws.recovery()) recovery->FileLoaded(slot, read.bytes);
  return slot;
}

// The document keeps its caption and its Dirty flag, and the recovery keeper is not told, because
// what is written is a converted copy and not a save of the document.
void ExportUnixFile(Workspace& ws) {
  EditSurface* editor = ws.ActiveEditor();
  if (!editor) return;
  Prompts& prompts = ws.services().prompts;
  const auto chosen = prompts.SaveFile(UnixExportDialog());
  if (chosen && !chosen->empty()) {
    std::error_code error;
    {
      // Scoped so that the BusyPointer is gone before the error message is shown.
      BusyPointer busy(prompts);
      error = WriteFileAtomically(*chosen, ExportUnixText(editor->Text()));
    }
    if (error)
      prompts.Message(kUnixExportErrorMessage, kUnixExportErrorTitle, MessageButtons::Ok, MessageIcon::Exclamation);
  }
  editor->SetFocus();
}

// Each handler is given its workspace when it runs and captures none, so the registration does not
// depend on the lifetime of one.
void RegisterFileCommands(CommandHandlers& h) {
  h.Register("file.open", [](Workspace& ws, const CommandRow&) { OpenDocumentDialog(ws); });
  h.Register("file.insert", [](Workspace& ws, const CommandRow&) { InsertFile(ws); });
  // The match is exact here: "Untitled:1" asks for a name, while a caption starting "UNTITLED" is
  // taken as a path.
  h.Register("file.save", [](Workspace& ws, const CommandRow&) { SaveActive(ws, /*ignoreCase=*/false); });
  h.Register("file.saveAs", [](Workspace& ws, const CommandRow&) { SaveActiveAs(ws); });
  h.Register("file.close", [](Workspace& ws, const CommandRow&) { ws.CloseDocument(ws.ActiveSlot()); });
  h.Register("file.openUnix", [](Workspace& ws, const CommandRow&) { ImportUnixFile(ws); });
  h.Register("file.saveUnix", [](Workspace& ws, const CommandRow&) { ExportUnixFile(ws); });
  // The one handler that uses its row: the number there is the entry's position in the recent
  // list, counted from 1.
  h.Register("file.recent", [](Workspace& ws, const CommandRow& row) { OpenRecentFile(ws, row.number); });
  h.Register("file.exit", [](Workspace& ws, const CommandRow&) { ws.Quit(); });
}

}  // namespace qm
