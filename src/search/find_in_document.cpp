/*
 * Finds text in the active document and selects it, and works out the match positions for Replace
 * All. Search takes the text, direction and case rule from the shared SearchState, asks FindMatch
 * for a position and records where the caret ended up, which the next search needs to move on.
 * Without Match Case both sides go through SearchUpper, which keeps the length, so positions in
 * the folded copy hold in the document.
 */
#include "search/find_in_document.h"

#include "base/app_state.h"
#include "base/edit_surface.h"
#include "base/prompts.h"
#include "base/workspace.h"
#include "search/search_state.h"

namespace qm {
namespace {

// The tags the page builders look for: not finding one is no news to the user.
bool IsSilentTag(std::string_view text) { return text == "<HEAD>" || text == "<TITLE>" || text == "<BODY"; }

// The range test comes first because compare throws when the start lies past the end of the text.
bool MatchesAt(std::string_view text, std::string_view pattern, long at) {
  return at >= 0 && static_cast<size_t>(at) + pattern.size() <= text.size() &&
         text.compare(static_cast<size_t>(at), pattern.size(), pattern) == 0;
}

enum class Quiet { No, Yes };

}  // namespace

void EndOfSearch(Workspace& ws) {
  SearchState& s = ws.Record<SearchState>();
  s.SearchExhausted = true;
  Prompts& prompts = ws.services().prompts;
  prompts.Message(s.ReplaceCount != 0 ? std::string_view(s.SearchEndMessage) : kFinishedSearching);
  prompts.CloseModeless(kFindDialog);
  prompts.CloseModeless(kReplaceDialog);
}

namespace {

bool Search(Workspace& ws, Quiet quiet) {
  SearchState& s = ws.Record<SearchState>();
  s.SearchExhausted = false;
  EditSurface* editor = ws.ActiveEditor();
  if (!editor) return false;
  const long caret = editor->SelStart();
  // With the caret still on the last match, a downward search must begin one byte later or it
  // would find the same match again. In "aXaX" with the caret at 1, the search for "X" starts at 2
  // and finds 3.
  const long step = (caret == s.LastFoundStart && !s.FreshSearch) ? 1 : 0;
  long match = -1;
  if (!s.SearchText.empty()) {
    const std::string text = editor->Text();
    match = s.MatchCase ? FindMatch(text, s.SearchText, caret + step, s.SearchDown == 1)
                        : FindMatch(SearchUpper(text), SearchUpper(s.SearchText), caret + step, s.SearchDown == 1);
  }
  // A missing silent tag passes both failure branches when Quiet is No, so SearchExhausted keeps
  // the false set above.
  if (match >= 0) {
    editor->SetSelStart(match);
    editor->SetSelLength(static_cast<long>(s.SearchText.size()));
  } else if (quiet == Quiet::No && !IsSilentTag(s.SearchText)) {
    EndOfSearch(ws);
  } else if (quiet == Quiet::Yes) {
    s.SearchExhausted = true;
  }
  s.LastFoundStart = editor->SelStart();
  s.FreshSearch = false;
  return match >= 0;
}

}  // namespace

std::string SearchUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // Where char is signed, bytes from 0x80 up are negative and would miss the second range; as
    // unsigned, 0xE9 becomes 0xC9.
    const auto b = static_cast<unsigned char>(c);
    // a-z, and the Latin-1 small letters à-þ except the division sign.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) c = static_cast<char>(b - 0x20);
  }
  return upper;
}

long FindMatch(std::string_view text, std::string_view pattern, long from, bool down) {
  if (pattern.empty()) return -1;
  if (down) {
    if (from < 0) from = 0;
    if (static_cast<size_t>(from) > text.size()) return -1;
    const size_t at = text.find(pattern, static_cast<size_t>(from));
    return at == std::string_view::npos ? -1 : static_cast<long>(at);
  }
  const long last = static_cast<long>(text.size()) - static_cast<long>(pattern.size());
  // A pattern longer than the text makes `last` negative, and the loop does not run.
  for (long at = std::min(from - 2, last); at >= 0; --at)
    if (MatchesAt(text, pattern, at)) return at;
  return -1;
}

bool FindInDocument(Workspace& ws) { return Search(ws, Quiet::No); }

bool FindInDocumentQuietly(Workspace& ws) { return Search(ws, Quiet::Yes); }

std::vector<long> ReplaceAllMatches(std::string_view text, std::string_view pattern, long from, bool down) {
  std::vector<long> matches;
  const auto length = static_cast<long>(pattern.size());
  for (long at = FindMatch(text, pattern, from, down); at >= 0;) {
    matches.push_back(at);
    if (down) {
      at = FindMatch(text, pattern, at + length, true);
    } else {
      // Wholly before the previous match: its start less the length, the
      // first candidate an upward search from `next` tries being next - 2.
      const long next = at - length + 2;
      // For a match at 10 and a length of 3, next is 9 and the search tries 7 first, whose match
      // would end just before 10.
      at = at - length >= 0 ? FindMatch(text, pattern, next, false) : -1;
    }
  }
  return matches;
}

}  // namespace qm
