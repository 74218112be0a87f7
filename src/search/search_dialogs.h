#pragma once

namespace qm {

class QtPrompts;
class Workspace;

// The Find and Replace windows, shown through the prompts.
void RegisterSearchDialogs(QtPrompts& prompts, Workspace& workspace);

}  // namespace qm
