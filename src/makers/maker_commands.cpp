#include "makers/maker_commands.h"

#include "makers/floating_frame_commands.h"
#include "makers/form_commands.h"
#include "makers/table_commands.h"
#include "makers/web_wizard_commands.h"

namespace qm {

void RegisterMakerCommands(CommandHandlers& handlers) {
  RegisterFloatingFrameCommands(handlers);
  RegisterFormCommands(handlers);
  RegisterTableCommands(handlers);
  RegisterWebWizardCommands(handlers);
}

}  // namespace qm
