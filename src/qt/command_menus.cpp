/*
 * Walks the command table once and turns the rows of one bar into Qt menus and actions. Each menu
 * is remembered under its row's name, and later rows look up their parent there, so a parent must
 * stand before its children in the table. A row whose parent is not found is left out.
 */
#include "qt/command_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include <map>

#include "qt/qt_text.h"

namespace qm {

QList<QMenu*> BuildCommandMenus(std::span<const CommandRow> rows, CommandBar bar, QWidget* owner,
                                const CommandHandlers& handlers, Workspace& workspace,
                                std::function<void(QMenu*)> fillWindowList) {
  QList<QMenu*> tops;
  std::map<std::string_view, QMenu*> menus;
  for (const CommandRow& row : rows) {
    if (row.bar != bar) continue;
    const QString name = Ui(row.name);
    if (row.kind == RowKind::Menu || row.kind == RowKind::Submenu) {
      QMenu* parent = nullptr;
      if (row.kind == RowKind::Submenu) {
        const auto it = menus.find(row.parent);
        if (it == menus.end()) continue;
        parent = it->second;
      }
      // A submenu belongs to its parent menu and a top-level menu to the owner; findChild searches
      // all levels, so it reaches both.
      auto* menu = new QMenu(Ui(row.caption), parent ? static_cast<QWidget*>(parent) : owner);
      menu->setObjectName(name);
      menu->menuAction()->setObjectName(name);
      if (row.hidden) menu->menuAction()->setVisible(false);
      if (parent)
        parent->addMenu(menu);
      else
        tops.append(menu);
      menus[row.name] = menu;
      continue;
    }
    const auto it = menus.find(row.parent);
    if (it == menus.end()) continue;
    QMenu* menu = it->second;
    if (row.kind == RowKind::WindowList) {
      // The callback is copied into the connection, because the parameter is gone by the time the
      // menu opens.
      if (fillWindowList)
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, fill = fillWindowList] { fill(menu); });
      continue;
    }
    auto* action = new QAction(owner);
    action->setObjectName(name);
    if (row.kind == RowKind::Separator || row.kind == RowKind::RecentSeparator) {
      action->setSeparator(true);
    } else {
      // A recent-file row gets a placeholder text, such as RecentFile3 for number 3, and is hidden
      // further down.
      action->setText(row.kind == RowKind::RecentFile ? QString("RecentFile%1").arg(row.number) : Ui(row.caption));
      if (!row.shortcut.empty()) {
        action->setShortcut(QKeySequence(Ui(row.shortcut), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
      }
      action->setCheckable(row.kind == RowKind::Toggle);
      action->setEnabled(handlers.Has(row.command));
      // Holds references, not copies: the handlers and the workspace must outlive the action, just
      // as the rows must. The row is an element of the span, so its reference stays good after the
      // loop.
      QObject::connect(action, &QAction::triggered, action,
                       [&handlers, &workspace, &row] { handlers.Run(workspace, row); });
    }
    if (row.hidden || row.kind == RowKind::RecentSeparator || row.kind == RowKind::RecentFile)
      action->setVisible(false);
    menu->addAction(action);
  }
  return tops;
}

}  // namespace qm
