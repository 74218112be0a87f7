/*
 * Connects the tag colouring to the workspace, for a given editor or for the active one through
 * the "options.colorize" command.
 */
#include "tools/colorize_command.h"

#include <string>

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/workspace.h"
#include "tools/colorizer.h"

namespace qm {

void ColorizeDocument(Workspace& ws, EditSurface& editor) {
  // The preferences are read on each call, so a changed setting counts from the next colouring.
  ColorizeTags(editor, ws.services().prompts, ColorSwitches::From(ws.state().preferences),
               [&ws](std::string_view text) { ws.ShowMessage(std::string(text)); });
}

void RefreshTagColors(Workspace& ws) {
  // Does nothing when no editor is active.
  if (EditSurface* editor = ws.ActiveEditor()) ColorizeDocument(ws, *editor);
}

void RegisterColorizeCommands(CommandHandlers& handlers) {
  handlers.Register("options.colorize", [](Workspace& ws, const CommandRow&) { RefreshTagColors(ws); });
}

}  // namespace qm
