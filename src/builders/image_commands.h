#pragma once

namespace qm {

class CommandHandlers;

// Insert Inline Image ("LinkGraph") and UseMap ("UseMap"), each opened over
// a fresh model when a document is open.
void RegisterImageCommands(CommandHandlers& handlers);

}  // namespace qm
