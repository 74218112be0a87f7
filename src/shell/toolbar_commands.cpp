/*
 * Connects the toolbar's own New, Open and Save to the shared page and file functions, adding the
 * toolbox and focus handling that these buttons need.
 */
#include "shell/toolbar_commands.h"

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/edit_surface.h"
#include "base/workspace.h"
#include "files/file_commands.h"
#include "shell/new_page.h"

namespace qm {

void NewPageFromToolbar(Workspace& ws) {
  if (const int active = ws.ActiveSlot()) {
    ws.SetToolboxChecked(active, false);
    // With no active document, ToolboxShown keeps its value.
    ws.state().ToolboxShown = 0;
  }
  NewPageFromMainMenu(ws);
  if (EditSurface* editor = ws.ActiveEditor()) editor->SetFocus();
}

void RegisterToolbarCommands(CommandHandlers& handlers) {
  handlers.Register("toolbar.new", [](Workspace& ws, const CommandRow&) { NewPageFromToolbar(ws); });
  handlers.Register("toolbar.open", [](Workspace& ws, const CommandRow&) {
    OpenDocumentDialog(ws);
    // Looked up after the dialog, since opening a file may change which editor is active.
    if (EditSurface* editor = ws.ActiveEditor()) editor->SetFocus();
  });
  handlers.Register("toolbar.save", [](Workspace& ws, const CommandRow&) { SaveActive(ws, /*ignoreCase=*/true); });
}

}  // namespace qm
