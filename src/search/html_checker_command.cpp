/*
 * Runs the tag check on the active document's text, reports the errors one by one and returns the
 * findings, so that a caller can later send the caret to an error by its position.
 */
#include "search/html_checker_command.h"

#include <algorithm>

#include "base/app_state.h"
#include "base/edit_surface.h"
#include "base/workspace.h"

namespace qm {

std::optional<TagCheck> RunHtmlChecker(Workspace& ws, const std::function<void(const TagError&)>& errorShown) {
  EditSurface* editor = ws.ActiveEditor();
  if (!editor) return std::nullopt;
  Prompts& prompts = ws.services().prompts;
  std::optional<TagCheck> check;
  {
    BusyPointer busy(prompts);
    ws.ShowMessage("Please wait while HTML code is checked...");
    editor->SetSelStart(0);
    editor->SetSelLength(0);
    check = CheckHtmlTags(editor->Text());
  }
  // The pointer is back to normal for the message boxes.
  for (const TagError& error : check->errors) {
    prompts.Message(TagErrorMessage(error.kind));
    if (errorShown) errorShown(error);
  }
  editor->SetSelStart(check->lastStart);
  editor->SetSelLength(check->lastLength);
  ws.ShowMessage("Press F1 for help");
  editor->SetFocus();
  return check;
}

void GoToTagError(Workspace& ws, long position) {
  EditSurface* editor = ws.ActiveEditor();
  if (!editor) return;
  // Turns the 1-based position into a 0-based caret offset: 1 becomes 0. The clamp keeps it inside
  // the text if the document has become shorter since the check.
  editor->SetSelStart(std::clamp(position - 1, 0L, editor->Length()));
  editor->SetSelLength(0);
}

}  // namespace qm
