#pragma once

namespace qm {

class QtPrompts;
class Workspace;

// Every structure maker's dialog, registered with the prompts under its
// form name.
void RegisterMakerDialogs(QtPrompts& prompts, Workspace& workspace);

}  // namespace qm
