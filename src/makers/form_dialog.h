#pragma once

#include "qt/dialog_registry.h"

namespace qm {

class FormMaker;

// The Form Maker ("FormElement") or Form Elements ("FormStuff"), as the
// FormMaker says; it writes into the workspace's active document at every
// insert button.
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, FormMaker& model);

}  // namespace qm
