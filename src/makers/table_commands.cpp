/*
 * Runs two dialogs in turn for one command: the first fills the table settings, and the second is
 * built from them. Without an active editor, or when the first dialog is not accepted, the command
 * ends quietly.
 */
#include "makers/table_commands.h"

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/workspace.h"
#include "makers/table_maker.h"
#include "makers/table_properties.h"

namespace qm {

void RegisterTableCommands(CommandHandlers& handlers) {
  handlers.Register(std::string(kTablePropertiesForm), [](Workspace& ws, const CommandRow&) {
    if (!ws.ActiveEditor()) return;
    TableSizeModel size;
    // Table Properties closes before the Table Maker opens.
    if (!ws.services().prompts.RunModal(kTablePropertiesForm, size)) return;
    // Built only now, because the model takes its settings and grid size from the state when it is
    // constructed.
    TableMakerModel maker(ws.state().tableSettings);
    ws.services().prompts.RunModal(kTableMakerForm, maker);
  });
}

}  // namespace qm
