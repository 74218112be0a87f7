#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "base/preferences.h"

namespace qm {

class EditSurface;
class Prompts;
class SettingsStore;

// Every settings key the program keeps, named after the key. A numbered key
// ("URL1".."URL15", "ButtonText4".."ButtonText8", "ButtonInsText4"..
// "ButtonInsText8", "RecentFile1".."RecentFile4") is one entry for all its
// numbers.
enum class PrefKey : std::uint8_t {
  FontName,
  FontSize,
  WorkingDirectory,
  ImageDirectory,
  Browser,
  Browser2,
  ImageMapper,
  FTPClient,
  PrinterProgram,
  LeftXCoord,
  LeftYCoord,
  WindowXSize,
  WindowYSize,
  DocumentStartBox,
  MainMenuBox,
  ColorTags,
  TableColorTags,
  QuoteColorTags,
  HTML3Menu,
  MenuSystem,
  StructMenu,
  AnchorMenu,
  FormsMenu,
  TablesMenu,
  NetscapeMenu,
  IEMenu,
  JavaMenu,
  URL,
  ButtonText,
  ButtonInsText,
  RecentFile,
};
inline constexpr std::size_t kPrefKeyCount = static_cast<std::size_t>(PrefKey::RecentFile) + 1;

// Where a key's value lives in the record: a text field; a 16-bit number,
// read by the settings' numeric rule; or slot n of a numbered list. The
// recent-file list has no field: it lives in the store alone.
using TextField = std::string Preferences::*;
using NumberField = std::int16_t Preferences::*;
using SlotField = std::string& (*)(Preferences&, int number);
using PreferenceField = std::variant<std::monostate, TextField, NumberField, SlotField>;

// One row of the key table: where the key is stored, its default and its
// field. A numbered key stores `key` followed by a number from firstNumber
// to lastNumber.
struct PreferenceKey {
  PrefKey id;
  std::string_view section;
  std::string_view key;
  std::string_view fallback;
  PreferenceField field;
  int firstNumber = 0;
  int lastNumber = 0;

  constexpr bool Numbered() const { return firstNumber != 0; }
};

inline constexpr std::string_view kDefaultFolder = "c:\\";
inline constexpr std::string_view kRecentFileUnused = "Not Used";

// The table of every key, one row per PrefKey in the enum's order. All
// reading and writing of preferences goes through it, so each section and
// key is spelled only there.
const std::array<PreferenceKey, kPrefKeyCount>& PreferenceKeys();
const PreferenceKey& PreferenceRow(PrefKey id);

// The stored name of a key: "MainMenuBox", or for a numbered key its name
// with the number ("URL7"). A number outside the key's range, or a number
// given to a key without numbers, throws std::out_of_range: it would reach a
// key the program never reads.
std::string PreferenceKeyName(PrefKey id, int number = 0);

// The stored value of a key, or the key's default when nothing is stored.
std::string ReadPreference(const SettingsStore& store, PrefKey id, int number = 0);

// Stores one value under a key; the numbered form takes the key's number.
void WritePreference(SettingsStore& store, PrefKey id, std::string_view value);
void WritePreference(SettingsStore& store, PrefKey id, int number, std::string_view value);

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

// The main window's placement at shutdown, in twips: left edge, top edge,
// width and height, written in that order as PlacementText.
void WriteWindowPlacement(SettingsStore& store, long leftTwips, long topTwips, long widthTwips,
                          long heightTwips);

}  // namespace qm
