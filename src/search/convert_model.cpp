/*
 * Turns the ticked option into an HTML conversion of the active editor's selection. RunOk saves
 * the undo snapshot first, then lets Check refuse a missing choice, and only then replaces the
 * selection.
 */
#include "search/convert_model.h"

#include "base/app_state.h"
#include "base/edit_surface.h"
#include "base/undo_snapshot.h"
#include "base/workspace.h"
#include "tools/text_to_html.h"

namespace qm {

std::optional<BuilderMessage> ConvertModel::Check() const {
  if (Ticked(kSpace) || Ticked(kTab) || Ticked(kComma) || Ticked(kList)) return std::nullopt;
  return BuilderMessage{"Select an Option.", ""};
}

std::string ConvertModel::Convert(std::string_view selection) const {
  if (Ticked(kList)) return ConvertTextToList(selection);
  // Space is also the fallback when nothing is ticked, so RunOk calls Check before it converts.
  const char delimiter = Ticked(kTab) ? '\t' : Ticked(kComma) ? ',' : ' ';
  return ConvertTextToTable(selection, delimiter);
}

std::optional<BuilderMessage> ConvertModel::RunOk(Workspace& ws) const {
  EditSurface* editor = ws.ActiveEditor();
  if (!editor) return std::nullopt;
  CaptureActiveText(ws.state().snapshot, *editor);
  if (std::optional<BuilderMessage> failed = Check()) {
    ws.services().prompts.Message(failed->text);
    return failed;
  }
  editor->SetSelText(Convert(editor->SelText()));
  return std::nullopt;
}

}  // namespace qm
