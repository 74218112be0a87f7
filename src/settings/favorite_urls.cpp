/*
 * Holds the editable copy of the favorite URLs between the preferences and the dialog: Fill loads
 * it, Select and ReplaceOrInsert change it, and Save writes it back.
 */
#include "settings/favorite_urls.h"

#include "base/preferences.h"
#include "settings/preference_keys.h"

namespace qm {

FavoriteUrlList::FavoriteUrlList() : lines_(kSlots) {}

void FavoriteUrlList::Fill(const Preferences& prefs) {
  lines_.assign(prefs.FavoriteURLs.begin() + 1, prefs.FavoriteURLs.begin() + 1 + kSlots);
  selected_.reset();
}

void FavoriteUrlList::Select(std::optional<int> line) {
  // ReplaceOrInsert indexes with the selection unchecked, so a row outside the list becomes no
  // selection.
  if (line && (*line < 0 || *line >= static_cast<int>(lines_.size()))) line.reset();
  selected_ = line;
}

void FavoriteUrlList::ReplaceOrInsert(std::string& textBox) {
  if (selected_ && lines_.size() <= static_cast<size_t>(kSlots)) {
    lines_[static_cast<size_t>(*selected_)] = textBox;
    selected_.reset();
  } else if (!selected_ && lines_.size() < static_cast<size_t>(kSlots)) {
    lines_.push_back(textBox);
  }
  textBox.clear();
}

void FavoriteUrlList::Save(Preferences& prefs, SettingsStore& store) const {
  for (int slot = 1; slot <= kSlots; ++slot) {
    const auto i = static_cast<size_t>(slot - 1);
    // A slot without a line is written empty, which clears its stored value.
    const std::string line = i < lines_.size() ? lines_[i] : std::string();
    prefs.FavoriteURLs[static_cast<size_t>(slot)] = line;
    WritePreference(store, PrefKey::URL, slot, line);
  }
}

}  // namespace qm
