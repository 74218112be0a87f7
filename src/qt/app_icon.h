#pragma once

#include <QIcon>

namespace qm {

// The program's own icon at every size it ships; each size is read from the
// program's resources only when something draws it.
QIcon AppIcon();

}  // namespace qm
