#pragma once

#include <functional>

class QWidget;

namespace qm {

struct ApplyStep;
class Workspace;

// Carries out one step of a builder that answers in several presses, in the
// step's order: each message shown with the focus then moved to its field,
// the text written into the active document (ApplyStepToDocument), the
// named controls of `dialog` emptied (text boxes of one line or several
// emptied, check boxes unticked), `refresh` run so the dialog can show its
// builder's new state, and the focus moved to the step's field when that
// field is shown and enabled. Returns whether the step closes the dialog;
// the dialog decides how.
bool CarryStep(Workspace& workspace, QWidget& dialog, const ApplyStep& step, const std::function<void()>& refresh = {});

}  // namespace qm
