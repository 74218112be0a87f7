/*
 * Keeps handlers by command id; Run looks up a row's command through Find and calls the result.
 */
#include "base/command_table.h"

namespace qm {

void CommandHandlers::Register(std::string_view command, CommandHandler handler) {
  // Registering an id again replaces its handler.
  handlers_[std::string(command)] = std::move(handler);
}

const CommandHandler* CommandHandlers::Find(std::string_view command) const {
  if (command.empty()) return nullptr;
  const auto it = handlers_.find(command);
  return it == handlers_.end() ? nullptr : &it->second;
}

bool CommandHandlers::Run(Workspace& workspace, const CommandRow& row) const {
  const CommandHandler* handler = Find(row.command);
  // A registered std::function may itself be empty, and calling it would throw.
  if (!handler || !*handler) return false;
  (*handler)(workspace, row);
  return true;
}

}  // namespace qm
