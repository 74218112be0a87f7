#pragma once

#include <QIcon>

#include <string_view>

namespace qm {

// The picture of a toolbar or palette button by its name ("SSCommand13",
// "SSCommand26(3)"): drawn by the program at whatever size and scale the
// button asks for, greyed when the button is disabled. Nothing is drawn
// until the button first paints. A null icon for a button that shows text.
QIcon ToolbarIcon(std::string_view button);

}  // namespace qm
