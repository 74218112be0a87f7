/*
 * Decides which menu items to hide for the menu level in the preferences and hides them through
 * the MenuVisibility interface. One table holds, for each item, the levels and the custom group
 * that hide it; HiddenMenuItems reads it into a list of names and ApplyMenuLevel switches those
 * off. Nothing here switches an item back on, so the functions expect menus that start out
 * complete.
 */
#include "tags/menu_levels.h"

#include <optional>

#include "base/ascii.h"
#include "base/preferences.h"
#include "settings/menu_level_choice.h"

namespace qm {

namespace {

constexpr bool H = true;   // hidden at that level
constexpr bool S = false;  // shown

// Each name must equal a tag catalogue name, since hiding works by name. Listing a submenu such as
// mnuTab takes its contents out of the menu with it. H in the third column means membership of the
// HTML 3 set: CITE is hidden for beginners, shown at the intermediate level and belongs to the
// set. sep14 and sep15 carry the group key of the submenu after them, so that separator and
// submenu disappear together.
constexpr MenuLevelRow kRows[] = {
    // name, caption, beginner, intermediate, HTML 3 set, custom group key
    {"HeadElements", "&Structure Tags", S, S, S, PrefKey::StructMenu},
    {"mnuBanner", "&Banner", H, H, H, std::nullopt},
    {"BASE", "B&ase", H, H, H, std::nullopt},
    {"ISINDEX", "&IsIndex", H, H, H, std::nullopt},
    {"LINK", "&Link", H, H, H, std::nullopt},
    {"NEXTID", "&Nextid", H, H, H, std::nullopt},
    {"mnuAlignP", "Align&ed Paragraph - <P ALIGN=>", H, S, S, std::nullopt},
    {"mnuByline", "B&yline - <BYLINE>", H, H, H, std::nullopt},
    {"Listing", "&Listing - <LISTING>", H, H, H, std::nullopt},
    {"mnuLit", "Li&teral - <LIT>", H, H, H, std::nullopt},
    {"Plaintext", "Plai&ntext - <PLAINTEXT>", H, H, H, std::nullopt},
    {"Pre", "P&reformatted Text - <PRE>", H, S, S, std::nullopt},
    {"mnuTab", "T&ab - <TAB>", H, H, H, std::nullopt},
    {"mnuAbbrev", "&Abbreviation - <ABBREV>", H, H, H, std::nullopt},
    {"mnuAcronym", "Acron&ym - <ACRONYM>", H, H, H, std::nullopt},
    {"mnuArg", "Ar&gument - <ARG>", H, H, H, std::nullopt},
    {"mnuAuthor", "A&uthor - <AU>", H, H, H, std::nullopt},
    {"CITE", "C&itation - <CITE>", H, S, H, std::nullopt},
    {"mnuCode", "&Code - <CODE>", H, S, H, std::nullopt},
    {"mnuCredit", "C&redit - <CREDIT>", H, H, H, std::nullopt},
    {"DFN", "D&efining Instance - <DFN>", H, H, H, std::nullopt},
    {"mnuDeleteText", "&Deleted Text - <DEL>", H, H, H, std::nullopt},
    {"mnuFootNote", "&Footnote - <FN>", H, H, H, std::nullopt},
    {"mnuInlineQuote", "Inline &Quote - <Q>", H, H, H, std::nullopt},
    {"mnuInsertText", "&Inserted Text - <INS>", H, H, H, std::nullopt},
    {"mnuKBD", "&Keyboard - <KBD>", H, S, H, std::nullopt},
    {"mnuNote", "&Note - <NOTE CLASS=>", H, H, H, std::nullopt},
    {"mnuPerson", "&Person - <PERSON>", H, H, H, std::nullopt},
    {"SAMP", "&Sample - <SAMP>", H, S, H, std::nullopt},
    {"VAR", "&Variable - <VAR>", H, S, H, std::nullopt},
    {"mnuStrikethru", "St&rikethrough - <S>", H, H, S, std::nullopt},
    {"mnuSUB", "&Subscript - <SUB>", H, S, S, std::nullopt},
    {"mnuSUP", "Su&perscript - <SUP>", H, S, S, std::nullopt},
    {"mnuForm", "&Form Maker...", H, S, S, PrefKey::FormsMenu},
    {"mnuFrameMaker", "Frame Ma&ker...", H, H, S, std::nullopt},
    {"mnuTable", "&Table", H, S, S, PrefKey::TablesMenu},
    {"mnuNSHR", "&Horizontal Rule - <HR>...", H, S, S, PrefKey::NetscapeMenu},
    {"mnuLineBreak", "Line &Break - <BR>", H, S, S, PrefKey::NetscapeMenu},
    {"mnuNoBreak", "&No Break - <NOBR>", H, H, S, PrefKey::NetscapeMenu},
    {"mnuUsemap", "&UseMap - Client Side ImageMap", H, H, S, std::nullopt},
    {"mnuWordBreak", "&Word Break - <WBR>", H, H, S, PrefKey::NetscapeMenu},
    {"sep14", "", H, S, S, PrefKey::IEMenu},
    {"mnuIEtags", "&Internet Explorer Tags", H, S, S, PrefKey::IEMenu},
    {"sep15", "", H, H, S, PrefKey::JavaMenu},
    {"mnuJavaTags", "&Java Tags", H, H, S, PrefKey::JavaMenu},
};

// An empty value does not count as off here; ApplyStartupMenuLevel tests for empty separately.
bool IsOff(std::string_view value) { return EqualsNoCase(value, "off"); }

// The value of a custom group in the preferences.
std::string_view CustomValue(const Preferences& prefs, PrefKey group) {
  // Each custom item pairs a PrefKey with a pointer to the Preferences member that holds its
  // value. A group not found gives an empty view, which IsOff does not take as off.
  for (const CustomMenuItem& item : CustomMenuItems())
    if (item.id == group) return prefs.*item.field;
  return {};
}

std::vector<std::string_view> Html3Set() {
  std::vector<std::string_view> names;
  for (const MenuLevelRow& row : kRows)
    if (row.html3) names.push_back(row.name);
  return names;
}

void Hide(MenuVisibility& menus, const std::vector<std::string_view>& names) {
  for (std::string_view name : names) menus.SetVisible(name, false);
}

}  // namespace

std::span<const MenuLevelRow> MenuLevelTable() { return kRows; }

std::vector<std::string_view> HiddenMenuItems(const Preferences& prefs) {
  const std::optional<MenuLevelOption> level = MenuLevelOptionFor(prefs.MenuSystem);
  std::vector<std::string_view> names;
  if (!level) return names;
  const bool html3Off = IsOff(prefs.HTML3Menu);
  for (const MenuLevelRow& row : kRows) {
    bool hide = false;
    switch (*level) {
      case MenuLevelOption::Beginner: hide = row.beginner; break;
      case MenuLevelOption::Intermediate: hide = row.intermediate; break;
      case MenuLevelOption::Advanced: break;
      case MenuLevelOption::Custom:
        // Either reason is enough. With NetscapeMenu "off", mnuWordBreak is hidden although it is
        // outside the HTML 3 set; CITE has no group and can go only through HTML3Menu.
        hide = (html3Off && row.html3) || (row.customGroup && IsOff(CustomValue(prefs, *row.customGroup)));
        break;
    }
    if (hide) names.push_back(row.name);
  }
  return names;
}

void ApplyMenuLevel(MenuVisibility& menus, const Preferences& prefs) { Hide(menus, HiddenMenuItems(prefs)); }

void ApplyStartupMenuLevel(MenuVisibility& menus, const Preferences& prefs) {
  ApplyMenuLevel(menus, prefs);
  // This test is wider than the one for the custom level: an empty HTML3Menu also counts, so even
  // the advanced level, which hides nothing itself, loses the set. Names already hidden are simply
  // set to hidden again.
  if (prefs.HTML3Menu.empty() || IsOff(prefs.HTML3Menu)) Hide(menus, Html3Set());
}

}  // namespace qm
