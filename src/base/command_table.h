#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qm {

class Workspace;

// Which window a row of the command table belongs to.
enum class CommandBar {
  Document,  // the document window's menu bar
  Main,      // the main window's short menu bar, shown while no document is open
  Toolbar,   // the main window's palette buttons
};

enum class RowKind {
  Menu,             // a top-level menu of its bar
  Submenu,          // a submenu; its rows name it as parent
  Separator,        // a line; named when menu levels hide it
  Action,           // an item that runs its command
  Toggle,           // an item with a check mark that runs its command
  RecentSeparator,  // the line above the recent files, hidden while none is listed
  RecentFile,       // recent file entry `number`, hidden while free
  WindowList,       // where the list of open document windows goes
};

// One menu item, menu or button. The object name is the one people and
// tests find the item by; the command is the id its handler is registered
// by. Shortcuts are written the portable way ("Ctrl+S", "F2", "Shift+F1").
struct CommandRow {
  CommandBar bar = CommandBar::Document;
  std::string_view parent;  // the enclosing Menu or Submenu row; empty for a Menu
  std::string_view name;
  std::string_view caption;
  std::string_view shortcut;
  RowKind kind = RowKind::Action;
  std::string_view command;
  int number = 0;
  bool hidden = false;  // built hidden, whatever the menu level
};

using CommandHandler = std::function<void(Workspace&, const CommandRow&)>;

// The one map from command id to handler. A row whose command has no
// handler is shown disabled; registering the handler makes it live.
class CommandHandlers {
 public:
  void Register(std::string_view command, CommandHandler handler);
  const CommandHandler* Find(std::string_view command) const;
  bool Has(std::string_view command) const { return Find(command) != nullptr; }
  // Runs the row's handler; false when it has none.
  bool Run(Workspace& workspace, const CommandRow& row) const;

 private:
  std::map<std::string, CommandHandler, std::less<>> handlers_;
};

}  // namespace qm
