#pragma once

#include "tags/menu_levels.h"

class QObject;

namespace qm {

struct Preferences;

// The menu items of a document window, found as QActions by object name
// anywhere under the window (submenus through their menu action).
class WindowMenuVisibility : public MenuVisibility {
 public:
  explicit WindowMenuVisibility(QObject* window) : window_(window) {}
  void SetVisible(std::string_view itemName, bool visible) override;

 private:
  QObject* window_;
};

// ApplyMenuLevel and ApplyStartupMenuLevel on the menus of `documentWindow`.
void ApplyMenuLevel(QObject* documentWindow, const Preferences& prefs);
void ApplyStartupMenuLevel(QObject* documentWindow, const Preferences& prefs);

}  // namespace qm
