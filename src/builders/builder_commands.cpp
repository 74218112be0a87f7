#include "builders/builder_commands.h"

#include "builders/image_commands.h"
#include "builders/link_commands.h"
#include "builders/list_commands.h"
#include "builders/media_commands.h"

namespace qm {

void RegisterBuilderCommands(CommandHandlers& handlers) {
  RegisterLinkCommands(handlers);
  RegisterListCommands(handlers);
  RegisterMediaCommands(handlers);
  RegisterImageCommands(handlers);
}

}  // namespace qm
