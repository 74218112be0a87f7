#pragma once

#include "qt/builder_dialog.h"

namespace qm {

class ConvertModel;

// Convert to HTML: three table options and the list option in two frames,
// at most one of the four chosen; OK converts the selection.
class ConvertDialog : public BuilderDialog {
 public:
  ConvertDialog(Workspace& workspace, ConvertModel& model, QWidget* parent = nullptr);
};

}  // namespace qm
