#pragma once

namespace qm {

class CommandHandlers;

// Floating Frame ("Float"), opened over a fresh model when a document is open.
void RegisterFloatingFrameCommands(CommandHandlers& handlers);

}  // namespace qm
