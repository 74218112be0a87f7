#include <QAction>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "qt/command_menus.h"
#include "support/fake_workspace.h"
#include "support/golden.h"
#include "tags/command_table.h"

namespace qm {
namespace {

// One line per built entry: the enclosing captions, the object name, the
// caption and shortcut, and whether it is a line or disabled.
void Walk(const QMenu* menu, const std::string& path, std::string& out) {
  for (const QAction* action : menu->actions()) {
    out += path + " | " + action->objectName().toStdString();
    if (action->isSeparator())
      out += " ----";
    else
      out += " \"" + action->text().toStdString() + "\"";
    const std::string shortcut = action->shortcut().toString(QKeySequence::PortableText).toStdString();
    if (!shortcut.empty()) out += " " + shortcut;
    if (!action->isEnabled()) out += " disabled";
    out += "\n";
    if (action->menu() != nullptr) Walk(action->menu(), path + " | " + action->text().toStdString(), out);
  }
}

// A bar's menus built over a recording handler for every command but the
// builders', which stay unregistered as they are until their dialogs exist.
struct Built {
  explicit Built(CommandBar bar, bool registerAll = true) {
    for (const CommandRow& row : CommandTable())
      if (!row.command.empty() && (registerAll || row.command == kTagCommand))
        handlers.Register(row.command, [this](Workspace&, const CommandRow& r) { ran.emplace_back(r.name); });
    menus = BuildCommandMenus(CommandTable(), bar, &owner, handlers, workspace);
  }
  QAction* Action(const char* name) { return owner.findChild<QAction*>(name); }

  FakeWorkspace workspace;
  CommandHandlers handlers;
  QWidget owner;
  QList<QMenu*> menus;
  std::vector<std::string> ran;
};

// Both windows' menus as built from the table, kept as a reviewed
// rendering. Hidden entries (the recent files while free, rows a menu level
// hides) read as disabled, as Qt counts them.
TEST(CommandMenus, BuiltMenusAsReviewed) {
  for (CommandBar bar : {CommandBar::Document, CommandBar::Main}) {
    Built w(bar);
    std::string built;
    for (const QMenu* menu : w.menus) Walk(menu, menu->title().toStdString(), built);
    ExpectGolden(bar == CommandBar::Document ? "command_menus/document.txt" : "command_menus/main.txt", built);
  }
}

TEST(CommandMenus, ARowWithoutAHandlerIsBuiltDisabled) {
  Built w(CommandBar::Document, /*registerAll=*/false);
  for (const char* name : {"mnuSave", "mnuSFind", "Hypertext", "mnuLinkBrowser1"}) {
    ASSERT_NE(w.Action(name), nullptr) << name;
    EXPECT_FALSE(w.Action(name)->isEnabled()) << name;
  }
  EXPECT_TRUE(w.Action("Bold")->isEnabled());
}

TEST(CommandMenus, EveryRowIsFoundByItsNameOnceAndRunsItsHandler) {
  for (CommandBar bar : {CommandBar::Document, CommandBar::Main}) {
    Built w(bar);
    for (const CommandRow& row : CommandTable()) {
      if (row.bar != bar || row.name.empty() || row.kind == RowKind::WindowList) continue;
      const QString name = QString::fromUtf8(row.name);
      const auto found = w.owner.findChildren<QAction*>(name);
      // A menu's own action carries its name as well as the menu does.
      EXPECT_EQ(found.size(), 1) << row.name;
      if (row.kind != RowKind::Action && row.kind != RowKind::Toggle) continue;
      w.ran.clear();
      found.front()->trigger();
      EXPECT_EQ(w.ran, std::vector<std::string>{std::string(row.name)});
    }
  }
}

TEST(CommandMenus, ShortcutsAreUniqueWithinEachWindow) {
  for (CommandBar bar : {CommandBar::Document, CommandBar::Main}) {
    std::map<std::string_view, std::string_view> owner;
    for (const CommandRow& row : CommandTable()) {
      if (row.bar != bar || row.shortcut.empty()) continue;
      const auto [it, fresh] = owner.emplace(row.shortcut, row.name);
      EXPECT_TRUE(fresh) << row.shortcut << " is both " << it->second << " and " << row.name;
    }
  }
}

TEST(CommandMenus, HiddenRowsAndFreeRecentEntriesStartHidden) {
  Built w(CommandBar::Document);
  EXPECT_FALSE(w.Action("mnuHTMLChecker")->isVisible());
  for (const char* name : {"mnuRecentFile(0)", "mnuRecentFile(1)", "mnuRecentFile(4)"})
    EXPECT_FALSE(w.Action(name)->isVisible()) << name;
  EXPECT_TRUE(w.Action("mnuToolbox")->isCheckable());
  EXPECT_EQ(w.Action("Bold")->shortcutContext(), Qt::WindowShortcut);
}

}  // namespace
}  // namespace qm
