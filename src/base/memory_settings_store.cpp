/*
 * Keeps settings in a map; reading and writing must lower-case section and key alike, or stored
 * values would not be found.
 */
#include "base/memory_settings_store.h"

#include "base/ascii.h"

namespace qm {

std::string MemorySettingsStore::Read(std::string_view section, std::string_view key, std::string_view fallback) const {
  const auto it = values_.find({AsciiLower(section), AsciiLower(key)});
  return it == values_.end() ? std::string(fallback) : it->second;
}

void MemorySettingsStore::Write(std::string_view section, std::string_view key, std::string_view value) {
  values_[{AsciiLower(section), AsciiLower(key)}] = std::string(value);
  // Writing an unchanged value counts too.
  ++writes_;
}

}  // namespace qm
