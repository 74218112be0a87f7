#include "makers/maker_dialogs.h"

#include "makers/floating_frame_dialog.h"
#include "makers/form_dialog.h"
#include "makers/frame_dialogs.h"
#include "makers/table_dialogs.h"
#include "makers/web_wizard_dialog.h"

namespace qm {

void RegisterMakerDialogs(QtPrompts& prompts, Workspace& workspace) {
  RegisterFloatingFrameDialogs(prompts, workspace);
  RegisterFormDialogs(prompts, workspace);
  RegisterTableDialogs(prompts, workspace);
  RegisterFrameDialogs(prompts, workspace);
  RegisterWebWizardDialogs(prompts, workspace);
}

}  // namespace qm
