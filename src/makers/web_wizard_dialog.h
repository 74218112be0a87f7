#pragma once

#include "qt/dialog_registry.h"

namespace qm {

class WebWizardModel;

// The Web Wizard ("WebWiz"); its buttons write into the workspace's active
// document.
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, WebWizardModel& model);

}  // namespace qm
