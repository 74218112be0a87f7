#pragma once

namespace qm {

class CommandHandlers;

// The Functions menu's HTML Checker, HTML Stripper and Convert to HTML, and
// the Lists and Table items that open Convert to HTML too.
void RegisterSourceToolCommands(CommandHandlers& handlers);

}  // namespace qm
