/*
 * Carries out the document half of a step: messages first, then at most one write; the step's
 * clear, focus and close fields are not read here.
 */
#include "base/apply_step.h"

#include "base/app_state.h"
#include "base/edit_surface.h"
#include "base/undo_snapshot.h"
#include "base/workspace.h"

namespace qm {

void ApplyStepToDocument(Workspace& workspace, const ApplyStep& step,
                         const std::function<void(const BuilderMessage&)>& shown) {
  for (const BuilderMessage& message : step.messages) {
    workspace.services().prompts.Message(message.text);
    if (shown) shown(message);
  }
  if (!step.Writes()) return;
  EditSurface* editor = workspace.ActiveEditor();
  if (!editor) return;
  // Must come before SetSelText, or the snapshot would capture text already changed.
  CaptureActiveText(workspace.state().snapshot, *editor);
  UndoGroup group(*editor);
  editor->SetSelText(step.text);
}

}  // namespace qm
