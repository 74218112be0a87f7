/*
 * Runs a builder's OK on the active document; RunOk is the overridable way into the shared
 * RunBuilderOk.
 */
#include "base/builder_model.h"

#include "base/app_state.h"
#include "base/edit_surface.h"
#include "base/undo_snapshot.h"
#include "base/workspace.h"

namespace qm {

std::optional<BuilderMessage> RunBuilderOk(Workspace& workspace, const BuilderModel& model) {
  EditSurface* editor = workspace.ActiveEditor();
  if (!editor) return std::nullopt;
  // Runs before the checks, so a snapshot is taken even when one then fails.
  CaptureActiveText(workspace.state().snapshot, *editor);
  if (std::optional<BuilderMessage> failed = model.Check()) {
    workspace.services().prompts.Message(failed->text);
    return failed;
  }
  // Reached only once Check has returned nothing, as Generate requires.
  editor->SetSelText(model.Generate());
  return std::nullopt;
}

std::optional<BuilderMessage> BuilderModel::RunOk(Workspace& workspace) const { return RunBuilderOk(workspace, *this); }

}  // namespace qm
