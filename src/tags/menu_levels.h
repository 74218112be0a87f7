#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/menu_visibility.h"
#include "settings/preference_keys.h"

namespace qm {

struct Preferences;

// One item the menu levels can hide, with the levels that hide it.
struct MenuLevelRow {
  std::string_view name;
  std::string_view caption;
  bool beginner;
  bool intermediate;
  bool html3;                          // one of the HTML 3 set
  std::optional<PrefKey> customGroup;  // the custom group whose "off" hides it, if any
};

std::span<const MenuLevelRow> MenuLevelTable();

// The items the preferences' menu level hides, in table order, each once.
// Level words are compared without regard to case; an empty or unknown level
// hides nothing. For the custom level, an "HTML3Menu" of "off" hides the
// HTML 3 set and each group key of "off" hides its items; any other value,
// empty included, hides nothing. "AnchorMenu" names no items.
std::vector<std::string_view> HiddenMenuItems(const Preferences& prefs);

// Hides the items of a new document window that the menu level leaves out.
// Nothing is shown: a window starts with its full menus.
void ApplyMenuLevel(MenuVisibility& menus, const Preferences& prefs);

// The first document window at start-up: ApplyMenuLevel, then the HTML 3 set
// hidden whatever the level when "HTML3Menu" is "off" or empty.
void ApplyStartupMenuLevel(MenuVisibility& menus, const Preferences& prefs);

}  // namespace qm
