#pragma once

#include <string>
#include <vector>

#include "base/record_store.h"

namespace qm {

struct AppState;
struct Services;
class EditSurface;
class MenuVisibility;
class RecoveryKeeper;

// What a command may ask of the program: the document windows by slot, the
// status panels, the help, the clipboard, the program-wide state, each
// subsystem's own record and the seams. The main window implements it; tests use a fake over
// MemoryEditSurface, so a command runs from menu to text without widgets.
// Slots are the 1-based indices of DocumentStates; 0 means "none".
class Workspace {
 public:
  virtual ~Workspace() = default;

  virtual AppState& state() = 0;
  virtual Services& services() = 0;

  // Document windows.
  virtual int ActiveSlot() = 0;
  // The edit control of an open document window, or nullptr.
  virtual EditSurface* EditorInSlot(int slot) = 0;
  // Makes a document window for a slot just taken, shown maximised and
  // active, with the keyboard in its edit control.
  virtual EditSurface& CreateDocumentWindow(int slot, const std::string& caption) = 0;
  virtual std::string Caption(int slot) = 0;
  virtual void SetCaption(int slot, const std::string& caption) = 0;
  virtual void ActivateDocument(int slot) = 0;
  // Asks the window to close (a changed document asks first).
  virtual void CloseDocument(int slot) = 0;
  // Asks every document window to close; false when one stayed open.
  virtual bool CloseAllDocuments() = 0;
  // The menu items of a document window, for its menu level.
  virtual MenuVisibility* MenusOf(int slot) = 0;
  // The ToolBox item's check mark in a document window.
  virtual void SetToolboxChecked(int slot, bool checked) = 0;
  // Ends the program the way closing the main window does.
  virtual void Quit() = 0;

  // The main window's toolbar buttons: every one on, or every one but New
  // and Open off (while no document is open).
  virtual void EnableToolbarButtons() = 0;
  virtual void DisableToolbarButtons() = 0;

  // The recent-file entries of every File menu: captions of entries 1..4,
  // empty for a hidden entry.
  virtual void ShowRecentFiles(const std::vector<std::string>& captions) = 0;

  // Status panels.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowSize(long length) = 0;
  virtual void ShowTime() = 0;

  virtual void ShowHelp(int topic) = 0;

  // The clipboard as bytes of the document's 8-bit text.
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  // The record of this instance's recovery copies; nullptr where none are
  // kept.
  virtual RecoveryKeeper* recovery() { return nullptr; }

  // The active document's edit control, or nullptr.
  EditSurface* ActiveEditor() { return EditorInSlot(ActiveSlot()); }

  // What one subsystem keeps between commands, by its record type
  // (ws.Record<SearchState>()); empty until first asked for.
  template <class R>
  R& Record() {
    return Records().Get<R>();
  }

 private:
  RecordStore& Records();
};

}  // namespace qm
