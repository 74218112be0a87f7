/*
 * Applies the menu levels to real Qt menus: both functions wrap the window in a
 * WindowMenuVisibility, whose SetVisible reaches every action of the given name below it and does
 * nothing for a null window.
 */
#include "tags/menu_level_actions.h"

#include <QAction>

#include "qt/qt_text.h"

namespace qm {

void WindowMenuVisibility::SetVisible(std::string_view itemName, bool visible) {
  if (window_ == nullptr) return;
  for (QAction* action : window_->findChildren<QAction*>(Ui(itemName))) action->setVisible(visible);
}

void ApplyMenuLevel(QObject* documentWindow, const Preferences& prefs) {
  WindowMenuVisibility menus(documentWindow);
  ApplyMenuLevel(menus, prefs);
}

void ApplyStartupMenuLevel(QObject* documentWindow, const Preferences& prefs) {
  WindowMenuVisibility menus(documentWindow);
  ApplyStartupMenuLevel(menus, prefs);
}

}  // namespace qm
