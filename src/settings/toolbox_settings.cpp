/*
 * Copies the toolbox buttons between zero-based rows and slots or keys numbered from
 * kFirstToolboxKey: filling reads the record, saving goes straight to the store.
 */
#include "settings/toolbox_settings.h"

#include "base/preferences.h"
#include "settings/preference_keys.h"

namespace qm {

ToolboxRows FillToolboxRows(const Preferences& prefs) {
  ToolboxRows rows;
  for (int r = 0; r < kToolboxRows; ++r) {
    const auto slot = static_cast<size_t>(r + kFirstToolboxKey);
    rows[static_cast<size_t>(r)] = {prefs.ButtonText[slot], prefs.ButtonInsText[slot]};
  }
  return rows;
}

void SaveToolboxRows(const ToolboxRows& rows, SettingsStore& store) {
  for (int r = 0; r < kToolboxRows; ++r) {
    const ToolboxRow& row = rows[static_cast<size_t>(r)];
    // Emptying a field therefore cannot erase a stored pair; both values stay as they are.
    if (row.Caption.empty() || row.InsertText.empty()) continue;
    const int number = r + kFirstToolboxKey;
    WritePreference(store, PrefKey::ButtonText, number, row.Caption);
    WritePreference(store, PrefKey::ButtonInsText, number, row.InsertText);
  }
}

}  // namespace qm
