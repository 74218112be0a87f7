#pragma once

namespace qm {

class QtPrompts;
class Workspace;

// Makes the Floating Frame dialog ("Float") available through the
// program's prompts; it writes into `workspace`'s active document.
void RegisterFloatingFrameDialogs(QtPrompts& prompts, Workspace& workspace);

}  // namespace qm
