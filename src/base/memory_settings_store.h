#pragma once

#include <map>
#include <string>
#include <utility>

#include "base/settings_store.h"

namespace qm {

// A store that lives and dies with the object, for tests and for running
// without a settings file. Sections and keys match without regard to case,
// like the file store.
class MemorySettingsStore : public SettingsStore {
 public:
  std::string Read(std::string_view section, std::string_view key, std::string_view fallback) const override;
  void Write(std::string_view section, std::string_view key, std::string_view value) override;

  using Values = std::map<std::pair<std::string, std::string>, std::string>;
  // Every value, keyed by lower-cased section and key; tests compare it
  // before and after an action to prove what was written.
  const Values& values() const { return values_; }
  int writeCount() const { return writes_; }

 private:
  Values values_;
  int writes_ = 0;
};

}  // namespace qm
