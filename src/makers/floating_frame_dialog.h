#pragma once

#include "qt/dialog_registry.h"

namespace qm {

class FloatingFrameModel;

// Floating Frame ("Float"); it writes into the workspace's active document.
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, FloatingFrameModel& model);

}  // namespace qm
