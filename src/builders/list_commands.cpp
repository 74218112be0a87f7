/*
 * Builds handlers that run a list dialog modally and ignore its result, since the dialog itself
 * writes the list.
 */
#include "builders/list_commands.h"

#include "base/app_state.h"
#include "base/workspace.h"

namespace qm {

CommandHandler OpenListBuilder(ListKind kind) {
  return [kind](Workspace& ws, const CommandRow&) {
    if (!ws.ActiveEditor()) return;
    ListDialogModel model(kind);
    ws.services().prompts.RunModal(TextsFor(kind).form, model);
  };
}

}  // namespace qm
