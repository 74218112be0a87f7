#pragma once

#include <string>

namespace qm {

// What the Find and Replace dialogs, Find Next and the page builders share
// about the running search. It outlives the dialogs.
struct SearchState {
  std::string SearchText;
  // Offered by the dialogs when they open without a selection.
  std::string LastSearchText;
  bool MatchCase = false;
  // 1 searches towards the end of the text, 0 towards the start.
  int SearchDown = 0;
  // The caret at the end of the last search: a search starting there steps
  // past the match it stands on. Any position, however long the text.
  long LastFoundStart = 0;
  // Set when a dialog opens from the menu: the next search starts at the
  // caret itself.
  bool FreshSearch = false;
  bool SearchExhausted = false;
  // Replacements made by the running Replace All, and its closing message.
  int ReplaceCount = 0;
  std::string SearchEndMessage;
};

}  // namespace qm
