#pragma once

namespace qm {

class CommandHandlers;

// Every command of the command table that needs no window of its own: the
// subsystems' commands and every builder's and maker's. The main window adds
// its window, options and help commands; the tests' workspace runs on these.
void RegisterCommands(CommandHandlers& handlers);

}  // namespace qm
