#pragma once

namespace qm {

class QtPrompts;
class Workspace;

// Every builder's dialog, registered with the prompts under its form name.
void RegisterBuilderDialogs(QtPrompts& prompts, Workspace& workspace);

}  // namespace qm
