#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qm {

class QtPrompts;
class Workspace;

// Makes Table Properties ("TableSizeForm") and the Table Maker
// ("HTMLTable") available through the program's prompts.
void RegisterTableDialogs(QtPrompts& prompts, Workspace& workspace);

// What the tables' colour swatches ask: the colour dialog through the
// builders' picker, giving six hexadecimal digits or nothing on a cancel.
std::function<std::optional<std::string>()> TableColourChooser(Workspace& workspace);

}  // namespace qm
