#pragma once

#include <string_view>
#include <utility>

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/prompts.h"
#include "base/workspace.h"

namespace qm {

// The usual command of a builder: with a document open, its dialog runs
// over a fresh model.
template <typename Model>
CommandHandler OpenBuilder(std::string_view id) {
  return [id](Workspace& ws, const CommandRow&) {
    if (!ws.ActiveEditor()) return;
    Model model;
    ws.services().prompts.RunModal(id, model);
  };
}

// One builder: the command that opens it and the dialog it opens, both
// under `id` and typed on its model. The registry takes the half it keeps:
// CommandRegistry the command, the platform's DialogRegistry the dialog.
template <typename Model, typename Registry>
void RegisterBuilder(Registry& registry, std::string_view id, CommandHandler open) {
  registry.template Builder<Model>(id, std::move(open));
}

template <typename Model, typename Registry>
void RegisterBuilder(Registry& registry, std::string_view id) {
  RegisterBuilder<Model>(registry, id, OpenBuilder<Model>(id));
}

// A dialog that no command opens directly, only another builder's command
// or dialog.
template <typename Model, typename Registry>
void RegisterBuilderDialog(Registry& registry, std::string_view id) {
  registry.template Dialog<Model>(id);
}

// The registrations' commands, into the one map the command table runs.
class CommandRegistry {
 public:
  explicit CommandRegistry(CommandHandlers& handlers) : handlers_(handlers) {}

  template <typename Model>
  void Builder(std::string_view id, CommandHandler open) {
    handlers_.Register(id, std::move(open));
  }
  template <typename Model>
  void Dialog(std::string_view) {}

 private:
  CommandHandlers& handlers_;
};

}  // namespace qm
