#pragma once

namespace qm {

class CommandHandlers;
class Workspace;

// The toolbar's New: puts the toolbox away when a document window is open,
// then makes the long page as the main window's New does, and hands the
// keyboard to the new page.
void NewPageFromToolbar(Workspace& workspace);

// The fixed rows' buttons that differ from their menu items: New, Open
// (the document gets the keyboard afterwards) and Save (the "Untitled" test
// ignores case). The other buttons share their menu items' commands.
void RegisterToolbarCommands(CommandHandlers& handlers);

}  // namespace qm
