#pragma once

namespace qm {

class CommandHandlers;

// Every structure maker's commands, each under its dialog's form name.
void RegisterMakerCommands(CommandHandlers& handlers);

}  // namespace qm
