/*
 * Ties two command names to modal dialogs. Each handler returns at once without an active editor;
 * otherwise it makes its model on the stack and hands it to RunModal under the same name.
 */
#include "builders/image_commands.h"

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/workspace.h"
#include "builders/image_map_builder.h"
#include "builders/inline_image.h"

namespace qm {

void RegisterImageCommands(CommandHandlers& handlers) {
  handlers.Register("LinkGraph", [](Workspace& ws, const CommandRow&) {
    if (!ws.ActiveEditor()) return;
    InlineImageModel model;
    ws.services().prompts.RunModal("LinkGraph", model);
  });
  handlers.Register("UseMap", [](Workspace& ws, const CommandRow&) {
    if (!ws.ActiveEditor()) return;
    ImageMapBuilder map(ws);
    ws.services().prompts.RunModal("UseMap", map);
  });
}

}  // namespace qm
