#pragma once

#include <span>
#include <string_view>

#include "base/command_table.h"

namespace qm {

struct CatalogueItem;

// Every menu item of both windows and every palette button, in the order
// the menus and pages show them: the document window's nine menus with the
// tag catalogue's rows inside "&Insert HTML", "Fo&rmat" and
// "&HTML Extensions", then the main window's short menus, then the
// toolbar's two fixed rows and its palette pages. A row's parent comes
// before it.
std::span<const CommandRow> CommandTable();

// The rows of one bar, in order.
std::vector<CommandRow> CommandRowsOf(CommandBar bar);

// The row of that name in that bar, or nullptr.
const CommandRow* FindCommandRow(CommandBar bar, std::string_view name);

// The command id of every row that performs a tag catalogue edit; its
// handler finds the catalogue row by the command row's name.
inline constexpr std::string_view kTagCommand = "tag";

}  // namespace qm
