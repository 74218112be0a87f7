#pragma once

#include <array>
#include <string>

#include "settings/preference_keys.h"

namespace qm {

class SettingsStore;

// One row of the Options dialog's Toolbox tab: row r edits user button r,
// whose settings keys carry the number r + 4.
struct ToolboxRow {
  std::string Caption;     // "Text on Button"
  std::string InsertText;  // "Inserted Text"
};

inline constexpr int kToolboxRows = PreferenceNumberCount(PrefKey::ButtonText);
inline constexpr int kFirstToolboxKey = PreferenceRow(PrefKey::ButtonText).firstNumber;
using ToolboxRows = std::array<ToolboxRow, kToolboxRows>;

// The rows as they show on opening: the current button captions and texts.
ToolboxRows FillToolboxRows(const Preferences& prefs);

// Writes ButtonText and ButtonInsText for each row whose two fields are
// both filled; a half-filled row leaves that button as it was. The record is
// not touched: the buttons change the next time the preferences are loaded.
void SaveToolboxRows(const ToolboxRows& rows, SettingsStore& store);

}  // namespace qm
