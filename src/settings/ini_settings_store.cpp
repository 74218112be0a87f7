/*
 * Serves settings from memory and writes the whole file out at each change. The constructor's load
 * decides whether the file may be written at all. Write loads it again, sets the value, then
 * saves; a failed load or save turns saving off for the rest of the run, while Read goes on
 * serving the values in memory.
 */
#include "settings/ini_settings_store.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/atomic_write.h"

namespace qm {

IniSettingsStore::IniSettingsStore(std::filesystem::path file) : file_(std::move(file)) { writable_ = Load(); }

bool IniSettingsStore::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) {
    ini_ = IniText();
    // A missing file counts as empty and may be created; a failed lookup makes the store
    // memory-only.
    return !ec;
  }
  if (std::filesystem::is_directory(file_, ec)) return false;
  std::ifstream in(file_, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  // Only the input stream is checked: an empty file sets the failbit of the output stream, yet it
  // is a valid file with no lines.
  if (in.bad()) return false;
  ini_ = IniText::Parse(text.str());
  return true;
}

std::string IniSettingsStore::Read(std::string_view section, std::string_view key, std::string_view fallback) const {
  auto value = ini_.Find(section, key);
  return value ? *value : std::string(fallback);
}

void IniSettingsStore::Write(std::string_view section, std::string_view key, std::string_view value) {
  if (writable_) {
    // Load can empty ini_ before it fails, so the old values are kept to go back to.
    IniText before = ini_;
    if (!Load()) {
      ini_ = std::move(before);
      writable_ = false;
    }
  }
  ini_.Set(section, key, value);
  if (!writable_) return;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  // Once the file cannot be written, this run keeps its values in memory:
  // loading the file again would lose them.
  if (WriteFileAtomically(file_, ini_.Serialize())) writable_ = false;
}

std::filesystem::path DefaultSettingsFile() {
  std::filesystem::path base;
  // A relative XDG_CONFIG_HOME is ignored; with no usable HOME either, the temporary directory
  // serves as the base.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".config";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return base / "Quillmark" / "Quillmark.ini";
}

}  // namespace qm
