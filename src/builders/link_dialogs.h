#pragma once

namespace qm {

class QtPrompts;
class Workspace;

// Makes the Anchor, Insert HyperText and MailTo dialogs available through
// the program's prompts ("Anchor1", "LINKTEXT", "MailToForm"); they write
// into `workspace`'s active document.
void RegisterLinkDialogs(QtPrompts& prompts, Workspace& workspace);

}  // namespace qm
