/*
 * Puts tags and other text into an edit control in place of the selection. The pair commands share
 * WrapPair, which reads the selection, replaces it in one call and then counts back from where the
 * control left the caret. The functions differ in whether they take an undo snapshot, move the
 * focus or shift the caret afterwards.
 */
#include "tags/tag_engine.h"

#include "base/clock.h"
#include "base/date_format.h"
#include "base/edit_surface.h"
#include "base/tag_pair.h"
#include "base/undo_snapshot.h"
#include "base/undo_snapshot.h"

namespace qm {

namespace {

long Len(std::string_view s) { return static_cast<long>(s.size()); }

// The shared arithmetic of a tag pair. The caret position is read back from
// the control after the insertion rather than computed, so the result holds
// whatever the control did with the text.
void WrapPair(EditSurface& editor, std::string_view openTag, std::string_view closeTag) {
  const std::string selected = editor.SelText();
  const long selLength = Len(selected);
  std::string text;
  text.reserve(openTag.size() + selected.size() + closeTag.size());
  text.append(openTag).append(selected).append(closeTag);
  editor.SetSelText(text);
  if (selected.empty()) {
    editor.SetFocus();
    editor.SetSelStart(editor.SelStart() - Len(closeTag));
    return;
  }
  // The start is set first because the length counts from it. With "abc" wrapped in <B> and </B>
  // at 10, the caret ends at 20, and 20 - (3 + 4) = 13 is where "abc" now begins.
  editor.SetSelStart(editor.SelStart() - (selLength + Len(closeTag)));
  editor.SetSelLength(selLength);
  editor.SetFocus();
}

}  // namespace

void WrapSelection(EditSurface& editor, UndoSnapshot& snapshot, const TagPair& tags) {
  // Captured before the replacement, so that the snapshot holds the text without the new tags.
  CaptureActiveText(snapshot, editor);
  UndoGroup group(editor);
  WrapPair(editor, tags.OpenTag, tags.CloseTag);
}

void WrapWithoutSnapshot(EditSurface& editor, std::string_view openTag, std::string_view closeTag) {
  UndoGroup group(editor);
  WrapPair(editor, openTag, closeTag);
}

void InsertAtCaret(EditSurface& editor, std::string_view text, bool giveFocus) {
  {
    UndoGroup group(editor);
    editor.SetSelText(std::string(text));
  }
  if (giveFocus) editor.SetFocus();
}

void InsertWithCaretBack(EditSurface& editor, std::string_view text, long back) {
  UndoGroup group(editor);
  editor.SetSelText(std::string(text));
  // For `<TAB ID="">` put in at 0 the caret ends at 11; a `back` of 2 moves it to 9, between the
  // quotes.
  editor.SetSelStart(editor.SelStart() - back);
}

void InsertNote(EditSurface& editor, std::string_view word) {
  static constexpr std::string_view kEnd = "</NOTE>";
  const std::string selected = editor.SelText();
  std::string text = "<NOTE CLASS=";
  text.append(word).append(">").append(selected).append(kEnd);
  UndoGroup group(editor);
  editor.SetSelText(text);
  editor.SetFocus();
  if (selected.empty()) editor.SetSelStart(editor.SelStart() - Len(kEnd));
}

void InsertDateAndTime(EditSurface& editor, const Clock& clock) {
  InsertAtCaret(editor, DateAndTimeText(clock.Now()), false);
}

}  // namespace qm
