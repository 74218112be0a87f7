#pragma once

#include <filesystem>
#include <string>

#include "base/settings_store.h"
#include "settings/ini_text.h"

namespace qm {

// The settings store as one INI file per user. Reads come from the file as
// loaded; each write loads the file again (another run may have written it),
// sets the value and replaces the file whole or not at all (see
// WriteFileAtomically), so a failed write never damages it. A file that
// exists but cannot be read is never overwritten: its values are unknown, not
// empty, so this run keeps its writes in memory.
class IniSettingsStore : public SettingsStore {
 public:
  explicit IniSettingsStore(std::filesystem::path file);

  std::string Read(std::string_view section, std::string_view key, std::string_view fallback) const override;
  void Write(std::string_view section, std::string_view key, std::string_view value) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  // Loads the file into ini_; false when it exists but cannot be read.
  bool Load();

  std::filesystem::path file_;
  IniText ini_;
  bool writable_ = true;
};

// $XDG_CONFIG_HOME/Quillmark/Quillmark.ini, or ~/.config/Quillmark/Quillmark.ini.
std::filesystem::path DefaultSettingsFile();

}  // namespace qm
