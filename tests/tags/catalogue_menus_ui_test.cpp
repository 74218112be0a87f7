/*
 * Checks the menus built from the tag catalogue against the catalogue itself, using real Qt menus
 * under a widget that is never shown. Window builds the three menus and records the names of
 * triggered items; Walk flattens the menus into Entry values that can be compared with rows. The
 * later tests find actions by object name to check triggering, enabling and menu levels.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/preferences.h"
#include "tags/catalogue_menus.h"
#include "tags/menu_level_actions.h"
#include "tags/tag_catalogue.h"

namespace qm {
namespace {

// One menu action in comparable form. Equality covers all the fields, so a wrong order, path,
// shortcut or state shows up as a difference.
struct Entry {
  std::string path;  // enclosing captions, joined with " | "
  std::string name;
  std::string caption;
  std::string shortcut;
  bool separator = false;
  bool enabled = true;

  friend bool operator==(const Entry&, const Entry&) = default;
};

// GoogleTest finds this by its name and argument type and uses it to print entries when a
// comparison fails.
void PrintTo(const Entry& e, std::ostream* os) {
  *os << "{" << e.path << " | " << e.name << " \"" << e.caption << "\" " << e.shortcut
      << (e.separator ? " sep" : "") << (e.enabled ? "" : " disabled") << "}";
}

// Lists a submenu's own action before its contents, so the result is in depth-first order; the
// comparison needs the catalogue rows in that same order.
void Walk(const QMenu* menu, const std::string& path, std::vector<Entry>& out) {
  for (const QAction* action : menu->actions()) {
    out.push_back({path, action->objectName().toStdString(), action->text().toStdString(),
                   action->shortcut().toString(QKeySequence::PortableText).toStdString(),
                   action->isSeparator(), action->isEnabled()});
    if (action->menu() != nullptr)
      Walk(action->menu(), path + " | " + action->text().toStdString(), out);
  }
}

// The members are initialized in this order: the bar needs the widget, and the menus need the bar.
// Qt's parent links own the bar and menus, so the raw pointers are not deleted here.
struct Window {
  QWidget widget;
  QMenuBar* bar = new QMenuBar(&widget);
  QMenu* insertHtml = bar->addMenu("&Insert HTML");
  QMenu* format = bar->addMenu("Fo&rmat");
  QMenu* extensions = bar->addMenu("&HTML Extensions");
  std::vector<std::string> triggered;

  Window() {
    // The handler captures this, so the Window must stay in place while its actions can fire.
    FillCatalogueMenus(insertHtml, format, extensions, &widget,
                       [this](const CatalogueItem& item) { triggered.emplace_back(item.name); });
  }
  QAction* Action(const char* name) { return widget.findChild<QAction*>(name); }
};

TEST(CatalogueMenus, BuiltMenusReadBackAsTheCatalogue) {
  Window w;
  std::vector<Entry> built;
  for (const QMenu* menu : {w.insertHtml, w.format, w.extensions})
    Walk(menu, menu->title().toStdString(), built);

  std::vector<Entry> want;
  for (const CatalogueItem& item : TagCatalogue()) {
    // Toolbar rows are in the catalogue but not in these three menus.
    if (item.menu == CatalogueMenu::Toolbar) continue;
    std::string path(MenuCaption(item.menu));
    for (std::string_view sub : SubmenuPath(item)) path += " | " + std::string(sub);
    // Builder rows are expected disabled, since nothing has enabled them yet.
    want.push_back({path, std::string(item.name), std::string(item.caption),
                    std::string(item.shortcut), item.kind == ItemKind::Separator,
                    item.kind != ItemKind::Builder});
  }
  EXPECT_EQ(built, want);
}

TEST(CatalogueMenus, EveryItemIsFoundUnderTheWindowByName) {
  Window w;
  for (const CatalogueItem& item : TagCatalogue()) {
    if (item.menu == CatalogueMenu::Toolbar) continue;
    // The search goes through all descendants, so a size of 1 proves both that the item exists and
    // that its name is unique.
    const auto found = w.widget.findChildren<QAction*>(QString::fromUtf8(item.name));
    EXPECT_EQ(found.size(), 1) << item.name;
    // Separators and submenus are left out of the shortcut check.
    if (!found.isEmpty() && item.kind != ItemKind::Separator && item.kind != ItemKind::Submenu) {
      EXPECT_EQ(found.front()->shortcutContext(), Qt::WindowShortcut) << item.name;
    }
  }
}

TEST(CatalogueMenus, TriggeringAnItemHandsItsRowToTheHandler) {
  Window w;
  w.Action("Bold")->trigger();
  w.Action("mnuIndentnum(10)")->trigger();
  EXPECT_EQ(w.triggered, (std::vector<std::string>{"Bold", "mnuIndentnum(10)"}));
}

TEST(CatalogueMenus, DialogItemsWaitToBeEnabled) {
  Window w;
  QAction* hypertext = w.Action("Hypertext");
  ASSERT_NE(hypertext, nullptr);
  EXPECT_FALSE(hypertext->isEnabled());
  EnableCatalogueItem(&w.widget, "Hypertext", true);
  EXPECT_TRUE(hypertext->isEnabled());
  // A disabled action ignores trigger, so the recorded name also proves that enabling took effect.
  hypertext->trigger();
  EXPECT_EQ(w.triggered, std::vector<std::string>{"Hypertext"});
  EnableCatalogueItem(&w.widget, "Hypertext", false);
  EXPECT_FALSE(hypertext->isEnabled());
}

TEST(CatalogueMenus, MenuLevelHidesItemsSubmenusAndSeparatorsOfTheWindow) {
  Window w;
  Preferences prefs;
  prefs.MenuSystem = "Beginner";
  ApplyMenuLevel(&w.widget, prefs);
  // Visibility is read from the actions themselves, so the window need not be shown.
  for (const char* hidden : {"mnuTable", "mnuForm", "sep14", "mnuJavaTags", "mnuTab", "BASE"})
    EXPECT_FALSE(w.Action(hidden)->isVisible()) << hidden;
  for (const char* shown : {"HeadElements", "BODY", "Bold", "mnuDate", "mnuCenter"})
    EXPECT_TRUE(w.Action(shown)->isVisible()) << shown;
}

TEST(CatalogueMenus, StartupLevelHidesTheHtml3SetWhenItsFlagIsEmpty) {
  Window w;
  Preferences prefs;  // advanced, "HTML3Menu" empty
  ApplyStartupMenuLevel(&w.widget, prefs);
  // mnuCode belongs to the HTML 3 set and mnuSUB does not, so the pair shows that the flag hides
  // that set and not the whole level.
  EXPECT_FALSE(w.Action("mnuCode")->isVisible());
  EXPECT_TRUE(w.Action("mnuSUB")->isVisible());
}

}  // namespace
}  // namespace qm
