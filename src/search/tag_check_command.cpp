/*
 * Checks the tag nesting of the active document, gives each problem a line and column, and can
 * later select a problem's text from its slot and offset.
 */
#include "search/tag_check_command.h"

#include <algorithm>

#include "base/edit_surface.h"
#include "base/workspace.h"
#include "tools/tag_nesting.h"

namespace qm {

std::optional<TagCheckResult> CheckActiveDocumentTags(Workspace& ws) {
  EditSurface* editor = ws.ActiveEditor();
  // No document gives nullopt, while a document without problems gives a result with no rows.
  if (!editor) return std::nullopt;
  TagCheckResult result;
  result.slot = ws.ActiveSlot();
  const std::string text = editor->Text();
  LineCounter lines(text);
  for (NestingProblem& problem : CheckTagNesting(text)) {
    const LineCounter::Position at = lines.At(problem.offset);
    result.rows.push_back({problem.offset, problem.length, at.line, at.column, std::move(problem.message)});
  }
  return result;
}

std::string TagCheckRowText(const TagCheckRow& row) {
  return "Line " + std::to_string(row.line) + ", column " + std::to_string(row.column) + ": " + row.message;
}

void GoToTagProblem(Workspace& ws, int slot, const TagCheckRow& row) {
  EditSurface* editor = ws.EditorInSlot(slot);
  if (!editor) return;
  if (ws.ActiveSlot() != slot) ws.ActivateDocument(slot);
  const long length = editor->Length();
  // The text may have been edited since the check, so the selection is held to its present length:
  // offset 120 and length 10 in a text of 125 select 120 to 125.
  const long start = std::min(static_cast<long>(row.offset), length);
  editor->SetSelStart(start);
  editor->SetSelLength(std::min(static_cast<long>(row.length), length - start));
  editor->SetFocus();
}

}  // namespace qm
