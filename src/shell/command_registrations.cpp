/*
 * Fills one handler table by passing it to each subsystem in turn. Builders and makers go through
 * a CommandRegistry constructed on the same table, the others take the table directly.
 */
#include "shell/command_registrations.h"

#include "base/command_table.h"
#include "builders/builder_registrations.h"
#include "external/external_programs.h"
#include "files/file_commands.h"
#include "makers/maker_registrations.h"
#include "search/global_replace.h"
#include "search/search_commands.h"
#include "search/source_tool_commands.h"
#include "shell/edit_commands.h"
#include "shell/new_page.h"
#include "shell/toolbar_commands.h"
#include "tags/tag_catalogue.h"
#include "tools/colorize_command.h"

namespace qm {

void RegisterCommands(CommandHandlers& handlers) {
  RegisterFileCommands(handlers);
  RegisterTagCommands(handlers);
  RegisterColorizeCommands(handlers);
  RegisterEditCommands(handlers);
  // This object is local, so the two calls that take it must not keep a reference to it after this
  // function returns.
  CommandRegistry builders(handlers);
  RegisterBuilders(builders);
  RegisterMakers(builders);
  RegisterSearchCommands(handlers);
  RegisterGlobalReplaceCommands(handlers);
  RegisterExternalCommands(handlers);
  RegisterSourceToolCommands(handlers);
  RegisterNewPageCommands(handlers);
  RegisterToolbarCommands(handlers);
}

}  // namespace qm
