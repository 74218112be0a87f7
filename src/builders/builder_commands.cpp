/*
 * Opens three dialogs, each only while an editor is active. The character format is applied only
 * if RunModal returns true, whereas the image map's result is ignored because ImageMapBuilder
 * itself holds the workspace.
 */
#include "builders/builder_commands.h"

#include "base/app_state.h"
#include "base/workspace.h"
#include "builders/builder_ids.h"
#include "builders/char_format.h"
#include "builders/image_map_builder.h"
#include "builders/page_properties.h"

namespace qm {

void OpenCharFormat(Workspace& ws, const CommandRow&) {
  if (!ws.ActiveEditor()) return;
  CharFormatModel model;
  if (ws.services().prompts.RunModal(kCharFormatForm, model)) ApplyCharacterFormat(ws, model);
}

void OpenUseMap(Workspace& ws, const CommandRow&) {
  if (!ws.ActiveEditor()) return;
  ImageMapBuilder map(ws);
  ws.services().prompts.RunModal(kUseMapForm, map);
}

void OpenPagePropertiesCommand(Workspace& ws, const CommandRow&) {
  if (ws.ActiveEditor()) OpenPageProperties(ws);
}

}  // namespace qm
