#include "builders/link_commands.h"

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/workspace.h"
#include "builders/link_builders.h"

namespace qm {
namespace {

template <typename Model>
void RegisterBuilder(CommandHandlers& handlers, std::string_view form) {
  handlers.Register(form, [form](Workspace& ws, const CommandRow&) {
    if (!ws.ActiveEditor()) return;
    Model model;
    ws.services().prompts.RunModal(form, model);
  });
}

}  // namespace

void RegisterLinkCommands(CommandHandlers& handlers) {
  RegisterBuilder<AnchorModel>(handlers, "Anchor1");
  RegisterBuilder<HyperlinkModel>(handlers, "LINKTEXT");
  RegisterBuilder<MailLinkModel>(handlers, "MailToForm");
}

}  // namespace qm
