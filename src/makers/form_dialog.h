#pragma once

namespace qm {

class QtPrompts;
class Workspace;

// Makes the Form Maker ("FormElement") and Form Elements ("FormStuff")
// dialogs available through the program's prompts, each over a FormMaker;
// they write into `workspace`'s active document at every insert button.
void RegisterFormDialogs(QtPrompts& prompts, Workspace& workspace);

}  // namespace qm
