#pragma once

namespace qm {

class QtPrompts;
class Workspace;

// Web Page Properties and its META Tags dialog.
void RegisterPageDialogs(QtPrompts& prompts, Workspace& workspace);

}  // namespace qm
