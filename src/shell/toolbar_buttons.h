#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qm {

// The enabled state of the main window's toolbar buttons by name
// ("SSCommand13", "SSCommand22(3)", "Command1(0)"): one for every button row
// of the command table's toolbar bar. The buttons themselves register a
// callback to follow their state; the state is kept even for buttons not
// built yet.
class ToolbarButtons {
 public:
  ToolbarButtons();

  // Every button, New and Open included.
  void EnableToolbarButtons();
  // Every button but New (SSCommand13) and Open (SSCommand14).
  void DisableToolbarButtons();

  bool IsEnabled(const std::string& name) const;
  const std::vector<std::string>& names() const { return names_; }
  // Called with the new state whenever the button's state is set.
  void Follow(const std::string& name, std::function<void(bool)> apply);

 private:
  void Set(const std::string& name, bool enabled);

  std::vector<std::string> names_;
  std::map<std::string, bool> enabled_;
  std::map<std::string, std::function<void(bool)>> followers_;
};

}  // namespace qm
