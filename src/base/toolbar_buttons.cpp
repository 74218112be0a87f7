/*
 * Keeps an enabled flag per button name and passes each change on to at most one callback for that
 * name. The constructor fixes the list of names, and the two bulk switches walk it through Set, so
 * the callbacks hear of bulk changes too.
 */
#include "base/toolbar_buttons.h"

namespace qm {

ToolbarButtons::ToolbarButtons() {
  // Both ends are included: SSCommand22 with 0 and 4 gives SSCommand22(0) to SSCommand22(4).
  auto indexed = [this](const std::string& base, int from, int to) {
    for (int i = from; i <= to; ++i) names_.push_back(base + "(" + std::to_string(i) + ")");
  };
  for (int i = 1; i <= 39; ++i) {
    const std::string name = "SSCommand" + std::to_string(i);
    // The palettes' button arrays have one entry per index.
    if (i == 22)
      indexed(name, 0, 4);
    else if (i == 25)
      indexed(name, 0, 4);
    else if (i == 26)
      indexed(name, 0, 8);
    else
      names_.push_back(name);
  }
  indexed("Command1", 0, 4);
  for (const std::string& n : names_) enabled_[n] = true;
}

void ToolbarButtons::Set(const std::string& name, bool enabled) {
  enabled_[name] = enabled;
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
  return it != enabled_.end() && it->second;
}

void ToolbarButtons::Follow(const std::string& name, std::function<void(bool)> apply) {
  // Applied at once, so that a late follower starts in step; an unknown name counts as disabled.
  if (apply) apply(IsEnabled(name));
  followers_[name] = std::move(apply);
}

}  // namespace qm
