#pragma once

#include <QList>

#include <functional>
#include <span>

#include "base/command_table.h"

class QMenu;
class QWidget;

namespace qm {

class Workspace;

// Builds the menus of one bar from the command table, in its order. Menus,
// submenus and actions are children of `owner` and carry their rows' names
// as object names (a submenu's menu action too), so owner->findChild finds
// every row. An item whose command has no handler is built disabled; a
// hidden row is built hidden, and so are the recent-file rows until they
// list a file. Choosing an item runs its handler on `workspace`; the rows
// must outlive the menus (the command table lives for the whole run).
// `fillWindowList` is called with the menu holding a WindowList row each
// time that menu opens. Returns the top-level menus, left to right.
QList<QMenu*> BuildCommandMenus(std::span<const CommandRow> rows, CommandBar bar, QWidget* owner,
                                const CommandHandlers& handlers, Workspace& workspace,
                                std::function<void(QMenu*)> fillWindowList = {});

}  // namespace qm
