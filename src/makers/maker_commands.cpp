#include "makers/maker_commands.h"

namespace qm {

void RegisterMakerCommands(CommandHandlers&) {}

}  // namespace qm
