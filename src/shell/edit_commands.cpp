/*
 * Registers the handlers behind the edit commands, each wrapped so that it looks up the active
 * document's editor when the command runs and does nothing when there is none. Text travels
 * between the editor's selection and the workspace's clipboard, and undo also draws on the
 * snapshot held in the application state.
 */
#include "shell/edit_commands.h"

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/edit_surface.h"
#include "base/undo_snapshot.h"
#include "base/workspace.h"

namespace qm {
namespace {

// Registers a command that acts on the active document's edit control.
template <typename Edit>
void OnEditor(CommandHandlers& handlers, std::string_view command, Edit edit) {
  handlers.Register(command, [edit](Workspace& ws, const CommandRow&) {
    if (EditSurface* editor = ws.ActiveEditor()) edit(ws, *editor);
  });
}

}  // namespace

void RegisterEditCommands(CommandHandlers& h) {
  OnEditor(h, "edit.undo", [](Workspace& ws, EditSurface& ed) { UndoWithSnapshot(ed, ws.state().snapshot); });
  OnEditor(h, "edit.cut", [](Workspace& ws, EditSurface& ed) {
    // Read before the selection is replaced with nothing, or the clipboard would receive an empty
    // text.
    ws.SetClipboardText(ed.SelText());
    ed.SetSelText("");
    ed.SetFocus();
  });
  OnEditor(h, "edit.copy", [](Workspace& ws, EditSurface& ed) {
    ws.SetClipboardText(ed.SelText());
    ed.SetFocus();
  });
  OnEditor(h, "edit.paste", [](Workspace& ws, EditSurface& ed) {
    ed.SetSelText(ws.ClipboardText());
    ed.SetFocus();
  });
  OnEditor(h, "edit.delete", [](Workspace&, EditSurface& ed) {
    ed.SetSelText("");
    ed.SetFocus();
  });
  OnEditor(h, "edit.selectAll", [](Workspace&, EditSurface& ed) {
    ed.SetFocus();
    ed.SetSelStart(0);
    ed.SetSelLength(ed.Length());
  });
}

}  // namespace qm
