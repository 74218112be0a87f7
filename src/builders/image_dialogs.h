#pragma once

namespace qm {

class QtPrompts;
class Workspace;

// Makes Insert Inline Image, Advanced Inline Image and UseMap available
// through the program's prompts ("LinkGraph", "Video", "UseMap"); they write
// into `workspace`'s active document.
void RegisterImageDialogs(QtPrompts& prompts, Workspace& workspace);

}  // namespace qm
