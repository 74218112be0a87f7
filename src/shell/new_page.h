#pragma once

#include <string>

namespace qm {

class CommandHandlers;
class Workspace;

// A caret put this far past the end of a new page lands on its end; the
// caret then goes back to the page's first empty line.
inline constexpr long kCaretPastEnd = 5000;

// The first window at start-up: the short page skeleton under `title`, the
// preferred font, colours when "ColorTags" is on, not dirty, the caret on the
// body's first empty line, and the start-up menu level.
void MakeStartupPage(Workspace& workspace, int slot, const std::string& title);

// The New commands open Page Properties for the new window first and build
// the page from its answers.
// The document menu's New: puts the toolbox away, then a new window with the
// short page, quickly coloured for exactly "on".
void NewPageFromDocumentMenu(Workspace& workspace);
// The main window's New: a new window with the long page, fully coloured.
void NewPageFromMainMenu(Workspace& workspace);

// Frame Maker: puts the toolbox away, then a new window with the frameset
// page under the last stored title, quickly coloured, the caret on the empty
// line after the comment, and the Frames chooser over it.
void NewFramesetPage(Workspace& workspace);

// Both File menus' New, Frame Maker, and Page Properties, which makes a new
// page's title and BODY attributes.
void RegisterNewPageCommands(CommandHandlers& handlers);

}  // namespace qm
