#pragma once

namespace qm {

class QtPrompts;
class Workspace;

// Every builder's dialog of RegisterBuilders, registered with the prompts
// under its id.
void RegisterBuilderDialogs(QtPrompts& prompts, Workspace& workspace);

}  // namespace qm
