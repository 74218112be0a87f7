#pragma once

#include <functional>
#include <string_view>

class QMenu;
class QObject;

namespace qm {

struct CatalogueItem;

// Builds the submenus and items of the document window's "&Insert HTML",
// "Fo&rmat" and "&HTML Extensions" menus from the tag catalogue, in its
// order. Each item's object name is its catalogue name, its text the caption,
// its shortcut the catalogue's (window-wide); a submenu's menu action carries
// the submenu's name too, so that menu levels can hide it. The actions are
// children of `owner`, and the three menus must be descendants of `owner` as
// well, so that owner->findChildren<QAction*>(name) finds every item and
// submenu. Choosing an item calls `onTriggered` with its catalogue row.
// Items that open a dialog start disabled until EnableCatalogueItem turns
// them on.
void FillCatalogueMenus(QMenu* insertHtml, QMenu* format, QMenu* htmlExtensions, QObject* owner,
                        std::function<void(const CatalogueItem&)> onTriggered);

// Enables or disables every action named `name` under `owner`.
void EnableCatalogueItem(QObject* owner, std::string_view name, bool enabled);

}  // namespace qm
