#pragma once

#include <string_view>

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/prompts.h"
#include "base/workspace.h"

namespace qm {

// Registers the command that opens a builder: with a document open, its
// dialog runs over a fresh model under the dialog's form name, which is also
// the command id of the builder's menu and toolbar rows.
template <typename Model>
void RegisterBuilder(CommandHandlers& handlers, std::string_view form) {
  handlers.Register(form, [form](Workspace& ws, const CommandRow&) {
    if (!ws.ActiveEditor()) return;
    Model model;
    ws.services().prompts.RunModal(form, model);
  });
}

}  // namespace qm
