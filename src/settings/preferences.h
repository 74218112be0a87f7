#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class EditSurface;
class Prompts;
class SettingsStore;

// The program-wide record of preference values, one field per settings key,
// filled by LoadPreferences. Other code reads these fields, not the store.
struct Preferences {
  std::string FontName;
  std::int16_t FontSize = 10;
  std::string WorkingDirectory;
  std::string ImageDirectory;
  std::string Browser;
  std::string Browser2;
  std::string ImageMapper;
  std::string FTPClient;
  std::string PrinterProgram;
  std::int16_t LeftXCoord = 0;
  std::int16_t LeftYCoord = 0;
  std::int16_t WindowXSize = 0;
  std::int16_t WindowYSize = 0;
  std::string DocumentStartBox;
  std::string MainMenuBox;
  std::string ColorTags;
  std::string TableColorTags;
  std::string QuoteColorTags;
  std::string HTML3Menu;
  std::string MenuSystem;
  std::string StructMenu;
  std::string AnchorMenu;
  std::string FormsMenu;
  std::string TablesMenu;
  std::string NetscapeMenu;
  std::string IEMenu;
  std::string JavaMenu;
  std::array<std::string, 16> FavoriteURLs;  // slots 1..15; 0 unused
  std::array<std::string, 9> ButtonText;     // slots 4..8; 0..3 unused
  std::array<std::string, 9> ButtonInsText;  // slots 4..8; 0..3 unused
};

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
