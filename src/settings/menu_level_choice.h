#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/prompts.h"
#include "settings/preference_keys.h"

namespace qm {

// The four options of the "Pick Menu System" frame.
enum class MenuLevelOption { Beginner, Intermediate, Advanced, Custom };

struct MenuLevelInfo {
  MenuLevelOption option;
  std::string_view caption;
  std::string_view word;  // stored under PrefKey::MenuSystem
  std::string_view description;
};
const std::array<MenuLevelInfo, 4>& MenuLevels();
const MenuLevelInfo& MenuLevelFor(MenuLevelOption option);

// The option a stored level selects, letter case ignored: empty counts as
// advanced; a word the program does not know selects no option.
std::optional<MenuLevelOption> MenuLevelOptionFor(std::string_view word);

// One check box of the Custom Menu Settings dialog and the value it sets:
// `key` and `field` are the stored name and the record's field of `id`.
struct CustomMenuItem {
  std::string_view caption;
  PrefKey id;
  std::string_view key;
  std::string Preferences::*field;
};
inline constexpr int kCustomMenuItems = 8;
// In the dialog's order, which is also the order the values are written.
const std::array<CustomMenuItem, kCustomMenuItems>& CustomMenuItems();

// The custom menu values ("on", "off", or empty when never chosen), in the
// order of CustomMenuItems().
using CustomMenuValues = std::array<std::string, kCustomMenuItems>;
CustomMenuValues CustomMenuValuesOf(const Preferences& prefs);

// The Custom Menu Settings dialog's boxes. They all start unticked, whatever
// is stored; OK makes a ticked box "on" and an unticked one "off".
class CustomMenuChoices : public DialogModel {
 public:
  std::array<bool, kCustomMenuItems> ticked{};
  CustomMenuValues Values() const;
};

}  // namespace qm
