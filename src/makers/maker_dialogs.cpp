/*
 * Hands every structure maker's dialog to the prompts: a DialogRegistry that lives for this one
 * call is passed through the shared RegisterMakers list.
 */
#include "makers/maker_dialogs.h"

#include "makers/floating_frame_dialog.h"
#include "makers/form_dialog.h"
#include "makers/frame_dialogs.h"
#include "makers/maker_registrations.h"
#include "makers/table_dialogs.h"
#include "makers/web_wizard_dialog.h"
#include "qt/dialog_registry.h"

namespace qm {

void RegisterMakerDialogs(QtPrompts& prompts, Workspace& workspace) {
  DialogRegistry dialogs(prompts, workspace);
  RegisterMakers(dialogs);
}

}  // namespace qm
