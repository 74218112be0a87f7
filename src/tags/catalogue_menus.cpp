/*
 * Turns tag catalogue rows into Qt menus and actions in one pass. Each row picks its top menu by
 * its menu value, then its parent submenu by name from those built earlier in the same pass, so a
 * submenu's row must come before the rows inside it. Each item's action passes its row to one
 * shared handler, and EnableCatalogueItem later finds the actions by the object names set here.
 */
#include "tags/catalogue_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <map>
#include <memory>

#include "qt/qt_text.h"
#include "tags/tag_catalogue.h"

namespace qm {

void FillCatalogueMenus(QMenu* insertHtml, QMenu* format, QMenu* htmlExtensions, QObject* owner,
                        std::function<void(const CatalogueItem&)> onTriggered) {
  // One shared copy of the handler for all the actions' connections.
  const auto handler =
      std::make_shared<const std::function<void(const CatalogueItem&)>>(std::move(onTriggered));
  const std::map<CatalogueMenu, QMenu*> tops = {{CatalogueMenu::InsertHtml, insertHtml},
                                                {CatalogueMenu::Format, format},
                                                {CatalogueMenu::HtmlExtensions, htmlExtensions}};
  std::map<std::string_view, QMenu*> submenus;

  for (const CatalogueItem& item : TagCatalogue()) {
    const auto top = tops.find(item.menu);
    // Toolbar rows have no entry in tops and are skipped here, as are the rows of a menu passed as
    // null.
    if (top == tops.end() || top->second == nullptr) continue;
    QMenu* menu = top->second;
    if (!item.parent.empty()) {
      const auto parent = submenus.find(item.parent);
      if (parent == submenus.end()) continue;
      menu = parent->second;
    }
    const QString name = Ui(item.name);

    if (item.kind == ItemKind::Submenu) {
      auto* sub = new QMenu(Ui(item.caption), menu);
      sub->setObjectName(name);
      sub->menuAction()->setObjectName(name);
      menu->addMenu(sub);
      submenus[item.name] = sub;
      continue;
    }

    auto* action = new QAction(owner);
    action->setObjectName(name);
    if (item.kind == ItemKind::Separator) {
      action->setSeparator(true);
    } else {
      action->setText(Ui(item.caption));
      if (!item.shortcut.empty()) {
        action->setShortcut(QKeySequence(Ui(item.shortcut), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
      }
      action->setEnabled(item.kind != ItemKind::Builder);
      // The row is captured by address, which holds because TagCatalogue returns a view of a
      // static table.
      QObject::connect(action, &QAction::triggered, action, [handler, row = &item] {
        if (*handler) (*handler)(*row);
      });
    }
    menu->addAction(action);
  }
}

void EnableCatalogueItem(QObject* owner, std::string_view name, bool enabled) {
  if (owner == nullptr) return;
  for (QAction* action : owner->findChildren<QAction*>(Ui(name))) action->setEnabled(enabled);
}

}  // namespace qm
