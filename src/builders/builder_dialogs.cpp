/*
 * Runs the shared RegisterBuilders list against a dialog registry, so a builder added to that list
 * needs no extra line here.
 */
#include "builders/builder_dialogs.h"

#include "builders/builder_registrations.h"
#include "builders/image_dialogs.h"
#include "builders/link_dialogs.h"
#include "builders/list_dialogs.h"
#include "builders/media_dialogs.h"
#include "builders/page_properties_dialogs.h"
#include "qt/dialog_registry.h"

namespace qm {

void RegisterBuilderDialogs(QtPrompts& prompts, Workspace& workspace) {
  DialogRegistry dialogs(prompts, workspace);
  RegisterBuilders(dialogs);
}

}  // namespace qm
