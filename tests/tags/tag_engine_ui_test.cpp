/*
 * Repeats the wrap and note insertions on the Scintilla-based control to confirm that offsets and
 * undo grouping match what the engine expects there. Each test loads a short text with a CR LF
 * line end, runs the engine and reads text and selection back.
 */
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "qt/scintilla_edit_surface.h"
#include "tags/tag_engine.h"

namespace qm {
namespace {

// The insertion arithmetic on the real control, where a line end is two bytes.
TEST(TagEngineOnTheControl, WrapAcrossALineEndIsOneUndoStep) {
  ScintillaEditSurface editor;
  editor.SetText("one\r\ntwo three");
  // Drops any history left by loading, so that the CanUndo check at the end speaks for the wrap
  // alone.
  editor.EmptyUndoBuffer();
  editor.SetSelStart(1);
  editor.SetSelLength(6);  // "ne\r\ntw"
  AppState state;
  state.tags = {"<B>", "</B>"};
  WrapSelection(editor, state.snapshot, state.tags);
  EXPECT_EQ(editor.Text(), "o<B>ne\r\ntw</B>o three");
  EXPECT_EQ(editor.SelStart(), 4);
  EXPECT_EQ(editor.SelText(), "ne\r\ntw");

  editor.Undo();
  EXPECT_EQ(editor.Text(), "one\r\ntwo three");
  EXPECT_FALSE(editor.CanUndo());
}

TEST(TagEngineOnTheControl, EmptyPairAndNoteLeaveTheCaretInside) {
  ScintillaEditSurface editor;
  editor.SetText("ab\r\ncd");
  // Offset 4 is the start of the second line, as the line end takes up 2 and 3.
  editor.SetSelStart(4);
  AppState state;
  state.tags = {"<!--", "-->"};
  WrapSelection(editor, state.snapshot, state.tags);
  EXPECT_EQ(editor.Text(), "ab\r\n<!---->cd");
  EXPECT_EQ(editor.SelStart(), 8);
  EXPECT_EQ(editor.SelLength(), 0);

  InsertNote(editor, "NOTE");
  EXPECT_EQ(editor.Text(), "ab\r\n<!--<NOTE CLASS=NOTE></NOTE>-->cd");
  // The note went inside the comment pair at 8, and its opening tag is 17 long: 8 + 17 = 25.
  EXPECT_EQ(editor.SelStart(), 25);
}

}  // namespace
}  // namespace qm
