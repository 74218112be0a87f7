/*
 * Checks which item names the menu-level functions hide, without building any menus. Hidden
 * applies a level to a recorder and returns the names as a set, which the tests compare with the
 * sets written out here or derived from the level table. Further tests cover the custom groups,
 * the extra rule at startup, and the agreement between the table and the tag catalogue.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/preferences.h"
#include "tags/menu_levels.h"
#include "tags/tag_catalogue.h"

namespace qm {
namespace {

using Names = std::set<std::string>;

// Collects names in a set, so an item hidden by two rules counts once and order does not matter. A
// request to show an item fails the test.
class RecordedMenus : public MenuVisibility {
 public:
  void SetVisible(std::string_view itemName, bool visible) override {
    EXPECT_FALSE(visible) << "a level never shows an item: " << itemName;
    hidden.emplace(itemName);
  }
  Names hidden;
};

// Starts with a fresh recorder on each call, so results of different preferences do not mix.
Names Hidden(const Preferences& prefs) {
  RecordedMenus menus;
  ApplyMenuLevel(menus, prefs);
  return menus.hidden;
}

Names AllRows() {
  Names names;
  for (const MenuLevelRow& row : MenuLevelTable()) names.emplace(row.name);
  return names;
}

// Takes the first set by value and edits that copy; names that are not in it are ignored.
Names Without(Names names, const Names& removed) {
  for (const std::string& name : removed) names.erase(name);
  return names;
}

Names Union(Names a, const Names& b) {
  a.insert(b.begin(), b.end());
  return a;
}

const Names kIntermediate = {"mnuBanner", "BASE",          "ISINDEX",       "LINK",           "NEXTID",
                             "mnuByline", "Listing",       "mnuLit",        "Plaintext",      "mnuTab",
                             "mnuAbbrev", "mnuAcronym",    "mnuArg",        "mnuAuthor",      "mnuCredit",
                             "DFN",       "mnuDeleteText", "mnuFootNote",   "mnuInlineQuote", "mnuInsertText",
                             "mnuNote",   "mnuPerson",     "mnuStrikethru", "mnuFrameMaker",  "mnuNoBreak",
                             "mnuUsemap", "mnuWordBreak",  "sep15",         "mnuJavaTags"};

// Overlaps kIntermediate without being part of it: CITE, mnuCode, mnuKBD, SAMP and VAR are here
// alone, while mnuFrameMaker and mnuJavaTags, for example, are just in the other set.
const Names kHtml3Set = {
    "mnuBanner",     "BASE",      "ISINDEX",   "LINK",      "NEXTID",        "mnuByline",   "Listing",
    "mnuLit",        "Plaintext", "mnuTab",    "mnuAbbrev", "mnuAcronym",    "mnuArg",      "mnuAuthor",
    "CITE",          "mnuCode",   "mnuCredit", "DFN",       "mnuDeleteText", "mnuFootNote", "mnuInlineQuote",
    "mnuInsertText", "mnuKBD",    "mnuNote",   "mnuPerson", "SAMP",          "VAR"};

Preferences WithLevel(std::string level) {
  Preferences prefs;
  prefs.MenuSystem = std::move(level);
  return prefs;
}

// Sets the level to custom and gives all eight group keys the same value, a base from which a test
// can change one key.
Preferences CustomAll(const std::string& value) {
  Preferences prefs = WithLevel("custom");
  for (std::string* field : {&prefs.HTML3Menu, &prefs.StructMenu, &prefs.AnchorMenu, &prefs.FormsMenu,
                             &prefs.TablesMenu, &prefs.NetscapeMenu, &prefs.IEMenu, &prefs.JavaMenu})
    *field = value;
  return prefs;
}

TEST(MenuLevels, EachLevelHidesItsColumn) {
  struct Case {
    const char* level;
    Names hidden;
  };
  // The mixed-case rows show that level words match without regard to case. The beginner rows
  // derive their set from the table, so a new table row is expected to be hidden there unless it
  // is excluded here.
  const Case cases[] = {
      {"beginner", Without(AllRows(), {"HeadElements"})},
      {"intermediate", kIntermediate},
      {"advanced", {}},
      {"", {}},
      {"expert", {}},  // a word the program does not know hides nothing
      {"Custom", {}},  // no group switched off
      {"BEGINNER", Without(AllRows(), {"HeadElements"})},
      {"InterMediate", kIntermediate},
  };
  for (const Case& c : cases) EXPECT_EQ(Hidden(WithLevel(c.level)), c.hidden) << c.level;
}

// An item is out of sight when a level hides it or any submenu around it.
bool OutOfSight(const Names& hidden, std::string_view name) {
  // Climbs from the item through its parents and stops at the first hidden one. It also ends, with
  // false, when a name is not in the catalogue.
  for (const CatalogueItem* item = FindCatalogueItem(name); item;
       item = item->parent.empty() ? nullptr : FindCatalogueItem(item->parent))
    if (hidden.count(std::string(item->name))) return true;
  return false;
}

TEST(MenuLevels, BeginnerKeepsTheBasicStructureTags) {
  const Names hidden = Hidden(WithLevel("beginner"));
  for (const char* gone : {"mnuTable", "mnuForm", "mnuFrameMaker", "mnuJavaTags"})
    EXPECT_TRUE(OutOfSight(hidden, gone)) << gone;
  for (const char* kept : {"BODY", "head", "HTML", "TITLE"}) {
    // Needed because OutOfSight returns false for an unknown name, which would let the next check
    // pass for an item that does not exist.
    ASSERT_NE(FindCatalogueItem(kept), nullptr) << kept;
    EXPECT_FALSE(OutOfSight(hidden, kept)) << kept;
  }
}

TEST(MenuLevels, CustomGroups) {
  // The union of what the single groups hide in the cases below, so switching them all off must
  // add nothing beyond that.
  const Names everyGroup =
      Union(kHtml3Set, {"HeadElements", "mnuForm", "mnuTable", "mnuNSHR", "mnuLineBreak", "mnuNoBreak", "mnuWordBreak",
                        "sep14", "mnuIEtags", "sep15", "mnuJavaTags"});
  EXPECT_EQ(Hidden(CustomAll("off")), everyGroup);
  EXPECT_EQ(Hidden(CustomAll("OFF")), everyGroup);
  EXPECT_EQ(Hidden(CustomAll("on")), Names{});
  // An empty key counts as on here; at startup the HTML 3 key is treated differently.
  EXPECT_EQ(Hidden(CustomAll("")), Names{});

  struct Case {
    // A pointer to member lets each case name the preference it switches off.
    std::string Preferences::*field;
    Names hidden;
  };
  // AnchorMenu expects an empty set: switching it off hides no item.
  const Case cases[] = {
      {&Preferences::HTML3Menu, kHtml3Set},
      {&Preferences::StructMenu, {"HeadElements"}},
      {&Preferences::AnchorMenu, {}},
      {&Preferences::FormsMenu, {"mnuForm"}},
      {&Preferences::TablesMenu, {"mnuTable"}},
      {&Preferences::NetscapeMenu, {"mnuNSHR", "mnuLineBreak", "mnuNoBreak", "mnuWordBreak"}},
      {&Preferences::IEMenu, {"sep14", "mnuIEtags"}},
      {&Preferences::JavaMenu, {"sep15", "mnuJavaTags"}},
  };
  for (const Case& c : cases) {
    // Starting from all on leaves one group off per case, so its names cannot be hidden by another
    // group.
    Preferences prefs = CustomAll("on");
    prefs.*c.field = "off";
    EXPECT_EQ(Hidden(prefs), c.hidden);
  }
}

TEST(MenuLevels, GroupKeysMatterOnlyAtTheCustomLevel) {
  // All the groups stay off throughout, so any influence on the other levels would show as extra
  // names.
  Preferences prefs = CustomAll("off");
  prefs.MenuSystem = "advanced";
  EXPECT_EQ(Hidden(prefs), Names{});
  prefs.MenuSystem = "intermediate";
  EXPECT_EQ(Hidden(prefs), kIntermediate);
}

TEST(MenuLevels, StartupAlsoHidesTheHtml3SetUnlessItIsOn) {
  struct Case {
    const char* level;
    const char* html3;
    Names hidden;
  };
  // Startup hides the level's names plus the HTML 3 set unless the key is on. For intermediate
  // with an empty key, 29 and 27 names share 22, so 34 are hidden. The beginner row has the key on
  // and expects just the level's own set.
  const Case cases[] = {
      {"advanced", "", kHtml3Set},
      {"advanced", "off", kHtml3Set},
      {"advanced", "on", {}},
      {"intermediate", "", Union(kIntermediate, kHtml3Set)},
      {"beginner", "on", Without(AllRows(), {"HeadElements"})},
  };
  for (const Case& c : cases) {
    Preferences prefs = WithLevel(c.level);
    prefs.HTML3Menu = c.html3;
    RecordedMenus menus;
    ApplyStartupMenuLevel(menus, prefs);
    EXPECT_EQ(menus.hidden, c.hidden) << c.level << " / " << c.html3;
  }
}

TEST(MenuLevels, EveryRowNamesACatalogueItemWithTheSameCaption) {
  for (const MenuLevelRow& row : MenuLevelTable()) {
    const CatalogueItem* item = FindCatalogueItem(row.name);
    // ASSERT ends the test here on a missing item, before the lines below would dereference null.
    ASSERT_NE(item, nullptr) << row.name;
    EXPECT_EQ(item->caption, row.caption) << row.name;
    // Levels act on menu items, so a row must not name an item that is on the toolbar alone.
    EXPECT_NE(item->menu, CatalogueMenu::Toolbar) << row.name;
  }
}

}  // namespace
}  // namespace qm
