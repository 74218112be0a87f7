#pragma once

namespace qm {

class CommandHandlers;

// Anchor (Anchor1), Insert HyperText (LINKTEXT) and MailTo (MailToForm):
// each opens its dialog through the prompts, over a fresh model, when a
// document is open.
void RegisterLinkCommands(CommandHandlers& handlers);

}  // namespace qm
