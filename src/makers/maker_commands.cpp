#include "makers/maker_commands.h"

#include "makers/floating_frame_commands.h"
#include "makers/table_commands.h"

namespace qm {

void RegisterMakerCommands(CommandHandlers& handlers) {
  RegisterFloatingFrameCommands(handlers);
  RegisterTableCommands(handlers);
}

}  // namespace qm
