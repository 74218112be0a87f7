/*
 * Moves preferences between the settings store and the record by way of the key table. Reads and
 * writes name a PrefKey and a number, CheckedRow approves the pair, and the row supplies section,
 * stored name and default. When loading, the variant in the row decides whether the value lands in
 * a text, number or slot field. LoadPreferences runs these loads in a fixed order and passes the
 * font and button captions on as it goes.
 */
#include "settings/preference_keys.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "base/ascii.h"
#include "base/edit_surface.h"
#include "base/prompts.h"
#include "base/settings_store.h"
#include "settings/settings_number.h"

namespace qm {

namespace {

using enum PrefKey;

// Finds the row of a key and throws if the number does not fit it. A plain key accepts only 0 and
// a numbered key only its own range: ButtonText takes 4 to 8, so both 0 and 9 are refused before
// the store is touched.
const PreferenceKey& CheckedRow(PrefKey id, int number) {
  const PreferenceKey& row = PreferenceRow(id);
  const bool fits = row.Numbered() ? number >= row.firstNumber && number <= row.lastNumber : number == 0;
  if (!fits)
    throw std::out_of_range("settings key " + std::string(row.key) + " has no number " + std::to_string(number));
  return row;
}

// Reads one key into its field of the record.
void Load(Preferences& p, const SettingsStore& store, PrefKey id, int number = 0) {
  const PreferenceKey& row = CheckedRow(id, number);
  const std::string value = store.Read(row.section, PreferenceKeyName(id, number), row.fallback);
  // A row without a field, such as RecentFile, matches none of these branches, and the value read
  // is dropped.
  if (const auto* text = std::get_if<TextField>(&row.field))
    p.*(*text) = value;
  else if (const auto* num = std::get_if<NumberField>(&row.field))
    p.*(*num) = SettingsNumber(value);
  else if (const auto* slot = std::get_if<SlotField>(&row.field))
    (*slot)(p, number) = value;
}

void Load(Preferences& p, const SettingsStore& store, std::initializer_list<PrefKey> ids) {
  // Each key is loaded with number 0, so a numbered key in the list would throw.
  for (PrefKey id : ids) Load(p, store, id);
}

}  // namespace

std::string PreferenceKeyName(PrefKey id, int number) {
  const PreferenceKey& row = CheckedRow(id, number);
  std::string name(row.key);
  // Without this test a plain key would get its 0 attached, as in "FontName0".
  if (row.Numbered()) name += std::to_string(number);
  return name;
}

std::string ReadPreference(const SettingsStore& store, PrefKey id, int number) {
  const PreferenceKey& row = CheckedRow(id, number);
  return store.Read(row.section, PreferenceKeyName(id, number), row.fallback);
}

// Passes number 0, which CheckedRow refuses for a numbered key, so such a key needs the form
// below.
void WritePreference(SettingsStore& store, PrefKey id, std::string_view value) { WritePreference(store, id, 0, value); }

void WritePreference(SettingsStore& store, PrefKey id, int number, std::string_view value) {
  const PreferenceKey& row = CheckedRow(id, number);
  store.Write(row.section, PreferenceKeyName(id, number), value);
}

bool OnOrEmpty(std::string_view flag) { return flag.empty() || EqualsNoCase(flag, "on"); }

void LoadPreferences(Preferences& p, const SettingsStore& store, Prompts& prompts, const PreferencesContext& ctx) {
  // 1. Folders fall back to the program's own folder if the store fails.
  p.WorkingDirectory = ctx.programFolder;
  // Step 3 overwrites both folders, and a key missing from the store then gives the default of its
  // row, not this folder.
  p.ImageDirectory = ctx.programFolder;

  // 2. The font, given to the active document's edit control at once.
  Load(p, store, FontName);
  if (ctx.activeEditor) ctx.activeEditor->SetFontName(p.FontName);
  Load(p, store, FontSize);
  if (ctx.activeEditor) ctx.activeEditor->SetFontSize(p.FontSize);

  // 3. Folders and programs.
  Load(p, store, {WorkingDirectory, ImageDirectory, Browser, Browser2, ImageMapper, FTPClient, PrinterProgram});

  // 4. Window placement.
  Load(p, store, {LeftXCoord, LeftYCoord, WindowXSize, WindowYSize});

  // 5. Switches and the menu level.
  Load(p, store, {DocumentStartBox, MainMenuBox, ColorTags, TableColorTags, QuoteColorTags, HTML3Menu, MenuSystem});

  // 6. Custom menu choices, only for the custom level.
  if (EqualsNoCase(p.MenuSystem, "custom"))
    Load(p, store, {StructMenu, AnchorMenu, FormsMenu, TablesMenu, NetscapeMenu, IEMenu, JavaMenu});

  // 7. Favourite addresses.
  for (int i = PreferenceRow(URL).firstNumber; i <= PreferenceRow(URL).lastNumber; ++i) Load(p, store, URL, i);

  // 8. A width or height of 0 means the whole screen.
  if (p.WindowXSize == 0) p.WindowXSize = static_cast<std::int16_t>(std::min(ctx.screenWidthTwips, 32767));
  // The record holds 16-bit numbers, so the size is capped before the cast: a screen 36000 twips
  // high gives 32767, while 16200 is kept as it is.
  if (p.WindowYSize == 0) p.WindowYSize = static_cast<std::int16_t>(std::min(ctx.screenHeightTwips, 32767));

  // 9. Missing folders.
  if (p.WorkingDirectory.empty())
    prompts.Message("Working Directory statements not found in INI file.");
  else if (p.ImageDirectory.empty())
    prompts.Message("Image Directory statements not found in INI file.");

  // 10. The user buttons of the toolbox: key number n is button n - 4.
  const PreferenceKey& buttons = PreferenceRow(ButtonText);
  for (int i = buttons.firstNumber; i <= buttons.lastNumber; ++i) {
    Load(p, store, ButtonText, i);
    // The record is indexed by key number and the window by button: ButtonText6 goes to slot 6 and
    // captions button 2. The callback is tested first because calling an empty std::function
    // throws.
    if (ctx.setUserButtonCaption)
      ctx.setUserButtonCaption(i - buttons.firstNumber, p.ButtonText[static_cast<std::size_t>(i)]);
    Load(p, store, ButtonInsText, i);
  }
}

bool WindowPlacementStored(const SettingsStore& store) {
  // A value no store ever holds tells a missing key from a stored one.
  constexpr std::string_view kMissing{"\x01missing", 8};
  for (PrefKey id : {LeftXCoord, LeftYCoord, WindowXSize, WindowYSize}) {
    const PreferenceKey& row = PreferenceRow(id);
    // The marker is passed as the default, so getting anything else back means the key is stored.
    // ReadPreference would not do here: its default of "0" for LeftXCoord looks the same as a
    // stored "0".
    if (store.Read(row.section, PreferenceKeyName(id), kMissing) != kMissing) return true;
  }
  return false;
}

std::string PlacementText(long twips) { return twips >= 0 ? " " + std::to_string(twips) : std::to_string(twips); }

// Writes the same four keys that LoadPreferences reads in step 4 and WindowPlacementStored tests,
// so a store that has been through this no longer counts as a first run.
void WriteWindowPlacement(SettingsStore& store, long leftTwips, long topTwips, long widthTwips, long heightTwips) {
  WritePreference(store, LeftXCoord, PlacementText(leftTwips));
  WritePreference(store, LeftYCoord, PlacementText(topTwips));
  WritePreference(store, WindowXSize, PlacementText(widthTwips));
  WritePreference(store, WindowYSize, PlacementText(heightTwips));
}

}  // namespace qm
