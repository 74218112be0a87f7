#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "settings/preference_keys.h"

namespace qm {

class SettingsStore;

inline constexpr int kRecentFileCount = PreferenceNumberCount(PrefKey::RecentFile);

// "RecentFile1" .. "RecentFile4"; place 1 is the most recent.
std::string RecentFileKey(int place);

// A place holds no file when its value begins with "Not Used" (case counts)
// or is empty; a missing key reads as "Not Used".
bool IsFreeRecentPlace(std::string_view value);

// The stored values of places 1..4, as stored ("Not Used" for a missing key).
std::array<std::string, kRecentFileCount> ReadRecentFiles(const SettingsStore& store);

// The recent-file entries of one File menu: a separator and entries 1..4,
// each with a caption (the full path it opens) and a visibility. The main
// window and each document window keep one, and draw their menus from it.
class RecentFileMenu {
 public:
  RecentFileMenu();

  // Copies the stored list in: a place holding a file shows its path in its
  // entry and shows the separator; a free place hides its entry.
  void Refresh(const SettingsStore& store);

  // True when `path` equals, byte for byte and with case, the caption of a
  // shown entry.
  bool IsRecentFile(std::string_view path) const;

  // The entries as a menu shows them: an entry's caption, empty while hidden.
  std::array<std::string, kRecentFileCount> Shown() const;
  // The menu that shows those entries.
  static RecentFileMenu Showing(const std::array<std::string, kRecentFileCount>& shown);

  bool SeparatorVisible() const { return separatorVisible_; }
  // Entry 1..4.
  const std::string& Caption(int entry) const { return captions_.at(Index(entry)); }
  bool Visible(int entry) const { return visible_.at(Index(entry)); }

 private:
  static size_t Index(int entry) { return static_cast<size_t>(entry - 1); }

  bool separatorVisible_ = false;
  std::array<std::string, kRecentFileCount> captions_;
  std::array<bool, kRecentFileCount> visible_{};
};

// Puts `path` at the top of the stored list unless the main window's menu
// already lists it (the order then stays), and then calls `refreshMenus`.
// The places holding files move down one, the oldest dropping off the end;
// free places between them are closed up rather than copied, so no file is
// listed twice.
void AddRecentFile(SettingsStore& store, const RecentFileMenu& mainMenu, std::string_view path,
                   const std::function<void()>& refreshMenus);

}  // namespace qm
