#include "builders/list_commands.h"

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/workspace.h"

namespace qm {

void RegisterListCommands(CommandHandlers& handlers) {
  for (ListKind kind : {ListKind::Bulleted, ListKind::Numbered, ListKind::Descriptive, ListKind::Directry,
                        ListKind::Interact}) {
    const std::string_view form = TextsFor(kind).form;
    handlers.Register(form, [kind, form](Workspace& ws, const CommandRow&) {
      if (!ws.ActiveEditor()) return;
      ListDialogModel model(kind);
      ws.services().prompts.RunModal(form, model);
    });
  }
}

}  // namespace qm
