#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Workspace;

inline constexpr std::string_view kFindDialog = "frmFind";
inline constexpr std::string_view kReplaceDialog = "Replace";
inline constexpr std::string_view kFinishedSearching = "Quillmark has finished searching the document.";

// The text as a search without Match Case compares it: Latin-1 letters in
// upper case, every other byte as it is.
std::string SearchUpper(std::string_view text);

// Where a search for `pattern` (already in the case it is compared in) finds
// its match in `text`, or -1. `from` is the caret plus the step past a
// previous match: down, the first match starting at `from` or later; up, the
// first match starting at from - 2, from - 3, ... 0, in that order.
long FindMatch(std::string_view text, std::string_view pattern, long from, bool down);

// Finds the next occurrence of the search state's text in the active
// document, in its direction and case rule, and selects it. A search that
// finds nothing sets SearchExhausted, says so (silently for the tags the page
// builders look for), and closes the Find and Replace dialogs. Every search
// records the caret in LastFoundStart and ends a fresh search. True when a
// match was selected.
bool FindInDocument(Workspace& workspace);

// What a search that finds nothing does: sets SearchExhausted, shows the
// end message (Replace All's count, or that the search finished) and closes
// the Find and Replace dialogs.
void EndOfSearch(Workspace& workspace);

// The same search without any message or closing dialogs: for callers that
// report a missing text themselves.
bool FindInDocumentQuietly(Workspace& workspace);

// The matches Replace All replaces, in the order it replaces them, as
// positions in `text` before any replacement. The first follows the search
// rule from `from`; each later one continues past the previous match, so a
// replacement is never searched again: down, from the previous match's end;
// up, wholly before its start. Matches never overlap.
std::vector<long> ReplaceAllMatches(std::string_view text, std::string_view pattern, long from, bool down);

}  // namespace qm
