#include "makers/maker_dialogs.h"

#include "makers/floating_frame_dialog.h"

namespace qm {

void RegisterMakerDialogs(QtPrompts& prompts, Workspace& workspace) {
  RegisterFloatingFrameDialogs(prompts, workspace);
}

}  // namespace qm
