/*
 * Registers the Float command, which does nothing without an active editor and otherwise runs a
 * modal dialog over a model that lasts for that call.
 */
#include "makers/floating_frame_commands.h"

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/workspace.h"
#include "makers/floating_frame.h"

namespace qm {

void RegisterFloatingFrameCommands(CommandHandlers& handlers) {
  handlers.Register("Float", [](Workspace& ws, const CommandRow&) {
    if (!ws.ActiveEditor()) return;
    FloatingFrameModel model;
    ws.services().prompts.RunModal("Float", model);
  });
}

}  // namespace qm
