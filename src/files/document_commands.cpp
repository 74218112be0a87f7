/*
 * Creates document windows, reacts to edits and handles closing, with each document known by its
 * slot number in the shared AppState. An edit sets the slot's Dirty flag, ConfirmCloseDocument
 * consults that flag before a window may go, and DocumentClosed then marks the slot Deleted. The
 * recovery keeper is optional, so it hears of edits and closings only where one exists.
 */
#include "files/document_commands.h"

#include "base/app_state.h"
#include "base/edit_surface.h"
#include "base/prompts.h"
#include "base/workspace.h"
#include "files/document_io.h"
#include "files/file_commands.h"
#include "files/recovery_keeper.h"
#include "tags/menu_levels.h"

namespace qm {

int NewDocument(Workspace& ws) {
  AppState& state = ws.state();
  // Asked before the window is created, as afterwards the answer would no longer tell whether this
  // is the first one.
  if (!state.DocumentStates.AnyDocumentOpen()) ws.EnableToolbarButtons();
  const int slot = state.DocumentStates.FindFreeDocumentSlot();
  state.NewDocumentSlot = slot;
  EditSurface& editor = ws.CreateDocumentWindow(slot, "Untitled:" + std::to_string(slot));
  ApplyNewDocumentFont(state.preferences, editor);
  if (MenuVisibility* menus = ws.MenusOf(slot)) ApplyMenuLevel(*menus, state.preferences);
  return slot;
}

void ApplyNewDocumentFont(const Preferences& prefs, EditSurface& editor) {
  editor.SetSelFontSize(prefs.FontSize);
  editor.SetSelFontName(prefs.FontName);
  editor.SetSelBold(false);
}

void DocumentTextChanged(Workspace& ws, int slot) {
  AppState& state = ws.state();
  if (state.DocumentStates.Valid(slot)) state.DocumentStates[slot].Dirty = true;
  if (RecoveryKeeper* recovery = ws.recovery()) recovery->Changed(slot);
  const EditSurface* editor = ws.EditorInSlot(slot);
  const long length = editor ? editor->Length() : 0;
  ws.ShowSize(length);
  // At 31,990 bytes the time is still shown; at 31,991 the warning takes its place.
  if (length > kSizeWarningLength) {
    ws.services().prompts.Message(kSizeWarning);
    return;
  }
  ws.ShowTime();
}

bool ConfirmCloseDocument(Workspace& ws, int slot) {
  AppState& state = ws.state();
  // An invalid slot or an unchanged document has nothing to lose, so no question is asked.
  if (!state.DocumentStates.Valid(slot) || !state.DocumentStates[slot].Dirty) return true;
  Prompts& prompts = ws.services().prompts;
  const std::string text = "The text in [" + ws.Caption(slot) + "] has changed.\r\nDo you want to save the changes?";
  // The main window's caption; Qt shows a maximised document's caption beside it.
  switch (prompts.Message(text, kAppTitle, MessageButtons::YesNoCancel, MessageIcon::Exclamation)) {
    case MessageAnswer::Yes: {
      // SaveActiveTo writes whichever document is active, so the closing one must be made active
      // first.
      ws.ActivateDocument(slot);
      const std::string name = SaveDocumentAs(prompts, state.SaveDirectory);
      // Cancelling the name dialog cancels the closing too.
      if (name.empty()) return false;
      // A failed save keeps the window open: closing would lose the text.
      return SaveActiveTo(ws, name);
    }
    case MessageAnswer::No: return true;
    default: return false;
  }
}

void DocumentClosed(Workspace& ws, int slot) {
  AppState& state = ws.state();
  // Marked before AnyDocumentOpen is asked below, so that the closed document no longer counts as
  // open.
  if (state.DocumentStates.Valid(slot)) state.DocumentStates[slot].Deleted = true;
  if (RecoveryKeeper* recovery = ws.recovery()) recovery->Closed(slot);
  if (!state.DocumentStates.AnyDocumentOpen()) {
    state.ToolboxShown = 0;
    ws.DisableToolbarButtons();
  }
}

}  // namespace qm
