#pragma once

#include <string>
#include <string_view>

namespace qm {

class Clock;
class EditSurface;
struct TagPair;
struct UndoSnapshot;

// The insertion rules every tag command follows. Each function makes its
// edits one undo step of the edit control.

// Wraps the selection in tags.OpenTag / CloseTag, or puts the empty pair
// at the caret with the caret between the two tags. The same text stays
// selected, now between the tags. Takes the undo snapshot first and gives the
// control the focus.
void WrapSelection(EditSurface& editor, UndoSnapshot& snapshot, const TagPair& tags);

// Replaces the selection (or inserts at the caret) with `text`; the caret
// ends after it with nothing selected. No undo snapshot.
void InsertAtCaret(EditSurface& editor, std::string_view text, bool giveFocus);

// Like InsertAtCaret, then moves the caret back `back` bytes: `<TAB ID="">`
// leaves the caret between its quotes. No focus.
void InsertWithCaretBack(EditSurface& editor, std::string_view text, long back);

// The arithmetic of WrapSelection with the given pair, without the undo
// snapshot and without touching the program's pending tag pair. The heading
// commands use it with "<H" n ">" and "</H" n ">".
void WrapWithoutSnapshot(EditSurface& editor, std::string_view openTag, std::string_view closeTag);

// "<NOTE CLASS=" word ">" ... "</NOTE>": around the selection with the caret
// after the whole, or empty with the caret before "</NOTE>". No snapshot.
void InsertNote(EditSurface& editor, std::string_view word);

// The current date and time ("December 16, 2026   7:05 PM") at the caret.
void InsertDateAndTime(EditSurface& editor, const Clock& clock);

}  // namespace qm
