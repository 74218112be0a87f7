#pragma once

#include <string>
#include <string_view>

namespace qm {

// The per-user store of the program's preferences: string values addressed
// by a section and a key. Nothing is deleted or enumerated.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The stored string, or `fallback` when nothing is stored under the key. A
  // stored empty string comes back empty, not as the fallback.
  virtual std::string Read(std::string_view section, std::string_view key, std::string_view fallback) const = 0;
  // Creates or overwrites a value; the very next Read sees it. Failures to
  // persist are silent: the value still holds for this run.
  virtual void Write(std::string_view section, std::string_view key, std::string_view value) = 0;
};

}  // namespace qm
