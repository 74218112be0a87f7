#pragma once

#include <string>

#include "base/prompts.h"

namespace qm {

class CommandHandlers;
class Workspace;

// What the Find and Replace dialogs open with: the text for their Find box,
// and whether the Replace box comes first (a selection was taken as the
// text to find).
struct SearchDialogFill : DialogModel {
  std::string findText;
  bool replaceFirst = false;
};

// The Edit menu's Find..., Find Next (F3) and Replace... commands.
void RegisterSearchCommands(CommandHandlers& handlers);

void OpenFindDialog(Workspace& workspace);
void OpenReplaceDialog(Workspace& workspace);
// Searches again for the last text; without one, opens the Find dialog.
void FindNext(Workspace& workspace);

// The dialogs' controls. Both dialogs search down when they open.
void SearchDialogOpened(Workspace& workspace);
void SetSearchDirection(Workspace& workspace, bool down);
void SetMatchCase(Workspace& workspace, bool matchCase);
// Find (Find dialog) and Find Next (Replace dialog).
void FindClicked(Workspace& workspace, const std::string& findText);
// Replaces the selection when it is a match of `findText`; otherwise finds
// the next one.
void ReplaceClicked(Workspace& workspace, const std::string& findText, const std::string& replaceText);
// Replaces every match from the caret on, in the search's direction, as one
// undo step, then reports the count.
void ReplaceAllClicked(Workspace& workspace, const std::string& findText, const std::string& replaceText);
void SearchCancelled(Workspace& workspace, const std::string& findText, bool matchCase);

// A document's edit control took the focus: an open search dialog comes to
// the front, Find before Replace.
void RaiseSearchDialogs(Workspace& workspace);

}  // namespace qm
