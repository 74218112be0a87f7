#include "builders/builder_dialogs.h"

#include "builders/image_dialogs.h"
#include "builders/link_dialogs.h"
#include "builders/list_dialogs.h"
#include "builders/media_dialogs.h"

namespace qm {

void RegisterBuilderDialogs(QtPrompts& prompts, Workspace& workspace) {
  RegisterLinkDialogs(prompts, workspace);
  RegisterListDialogs(prompts, workspace);
  RegisterMediaDialogs(prompts, workspace);
  RegisterImageDialogs(prompts, workspace);
}

}  // namespace qm
