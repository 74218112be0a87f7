#pragma once

namespace qm {

class CommandHandlers;

// Every builder's menu and toolbar commands: each builder registers the
// command that opens its dialog under the dialog's form name.
void RegisterBuilderCommands(CommandHandlers& handlers);

}  // namespace qm
