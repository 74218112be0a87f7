/*
 * Keeps the list of recently opened files in the settings store and mirrors it into the File
 * menus' entries. The store is the master: adding a file rewrites the changed places there, and
 * the menus follow only when they are refreshed from it. Both sides use the same test for a free
 * place.
 */
#include "files/recent_files.h"

#include <vector>

#include "base/settings_store.h"
#include "settings/preference_keys.h"

namespace qm {

std::string RecentFileKey(int place) { return PreferenceKeyName(PrefKey::RecentFile, place); }

bool IsFreeRecentPlace(std::string_view value) {
  return value.empty() || value.substr(0, kRecentFileUnused.size()) == kRecentFileUnused;
}

std::array<std::string, kRecentFileCount> ReadRecentFiles(const SettingsStore& store) {
  std::array<std::string, kRecentFileCount> values;
  for (int place = 1; place <= kRecentFileCount; ++place)
    values[static_cast<size_t>(place - 1)] = ReadPreference(store, PrefKey::RecentFile, place);
  return values;
}

// The key names are only placeholders: every entry starts hidden, so they are neither shown nor
// matched as paths.
RecentFileMenu::RecentFileMenu() {
  for (int entry = 1; entry <= kRecentFileCount; ++entry) captions_[Index(entry)] = RecentFileKey(entry);
}

void RecentFileMenu::Refresh(const SettingsStore& store) {
  const auto values = ReadRecentFiles(store);
  separatorVisible_ = false;
  for (size_t k = 0; k < values.size(); ++k) {
    visible_[k] = !IsFreeRecentPlace(values[k]);
    // A hidden entry keeps its old caption, which is why readers of captions_ check visible_
    // first.
    if (!visible_[k]) continue;
    captions_[k] = values[k];
    separatorVisible_ = true;
  }
}

std::array<std::string, kRecentFileCount> RecentFileMenu::Shown() const {
  std::array<std::string, kRecentFileCount> shown;
  for (size_t k = 0; k < shown.size(); ++k)
    if (visible_[k]) shown[k] = captions_[k];
  return shown;
}

// The reverse of Shown: an empty string means a hidden entry.
RecentFileMenu RecentFileMenu::Showing(const std::array<std::string, kRecentFileCount>& shown) {
  RecentFileMenu menu;
  for (size_t k = 0; k < shown.size(); ++k) {
    menu.visible_[k] = !shown[k].empty();
    if (!menu.visible_[k]) continue;
    menu.captions_[k] = shown[k];
    menu.separatorVisible_ = true;
  }
  return menu;
}

bool RecentFileMenu::IsRecentFile(std::string_view path) const {
  for (size_t k = 0; k < captions_.size(); ++k)
    if (visible_[k] && captions_[k] == path) return true;
  return false;
}

void AddRecentFile(SettingsStore& store, const RecentFileMenu& mainMenu, std::string_view path,
                   const std::function<void()>& refreshMenus) {
  if (!mainMenu.IsRecentFile(path)) {
    const auto stored = ReadRecentFiles(store);
    std::vector<std::string> list{std::string(path)};
    // The size check drops the oldest file once all places are taken.
    for (const std::string& value : stored)
      if (!IsFreeRecentPlace(value) && list.size() < stored.size()) list.push_back(value);
    // Writes only what changes: in the usual list without gaps this is
    // every place that held a file, plus the one after it.
    for (size_t k = 0; k < stored.size(); ++k) {
      // With A and B stored in places 1 and 2, adding C writes C, A, B to places 1 to 3 and leaves
      // place 4 alone.
      const std::string_view want = k < list.size() ? std::string_view(list[k]) : kRecentFileUnused;
      const bool unchanged = k < list.size() ? stored[k] == want : IsFreeRecentPlace(stored[k]);
      if (!unchanged) WritePreference(store, PrefKey::RecentFile, static_cast<int>(k) + 1, want);
    }
  }
  // Runs for a listed path too, so menus catch up with the store.
  if (refreshMenus) refreshMenus();
}

}  // namespace qm
