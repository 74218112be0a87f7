/*
 * Holds the fixed tables behind the menu system options and turns stored words into options. A
 * level is one word, while a custom menu also has eight values, read from the preferences by
 * CustomMenuValuesOf or made from the dialog's ticks by Values. Both follow the order of
 * CustomMenuItems(), so an index means the same item in each array.
 */
#include "settings/menu_level_choice.h"

#include "base/ascii.h"
#include "base/preferences.h"

namespace qm {

// The entries stand in the order of MenuLevelOption, because MenuLevelFor uses the option's number
// as the index.
const std::array<MenuLevelInfo, 4>& MenuLevels() {
  static const std::array<MenuLevelInfo, 4> levels = {{
      {MenuLevelOption::Beginner, "Beginner -", "beginner",
       "HTML 3 tags and other rarely used tags are removed from this menu so as not to frighten "
       "new users.  There are many HTML tags out there which you will never use.  This menu "
       "system removes them to keep you thinking clearly and not overwhelm you."},
      {MenuLevelOption::Intermediate, "Intermediate -", "intermediate",
       "Most of the HTML 3 tags which aren't commonly used are removed from this menu system.  "
       "Forms and HTML 3  Tables are included, however.  Internet Explorer tags are added to "
       "this menu."},
      {MenuLevelOption::Advanced, "Advanced -", "advanced",
       "All the HTML tags you could ever dream of are included in this file system.  All HTML 2 "
       "and proposed HTML 3 tags are here.  Extra attribute tags, HTML extensions and Java tags "
       "are also included."},
      {MenuLevelOption::Custom, "Custom -", "custom",
       "Take your pick!!  Choose from a variety of menu items for your very own custom "
       "Quillmark menus.  This way you get just what you want."},
  }};
  return levels;
}

const MenuLevelInfo& MenuLevelFor(MenuLevelOption option) { return MenuLevels()[static_cast<size_t>(option)]; }

std::optional<MenuLevelOption> MenuLevelOptionFor(std::string_view word) {
  if (word.empty()) return MenuLevelOption::Advanced;
  for (const MenuLevelInfo& level : MenuLevels())
    if (EqualsNoCase(word, level.word)) return level.option;
  return std::nullopt;
}

namespace {

// The key and the field come from the same preference row, so the two cannot drift apart; the row
// has to hold a TextField.
CustomMenuItem Item(std::string_view caption, PrefKey id) {
  const PreferenceKey& row = PreferenceRow(id);
  return {caption, id, row.key, std::get<TextField>(row.field)};
}

}  // namespace

// A new item needs kCustomMenuItems raised as well: the array's size is fixed, and too many
// entries do not compile.
const std::array<CustomMenuItem, kCustomMenuItems>& CustomMenuItems() {
  static const std::array<CustomMenuItem, kCustomMenuItems> items = {{
      Item("HTML 3 Tags", PrefKey::HTML3Menu),
      Item("Structure Tags", PrefKey::StructMenu),
      Item("Anchors", PrefKey::AnchorMenu),
      Item("Forms", PrefKey::FormsMenu),
      Item("Tables", PrefKey::TablesMenu),
      Item("Netscape 2 Tags", PrefKey::NetscapeMenu),
      Item("Internet Explorer Tags", PrefKey::IEMenu),
      Item("Java Tags", PrefKey::JavaMenu),
  }};
  return items;
}

CustomMenuValues CustomMenuValuesOf(const Preferences& prefs) {
  CustomMenuValues values;
  for (size_t i = 0; i < values.size(); ++i) values[i] = prefs.*(CustomMenuItems()[i].field);
  return values;
}

// Unlike CustomMenuValuesOf this never gives an empty value: with no box ticked, all eight values
// are "off".
CustomMenuValues CustomMenuChoices::Values() const {
  CustomMenuValues values;
  for (size_t i = 0; i < values.size(); ++i) values[i] = ticked[i] ? "on" : "off";
  return values;
}

}  // namespace qm
