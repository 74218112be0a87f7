/*
 * Ties command names to the multimedia and character dialogs. Seven names are paired with a model
 * type through RegisterBuilder, while FormatChar has a handler of its own, which hands the
 * accepted model to ApplyCharacterFormat.
 */
#include "builders/media_commands.h"

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/workspace.h"
#include "builders/builder_command.h"
#include "builders/applet_builder.h"
#include "builders/applet_param.h"
#include "builders/background_sound.h"
#include "builders/char_format.h"
#include "builders/embedded_object.h"
#include "builders/marquee_builder.h"
#include "builders/rule_builder.h"
#include "builders/special_chars.h"

namespace qm {

void RegisterMediaCommands(CommandHandlers& handlers) {
  RegisterBuilder<BackgroundSoundModel>(handlers, "BGSound");
  RegisterBuilder<MarqueeModel>(handlers, "Marquee");
  RegisterBuilder<EmbeddedObjectModel>(handlers, "EMBEDITEM");
  RegisterBuilder<AppletModel>(handlers, "Applet");
  RegisterBuilder<AppletParamModel>(handlers, "Parametr");
  RegisterBuilder<RuleModel>(handlers, "HRForm");
  RegisterBuilder<SpecialCharsModel>(handlers, "Vowels");
  handlers.Register("FormatChar", [](Workspace& ws, const CommandRow&) {
    if (!ws.ActiveEditor()) return;
    CharFormatModel model;
    // The model lives for this one call, and the document is changed only when RunModal returns
    // true.
    if (ws.services().prompts.RunModal("FormatChar", model)) ApplyCharacterFormat(ws, model);
  });
}

}  // namespace qm
