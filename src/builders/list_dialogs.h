#pragma once

namespace qm {

class QtPrompts;
class Workspace;

// Makes the five list dialogs available through the program's prompts
// under their form names ("Bulleted", "Numbered", "Descriptive",
// "Directry", "Interact"), each over a ListDialogModel; they write into
// `workspace`'s active document at every button press.
void RegisterListDialogs(QtPrompts& prompts, Workspace& workspace);

}  // namespace qm
