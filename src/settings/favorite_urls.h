#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/preference_keys.h"

namespace qm {

class SettingsStore;

// The list of the Options dialog's "Favorite URLs" tab: one line per slot,
// slot 1 first, empty slots as empty lines.
class FavoriteUrlList {
 public:
  static constexpr int kSlots = PreferenceNumberCount(PrefKey::URL);

  FavoriteUrlList();
  void Fill(const Preferences& prefs);

  const std::vector<std::string>& Lines() const { return lines_; }
  // The selected line, 0-based; nothing when no line is selected.
  std::optional<int> Selected() const { return selected_; }
  void Select(std::optional<int> line);

  // "Replace/Insert URL": puts `textBox` in place of the selected line, or
  // appends it when nothing is selected and the list has room (it never has:
  // it always holds its 15 lines). The text box is emptied in every case,
  // and the replaced line is no longer selected.
  void ReplaceOrInsert(std::string& textBox);

  // Copies lines 1 to 15 into the record's slots and writes "URL1".."URL15".
  void Save(Preferences& prefs, SettingsStore& store) const;

 private:
  std::vector<std::string> lines_;
  std::optional<int> selected_;
};

}  // namespace qm
