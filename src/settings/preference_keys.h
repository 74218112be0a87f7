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
  RecoveryEnabled,
};
inline constexpr std::size_t kPrefKeyCount = static_cast<std::size_t>(PrefKey::RecoveryEnabled) + 1;

// Where a key's value lives in the record: a text field; a 16-bit number,
// read by the settings' numeric rule; or slot n of a numbered list. The
// recent-file list and the recovery switch have no field: they live in the
// store alone.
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

namespace key_table {

using enum PrefKey;

inline constexpr SlotField kFavoriteUrlSlot = [](Preferences& p, int n) -> std::string& {
  return p.FavoriteURLs.at(static_cast<std::size_t>(n));
};
inline constexpr SlotField kButtonTextSlot = [](Preferences& p, int n) -> std::string& {
  return p.ButtonText.at(static_cast<std::size_t>(n));
};
inline constexpr SlotField kButtonInsTextSlot = [](Preferences& p, int n) -> std::string& {
  return p.ButtonInsText.at(static_cast<std::size_t>(n));
};

// The table of every key, one row per PrefKey in the enum's order. All
// reading and writing of preferences goes through it, so each section and
// key is spelled only here.
inline constexpr std::array<PreferenceKey, kPrefKeyCount> kRows = {{
    {FontName, "Font", "FontName", "MS Sans Serif", &Preferences::FontName},
    {FontSize, "Font", "FontSize", "10", &Preferences::FontSize},
    {WorkingDirectory, "Directory", "WorkingDirectory", kDefaultFolder, &Preferences::WorkingDirectory},
    {ImageDirectory, "Directory", "ImageDirectory", kDefaultFolder, &Preferences::ImageDirectory},
    {Browser, "Apps", "Browser", kDefaultFolder, &Preferences::Browser},
    {Browser2, "Apps", "Browser2", kDefaultFolder, &Preferences::Browser2},
    {ImageMapper, "Apps", "ImageMapper", kDefaultFolder, &Preferences::ImageMapper},
    {FTPClient, "Apps", "FTPClient", kDefaultFolder, &Preferences::FTPClient},
    {PrinterProgram, "Apps", "PrinterProgram", kDefaultFolder, &Preferences::PrinterProgram},
    {LeftXCoord, "Window", "LeftXCoord", "0", &Preferences::LeftXCoord},
    {LeftYCoord, "Window", "LeftYCoord", "0", &Preferences::LeftYCoord},
    {WindowXSize, "Window", "WindowXSize", "5000", &Preferences::WindowXSize},
    {WindowYSize, "Window", "WindowYSize", "5000", &Preferences::WindowYSize},
    {DocumentStartBox, "Miscellaneous", "DocumentStartBox", "on", &Preferences::DocumentStartBox},
    {MainMenuBox, "Miscellaneous", "MainMenuBox", "on", &Preferences::MainMenuBox},
    {ColorTags, "Miscellaneous", "ColorTags", "on", &Preferences::ColorTags},
    {TableColorTags, "Miscellaneous", "TableColorTags", "on", &Preferences::TableColorTags},
    {QuoteColorTags, "Miscellaneous", "QuoteColorTags", "on", &Preferences::QuoteColorTags},
    {HTML3Menu, "Menu", "HTML3Menu", "off", &Preferences::HTML3Menu},
    {MenuSystem, "Menu", "MenuSystem", "", &Preferences::MenuSystem},
    {StructMenu, "Menu", "StructMenu", "off", &Preferences::StructMenu},
    {AnchorMenu, "Menu", "AnchorMenu", "off", &Preferences::AnchorMenu},
    {FormsMenu, "Menu", "FormsMenu", "off", &Preferences::FormsMenu},
    {TablesMenu, "Menu", "TablesMenu", "off", &Preferences::TablesMenu},
    {NetscapeMenu, "Menu", "NetscapeMenu", "off", &Preferences::NetscapeMenu},
    {IEMenu, "Menu", "IEMenu", "off", &Preferences::IEMenu},
    {JavaMenu, "Menu", "JavaMenu", "off", &Preferences::JavaMenu},
    {URL, "Favorite URLs", "URL", "", kFavoriteUrlSlot, 1, 15},
    {ButtonText, "Toolbox", "ButtonText", "", kButtonTextSlot, 4, 8},
    {ButtonInsText, "Toolbox", "ButtonInsText", "", kButtonInsTextSlot, 4, 8},
    {RecentFile, "Startup", "RecentFile", kRecentFileUnused, {}, 1, 4},
    // Whether unsaved work is kept as recovery copies; read where it is used.
    {RecoveryEnabled, "Recovery", "Enabled", "on", {}},
}};

}  // namespace key_table

constexpr const std::array<PreferenceKey, kPrefKeyCount>& PreferenceKeys() { return key_table::kRows; }
constexpr const PreferenceKey& PreferenceRow(PrefKey id) { return key_table::kRows[static_cast<std::size_t>(id)]; }

// The number of keys a numbered key has ("URL" has 15).
constexpr int PreferenceNumberCount(PrefKey id) {
  return PreferenceRow(id).lastNumber - PreferenceRow(id).firstNumber + 1;
}

namespace key_table {

// PreferenceRow indexes the table by the enum, so the rows must follow it.
constexpr bool RowsFollowTheEnum() {
  for (std::size_t i = 0; i < kRows.size(); ++i)
    if (static_cast<std::size_t>(kRows[i].id) != i) return false;
  return true;
}
static_assert(RowsFollowTheEnum(), "the key table must list its rows in PrefKey order");

// A numbered key's numbers must fit the slots of its list in the record.
static_assert(PreferenceRow(URL).lastNumber < std::tuple_size_v<decltype(Preferences::FavoriteURLs)>);
static_assert(PreferenceRow(ButtonText).lastNumber < std::tuple_size_v<decltype(Preferences::ButtonText)>);
static_assert(PreferenceRow(ButtonInsText).lastNumber < std::tuple_size_v<decltype(Preferences::ButtonInsText)>);
// Each user button has a caption and a text, under the same numbers.
static_assert(PreferenceRow(ButtonText).firstNumber == PreferenceRow(ButtonInsText).firstNumber &&
              PreferenceRow(ButtonText).lastNumber == PreferenceRow(ButtonInsText).lastNumber);

}  // namespace key_table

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

// Whether the store holds any of the main window's four placement values
// (a first run holds none).
bool WindowPlacementStored(const SettingsStore& store);

// The main window's placement at shutdown, in twips: left edge, top edge,
// width and height, written in that order as PlacementText.
void WriteWindowPlacement(SettingsStore& store, long leftTwips, long topTwips, long widthTwips, long heightTwips);

}  // namespace qm
