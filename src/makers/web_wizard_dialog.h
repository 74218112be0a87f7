#pragma once

namespace qm {

class QtPrompts;
class Workspace;

// Makes the Web Wizard ("WebWiz") available through the program's prompts;
// its buttons write into `workspace`'s active document.
void RegisterWebWizardDialogs(QtPrompts& prompts, Workspace& workspace);

}  // namespace qm
