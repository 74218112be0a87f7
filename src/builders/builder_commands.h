#pragma once

namespace qm {

struct CommandRow;
class Workspace;

// The builders' commands that do more than open their dialog over a fresh
// model; each needs an open document.

// Format Character: the format chosen is applied to the selection.
void OpenCharFormat(Workspace& workspace, const CommandRow& row);
// UseMap: the map's state machine works over the workspace.
void OpenUseMap(Workspace& workspace, const CommandRow& row);
// Web Page Properties, its META tags emptied first.
void OpenPagePropertiesCommand(Workspace& workspace, const CommandRow& row);

}  // namespace qm
