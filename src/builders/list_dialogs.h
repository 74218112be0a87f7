#pragma once

#include "qt/dialog_registry.h"

namespace qm {

struct ListDialogModel;

// The list dialog of the model's kind ("Bulleted", "Numbered",
// "Descriptive", "Directry", "Interact"); it writes into the workspace's
// active document at every button press.
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, ListDialogModel& model);

}  // namespace qm
