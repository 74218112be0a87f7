#pragma once

namespace qm {

class Workspace;

// Opens the Web Wizard over the active document window: the toolbox is put
// away first and the document keeps the keyboard behind the wizard.
void OpenWebWizard(Workspace& workspace);

// The wizard asked for on the main-menu screen, at the end of start-up. Its
// first button replaces the whole text, so when start-up opened a file named
// on the command line the wizard works in a new untitled window instead.
void OpenWebWizardAtStartup(Workspace& workspace, bool documentOpenedFromCommandLine);

}  // namespace qm
