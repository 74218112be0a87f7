#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/preferences.h"

namespace qm {

class EditSurface;
class Prompts;
class SettingsStore;

// One settings key with its section and default, as the store knows it.
struct PreferenceKey {
  std::string_view section;
  std::string_view key;
  std::string_view fallback;
};

inline constexpr std::string_view kDefaultFolder = "c:\\";
inline constexpr std::string_view kRecentFileUnused = "Not Used";

// Every key the program keeps, in one table: numbered keys are listed once per
// number ("URL1" .. "URL15", "ButtonText4" .. "ButtonText8",
// "RecentFile1" .. "RecentFile4").
const std::vector<PreferenceKey>& PreferenceKeys();
// The default of a key in the table; empty when the key is unknown.
std::string_view PreferenceDefault(std::string_view section, std::string_view key);

// What LoadPreferences touches besides the record.
struct PreferencesContext {
  std::string programFolder;
  int screenWidthTwips = 0;
  int screenHeightTwips = 0;
  EditSurface* activeEditor = nullptr;  // gets the font, when a document is open
  // Caption of the main window's user button 0..4 (settings keys 4..8).
  std::function<void(int button, const std::string& caption)> setUserButtonCaption;
};

// Fills `prefs` from the store in the program's fixed order; a step that
// fails leaves its fields as they were.
void LoadPreferences(Preferences& prefs, const SettingsStore& store, Prompts& prompts,
                     const PreferencesContext& context);

// "on" or empty, without regard to case: the flags that default to on.
bool OnOrEmpty(std::string_view flag);

// A window placement value as written at shutdown: a leading blank for values
// of 0 and above (" 765"), a minus sign otherwise ("-20").
std::string PlacementText(long twips);

}  // namespace qm
