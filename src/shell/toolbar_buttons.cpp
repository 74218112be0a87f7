/*
 * Keeps the enabled flags for the toolbar's action rows and passes each setting on to the button's
 * follower, if one is registered.
 */
#include "shell/toolbar_buttons.h"

#include "tags/command_table.h"

namespace qm {

ToolbarButtons::ToolbarButtons() {
  for (const CommandRow& row : CommandRowsOf(CommandBar::Toolbar))
    if (row.kind == RowKind::Action) names_.emplace_back(row.name);
  for (const std::string& n : names_) enabled_[n] = true;
}

void ToolbarButtons::Set(const std::string& name, bool enabled) {
  enabled_[name] = enabled;
  // The flag is stored first, so a follower that calls IsEnabled sees the new value.
  if (auto it = followers_.find(name); it != followers_.end() && it->second) it->second(enabled);
}

void ToolbarButtons::EnableToolbarButtons() {
  for (const std::string& n : names_) Set(n, true);
}

void ToolbarButtons::DisableToolbarButtons() {
  for (const std::string& n : names_) Set(n, n == "SSCommand13" || n == "SSCommand14");
}

bool ToolbarButtons::IsEnabled(const std::string& name) const {
  const auto it = enabled_.find(name);
  // A name that was never set counts as disabled.
  return it != enabled_.end() && it->second;
}

void ToolbarButtons::Follow(const std::string& name, std::function<void(bool)> apply) {
  // A button built late catches up at once; a second Follow for the same name replaces the first.
  if (apply) apply(IsEnabled(name));
  followers_[name] = std::move(apply);
}

}  // namespace qm
