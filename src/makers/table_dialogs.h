#pragma once

#include <functional>
#include <optional>
#include <string>

#include "qt/dialog_registry.h"

namespace qm {

class TableMakerModel;
class TableSizeModel;

// Table Properties ("TableSizeForm") and the Table Maker ("HTMLTable").
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, TableSizeModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, TableMakerModel& model);

// What the tables' colour swatches ask: the colour dialog through the
// builders' picker, giving six hexadecimal digits or nothing on a cancel.
std::function<std::optional<std::string>()> TableColourChooser(Workspace& workspace);

}  // namespace qm
