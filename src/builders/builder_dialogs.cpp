#include "builders/builder_dialogs.h"

#include "builders/link_dialogs.h"
#include "builders/list_dialogs.h"

namespace qm {

void RegisterBuilderDialogs(QtPrompts& prompts, Workspace& workspace) {
  RegisterLinkDialogs(prompts, workspace);
  RegisterListDialogs(prompts, workspace);
}

}  // namespace qm
