/*
 * Ties the three link models to their command names, which are also the names their dialogs pass
 * to BuilderDialog.
 */
#include "builders/link_commands.h"

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/workspace.h"
#include "builders/builder_command.h"
#include "builders/link_builders.h"

namespace qm {

void RegisterLinkCommands(CommandHandlers& handlers) {
  RegisterBuilder<AnchorModel>(handlers, "Anchor1");
  RegisterBuilder<HyperlinkModel>(handlers, "LINKTEXT");
  RegisterBuilder<MailLinkModel>(handlers, "MailToForm");
}

}  // namespace qm
