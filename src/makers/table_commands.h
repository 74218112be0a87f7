#pragma once

namespace qm {

class CommandHandlers;

// Table Properties ("TableSizeForm") and, when it is continued, the Table
// Maker over the settings it gave; both need an open document.
void RegisterTableCommands(CommandHandlers& handlers);

}  // namespace qm
