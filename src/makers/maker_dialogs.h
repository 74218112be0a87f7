#pragma once

namespace qm {

class QtPrompts;
class Workspace;

// Every structure maker's dialog of RegisterMakers, registered with the
// prompts under its id.
void RegisterMakerDialogs(QtPrompts& prompts, Workspace& workspace);

}  // namespace qm
