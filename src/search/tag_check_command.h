#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/prompts.h"

namespace qm {

class Workspace;

// The modeless "Check Tags" window, opened over this empty model; the window
// runs the check itself.
inline constexpr std::string_view kCheckTagsWindow = "CheckTags";
struct CheckTagsModel : DialogModel {};

inline constexpr std::string_view kNoTagProblems = "No problems found.";

// One problem the tag-nesting rules found, where it is in the document.
struct TagCheckRow {
  size_t offset = 0;  // of the tag, 0-based
  size_t length = 0;  // of the tag
  size_t line = 0;    // 1-based
  size_t column = 0;  // 1-based, in bytes
  std::string message;
};

// The check of one document: which window it was, and its problems.
struct TagCheckResult {
  int slot = 0;
  std::vector<TagCheckRow> rows;
};

// Checks the active document's text with the nesting rules of real HTML;
// nothing without a document.
std::optional<TagCheckResult> CheckActiveDocumentTags(Workspace& workspace);

// The row as the window lists it: "Line 3, column 8: " and the message.
std::string TagCheckRowText(const TagCheckRow& row);

// Brings the checked document forward and selects the row's tag, the
// caret at its start. Positions past a text that has since grown shorter
// are kept inside it; nothing when the document has been closed.
void GoToTagProblem(Workspace& workspace, int slot, const TagCheckRow& row);

}  // namespace qm
