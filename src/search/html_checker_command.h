#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/prompts.h"
#include "tools/html_checker.h"

namespace qm {

class Workspace;

inline constexpr std::string_view kCheckerDialog = "Form1";

// The checker dialog opens over this; the dialog runs the check itself.
struct CheckerModel : DialogModel {};

// Checks the active document's tags: the status text while it runs, each
// error as a message box (followed by `errorShown` for its list line), then
// the selection on the last tag examined and the keyboard back in the
// document. Nothing without a document.
std::optional<TagCheck> RunHtmlChecker(Workspace& workspace,
                                       const std::function<void(const TagError&)>& errorShown = {});

// Puts the active document's caret on an error's 1-based position.
void GoToTagError(Workspace& workspace, long position);

}  // namespace qm
