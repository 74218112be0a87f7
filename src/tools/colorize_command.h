#pragma once

namespace qm {

class CommandHandlers;
class EditSurface;
class Workspace;

// Colours a document's tags by the preferences, with the status texts.
void ColorizeDocument(Workspace& workspace, EditSurface& editor);
// "Refresh Tag &Colors" (F2): colours the active document.
void RefreshTagColors(Workspace& workspace);

void RegisterColorizeCommands(CommandHandlers& handlers);

}  // namespace qm
