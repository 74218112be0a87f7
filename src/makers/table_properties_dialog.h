#pragma once

#include "qt/builder_dialog.h"

namespace qm {

class TableSizeModel;
class Workspace;

// Table Properties: the counts, the caption with its alignment, the border
// with its size and colours, spacing, padding, width, height and the
// background colour. "Co&ntinue..." checks the counts and fills the
// program's TableSettings; the caller then opens the Table Maker.
class TablePropertiesDialog : public BuilderDialog {
 public:
  TablePropertiesDialog(Workspace& workspace, TableSizeModel& model, QWidget* parent = nullptr);
};

}  // namespace qm
