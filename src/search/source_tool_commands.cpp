/*
 * Ties four tool commands to their handlers; three of them do nothing without an active document,
 * and the stripper passes the workspace straight on.
 */
#include "search/source_tool_commands.h"

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/workspace.h"
#include "search/convert_model.h"
#include "search/html_checker_command.h"
#include "search/html_stripper_command.h"
#include "search/tag_check_command.h"

namespace qm {

void RegisterSourceToolCommands(CommandHandlers& handlers) {
  handlers.Register("checker", [](Workspace& ws, const CommandRow&) {
    if (!ws.ActiveEditor()) return;
    CheckerModel model;
    // Nothing is read back from the model once the dialog ends.
    ws.services().prompts.RunModal(kCheckerDialog, model);
  });
  handlers.Register("checkTags", [](Workspace& ws, const CommandRow&) {
    if (!ws.ActiveEditor()) return;
    // Shown modeless, so the document can still be edited while the window is open.
    ws.services().prompts.ShowModeless(kCheckTagsWindow, CheckTagsModel{});
  });
  handlers.Register("stripper", [](Workspace& ws, const CommandRow&) { StripActiveDocument(ws); });
  handlers.Register(ConvertModel::kForm, [](Workspace& ws, const CommandRow&) {
    if (!ws.ActiveEditor()) return;
    ConvertModel model;
    ws.services().prompts.RunModal(ConvertModel::kForm, model);
  });
}

}  // namespace qm
