#include "tags/menu_levels.h"

#include <optional>

#include "base/ascii.h"
#include "base/preferences.h"
#include "settings/menu_level_choice.h"

namespace qm {

namespace {

constexpr bool H = true;   // hidden at that level
constexpr bool S = false;  // shown

constexpr MenuLevelRow kRows[] = {
    // name, caption, beginner, intermediate, HTML 3 set, custom group key
    {"HeadElements", "&Structure Tags", S, S, S, "StructMenu"},
    {"mnuBanner", "&Banner", H, H, H, ""},
    {"BASE", "B&ase", H, H, H, ""},
    {"ISINDEX", "&IsIndex", H, H, H, ""},
    {"LINK", "&Link", H, H, H, ""},
    {"NEXTID", "&Nextid", H, H, H, ""},
    {"mnuAlignP", "Align&ed Paragraph - <P ALIGN=>", H, S, S, ""},
    {"mnuByline", "B&yline - <BYLINE>", H, H, H, ""},
    {"Listing", "&Listing - <LISTING>", H, H, H, ""},
    {"mnuLit", "Li&teral - <LIT>", H, H, H, ""},
    {"Plaintext", "Plai&ntext - <PLAINTEXT>", H, H, H, ""},
    {"Pre", "P&reformatted Text - <PRE>", H, S, S, ""},
    {"mnuTab", "T&ab - <TAB>", H, H, H, ""},
    {"mnuAbbrev", "&Abbreviation - <ABBREV>", H, H, H, ""},
    {"mnuAcronym", "Acron&ym - <ACRONYM>", H, H, H, ""},
    {"mnuArg", "Ar&gument - <ARG>", H, H, H, ""},
    {"mnuAuthor", "A&uthor - <AU>", H, H, H, ""},
    {"CITE", "C&itation - <CITE>", H, S, H, ""},
    {"mnuCode", "&Code - <CODE>", H, S, H, ""},
    {"mnuCredit", "C&redit - <CREDIT>", H, H, H, ""},
    {"DFN", "D&efining Instance - <DFN>", H, H, H, ""},
    {"mnuDeleteText", "&Deleted Text - <DEL>", H, H, H, ""},
    {"mnuFootNote", "&Footnote - <FN>", H, H, H, ""},
    {"mnuInlineQuote", "Inline &Quote - <Q>", H, H, H, ""},
    {"mnuInsertText", "&Inserted Text - <INS>", H, H, H, ""},
    {"mnuKBD", "&Keyboard - <KBD>", H, S, H, ""},
    {"mnuNote", "&Note - <NOTE CLASS=>", H, H, H, ""},
    {"mnuPerson", "&Person - <PERSON>", H, H, H, ""},
    {"SAMP", "&Sample - <SAMP>", H, S, H, ""},
    {"VAR", "&Variable - <VAR>", H, S, H, ""},
    {"mnuStrikethru", "St&rikethrough - <S>", H, H, S, ""},
    {"mnuSUB", "&Subscript - <SUB>", H, S, S, ""},
    {"mnuSUP", "Su&perscript - <SUP>", H, S, S, ""},
    {"mnuForm", "&Form Maker...", H, S, S, "FormsMenu"},
    {"mnuFrameMaker", "Frame Ma&ker...", H, H, S, ""},
    {"mnuTable", "&Table", H, S, S, "TablesMenu"},
    {"mnuNSHR", "&Horizontal Rule - <HR>...", H, S, S, "NetscapeMenu"},
    {"mnuLineBreak", "Line &Break - <BR>", H, S, S, "NetscapeMenu"},
    {"mnuNoBreak", "&No Break - <NOBR>", H, H, S, "NetscapeMenu"},
    {"mnuUsemap", "&UseMap - Client Side ImageMap", H, H, S, ""},
    {"mnuWordBreak", "&Word Break - <WBR>", H, H, S, "NetscapeMenu"},
    {"sep14", "", H, S, S, "IEMenu"},
    {"mnuIEtags", "&Internet Explorer Tags", H, S, S, "IEMenu"},
    {"sep15", "", H, H, S, "JavaMenu"},
    {"mnuJavaTags", "&Java Tags", H, H, S, "JavaMenu"},
};

bool IsOff(std::string_view value) { return EqualsNoCase(value, "off"); }

// The value of a custom group key in the preferences; empty for no key.
std::string_view CustomValue(const Preferences& prefs, std::string_view key) {
  for (const CustomMenuItem& item : CustomMenuItems())
    if (item.key == key) return prefs.*item.field;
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
        hide = (html3Off && row.html3) ||
               (!row.customKey.empty() && IsOff(CustomValue(prefs, row.customKey)));
        break;
    }
    if (hide) names.push_back(row.name);
  }
  return names;
}

void ApplyMenuLevel(MenuVisibility& menus, const Preferences& prefs) {
  Hide(menus, HiddenMenuItems(prefs));
}

void ApplyStartupMenuLevel(MenuVisibility& menus, const Preferences& prefs) {
  ApplyMenuLevel(menus, prefs);
  if (prefs.HTML3Menu.empty() || IsOff(prefs.HTML3Menu)) Hide(menus, Html3Set());
}

}  // namespace qm
