#pragma once

namespace qm {

class CommandHandlers;

// The Edit menu: Undo (the control's own, else the program's snapshot), Cut,
// Copy, Paste, Delete and Select All on the active document.
void RegisterEditCommands(CommandHandlers& handlers);

}  // namespace qm
