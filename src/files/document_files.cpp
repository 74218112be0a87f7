/*
 * Carries out the file commands for the Qt windows: a chosen file is read, placed in a new window
 * and entered in the recent-file list, or the active editor's text is written out. Both loaders go
 * through PlaceInNewWindow and clear the Dirty flag once the text is in. mainRecent_ holds the
 * recent entries, and RefreshRecentFileMenus copies them from there into the main window's menu
 * and those of the open documents.
 */
#include "files/document_files.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include "base/atomic_write.h"
#include "files/document_file.h"
#include "files/document_io.h"
#include "files/unix_line_ends.h"
#include "base/settings_store.h"
#include "shell/document_window.h"
#include "shell/main_window.h"
#include "base/prompts.h"
#include "qt/qt_text.h"
#include "qt/scintilla_edit_surface.h"
#include "tags/menu_level_actions.h"
#include "tools/colorizer.h"

namespace qm {
namespace {

// Captions alternate with their patterns. The template entry comes last, so the others keep the
// positions they have in kDocumentFilter.
constexpr const char* kOpenFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html|"
    "Quillmark Template (*.qmt)|*.qmt";

}  // namespace

void DocumentFiles::OpenCancelled() {
  if (DocumentWindow* doc = main_.ActiveDocument()) {
    doc->editor().SetFocus();
    ApplyMenuLevel(doc, main_.state().preferences);
  }
}

// The Dirty flag is left to the caller, because a loader may still touch the editor after this
// returns, as the colouring in LoadDocumentFile does.
DocumentWindow* DocumentFiles::PlaceInNewWindow(const std::string& path, const std::string& text) {
  AppState& state = main_.state();
  if (!state.DocumentStates.AnyDocumentOpen()) state.toolbar.EnableToolbarButtons();
  const int slot = state.DocumentStates.FindFreeDocumentSlot();
  DocumentWindow* doc = main_.CreateDocumentWindow(slot, LoadedDocumentCaption(path, slot));
  EditSurface& editor = doc->editor();
  main_.ApplyNewDocumentFont(editor);
  editor.SetText(text);
  // Done after SetText, so that Undo cannot take the loaded text out again.
  editor.EmptyUndoBuffer();
  return doc;
}

void DocumentFiles::OpenDocumentDialog() {
  AppState& state = main_.state();
  FileDialogRequest request;
  request.title = "Open";
  request.filter = kOpenFilter;
  request.filterIndex = 3;
  request.startFolder = main_.ExistingFolder(state.preferences.WorkingDirectory);
  const auto chosen = main_.services().prompts.OpenFile(request);
  if (!chosen || chosen->empty()) {
    OpenCancelled();
    return;
  }
  LoadDocumentFile(*chosen);
  AddRecentFile(*chosen);
  // Both the open dialog and the UNIX import start from this folder next time.
  state.preferences.WorkingDirectory = FolderOf(*chosen);
}

DocumentWindow* DocumentFiles::LoadDocumentFile(const std::string& path) {
  AppState& state = main_.state();
  Prompts& prompts = main_.services().prompts;
  // The file is read before a window is made, so a failure leaves no empty window and uses no
  // slot.
  const FileRead read = ReadDocumentFile(path);
  if (read.status != FileReadStatus::Ok) {
    prompts.Message(LoadFailureMessage(read.status, path));
    return nullptr;
  }
  BusyPointer busy(prompts);
  DocumentWindow* doc = PlaceInNewWindow(path, read.bytes);
  EditSurface& editor = doc->editor();
  const std::string& colorTags = state.preferences.ColorTags;
  // An empty setting counts as "on"; any other value leaves the text uncoloured.
  if (colorTags == "on" || colorTags.empty()) main_.ColorizeDocument(editor);
  // Cleared only after the text is set and coloured, since a change reported during those steps
  // would otherwise leave a freshly opened file marked as changed.
  state.DocumentStates[doc->SlotIndex()].Dirty = false;
  editor.SetSelStart(0);
  return doc;
}

void DocumentFiles::InsertFile() {
  DocumentWindow* doc = main_.ActiveDocument();
  if (!doc) return;
  EditSurface& editor = doc->editor();
  Prompts& prompts = main_.services().prompts;
  FileDialogRequest request;
  request.title = "Insert File...";
  request.filter = kDocumentFilter;
  request.filterIndex = 3;
  request.fileName = lastInsertedFile_;
  const auto chosen = prompts.OpenFile(request);
  if (!chosen || chosen->empty()) {
    editor.SetFocus();
    return;
  }
  // Remembered before the read, so the dialog offers this name again even when reading it fails.
  lastInsertedFile_ = *chosen;
  const FileRead read = ReadWholeFile(*chosen);
  if (read.status == FileReadStatus::Ok) {
    editor.SetSelText(read.bytes);
  } else if (read.status == FileReadStatus::ReadError) {
    prompts.Message("Error encountered while trying to open file.  File could be too large or not a text file.",
                    "Open Error", MessageButtons::Ok, MessageIcon::Exclamation);
  }
  editor.SetFocus();
}

void DocumentFiles::SaveActiveAs() {
  if (!main_.ActiveDocument()) return;
  // SaveDirectory moves to the chosen folder here already, whether or not the write below
  // succeeds.
  const std::string name = SaveDocumentAs(main_.services().prompts, main_.state().SaveDirectory);
  // Only a file that was written joins the recent list.
  if (!name.empty() && main_.SaveActiveTo(name)) AddRecentFile(name);
}

void DocumentFiles::AddRecentFile(const std::string& path) {
  // The qm:: prefix is needed to reach the free function, as the plain name would find this member
  // instead.
  qm::AddRecentFile(main_.services().settings, mainRecent_, path, [this] { RefreshRecentFileMenus(); });
}

void DocumentFiles::ShowRecentIn(QObject* owner) {
  bool anyShown = false;
  for (int i = 1; i <= kRecentFileCount; ++i) {
    if (!mainRecent_.Visible(i)) continue;
    anyShown = true;
    if (auto* a = owner->findChild<QAction*>(QString("mnuRecentFile(%1)").arg(i))) {
      // The caption is the path; "&" would mark an access key, so it is doubled.
      const QByteArray path = QByteArray::fromStdString(mainRecent_.Caption(i));
      // The raw path is kept as the item's data because its text cannot serve as one: "/a/R&D.htm"
      // is shown as "/a/R&&D.htm", and decoding may alter bytes as well.
      a->setData(path);
      a->setText(QFile::decodeName(path).replace('&', "&&"));
      a->setVisible(true);
    }
  }
  if (anyShown)
    if (auto* sep = owner->findChild<QAction*>("mnuRecentFile(0)")) sep->setVisible(true);
}

void DocumentFiles::RefreshRecentFileMenus() {
  // Must come first, because ShowRecentIn copies whatever mainRecent_ holds.
  mainRecent_.Refresh(main_.services().settings);
  ShowRecentIn(&main_);
  AppState& state = main_.state();
  // Slots count from 1, and UpperBound is itself a slot to visit.
  for (int slot = 1; slot <= state.DocumentStates.UpperBound(); ++slot)
    if (!state.DocumentStates[slot].Deleted)
      if (DocumentWindow* doc = main_.DocumentInSlot(slot)) ShowRecentIn(doc);
}

void DocumentFiles::ConnectRecentFileItems(QObject* owner) {
  for (int i = 1; i <= kRecentFileCount; ++i) {
    auto* a = owner->findChild<QAction*>(QString("mnuRecentFile(%1)").arg(i));
    if (!a) continue;
    // The path is taken from the item when it is clicked, so the wiring stays right when the list
    // changes. The item is also the context object, which ends the connection with it, but the
    // captured this must live as long as the items do.
    QObject::connect(a, &QAction::triggered, a, [this, a] {
      // The entry's caption is the path, unchanged.
      LoadDocumentFile(a->data().toByteArray().toStdString());
      RefreshRecentFileMenus();
    });
  }
}

void DocumentFiles::ImportUnixFile() {
  AppState& state = main_.state();
  const auto chosen = main_.services().prompts.OpenFile(
      UnixImportDialog(main_.ExistingFolder(state.preferences.WorkingDirectory)));
  if (!chosen || chosen->empty()) {
    OpenCancelled();
    return;
  }
  // Unlike OpenDocumentDialog, the import leaves WorkingDirectory as it was.
  LoadUnixFile(*chosen);
  AddRecentFile(*chosen);
}

DocumentWindow* DocumentFiles::LoadUnixFile(const std::string& path) {
  AppState& state = main_.state();
  Prompts& prompts = main_.services().prompts;
  const FileRead read = ReadWholeFile(path);
  if (read.status != FileReadStatus::Ok) {
    prompts.Message(std::string(kCannotOpenMessage) + path);
    return nullptr;
  }
  BusyPointer busy(prompts);
  DocumentWindow* doc = PlaceInNewWindow(path, ImportUnixText(read.bytes));
  // Converting the line ends on the way in does not count as a change by the user.
  state.DocumentStates[doc->SlotIndex()].Dirty = false;
  return doc;
}

// Writes a converted copy only: the caption and the Dirty flag stay as they are, so a changed
// document still asks to be saved when it closes.
void DocumentFiles::ExportUnixFile() {
  DocumentWindow* doc = main_.ActiveDocument();
  if (!doc) return;
  EditSurface& editor = doc->editor();
  Prompts& prompts = main_.services().prompts;
  const auto chosen = prompts.SaveFile(UnixExportDialog());
  if (chosen && !chosen->empty()) {
    std::error_code error;
    {
      // The inner block ends the BusyPointer before an error message can appear.
      BusyPointer busy(prompts);
      error = WriteFileAtomically(*chosen, ExportUnixText(editor.Text()));
    }
    if (error)
      prompts.Message(kUnixExportErrorMessage, kUnixExportErrorTitle, MessageButtons::Ok, MessageIcon::Exclamation);
  }
  editor.SetFocus();
}

}  // namespace qm
