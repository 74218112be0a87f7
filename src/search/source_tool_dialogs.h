#pragma once

namespace qm {

class QtPrompts;
class Workspace;

// The HTML checker ("Form1") and Convert to HTML ("Convert"), run modally
// through the program's prompts over `workspace`'s active document.
void RegisterSourceToolDialogs(QtPrompts& prompts, Workspace& workspace);

}  // namespace qm
