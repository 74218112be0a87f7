/*
 * Checks the insertion functions of the tag engine on an in-memory editor, mostly by exact text
 * and caret offset. WrapSelection reads the tag pair from the application state and takes an undo
 * snapshot before it edits, which UndoWithSnapshot can later use. The heading, note and plain
 * insertions are handed their text directly and leave the snapshot alone. They differ in where the
 * caret ends up and in whether the control is given the focus.
 */
#include <gtest/gtest.h>

#include "base/app_state.h"
#include "base/clock.h"
#include "base/memory_edit_surface.h"
#include "base/undo_snapshot.h"
#include "tags/tag_engine.h"

namespace qm {
namespace {

// A document with a four-letter word at 10 and a line end at 19.
constexpr const char* kDoc = "0123456789word tail\r\nnext line";

// Pairs a surface holding kDoc with its own state, so each test, and each row of a case table,
// starts from the same text and an unused snapshot.
struct Editor {
  MemoryEditSurface surface{kDoc};
  AppState state;

  void Select(long start, long length) {
    surface.SetSelStart(start);
    surface.SetSelLength(length);
  }
  // The pair has to be in the state before the call, because WrapSelection is handed the state's
  // tags and not two strings.
  void Wrap(std::string open, std::string close) {
    state.tags.OpenTag = std::move(open);
    state.tags.CloseTag = std::move(close);
    WrapSelection(surface, state.snapshot, state.tags);
  }
};

// Where WrapSelection puts the pair and what it leaves selected: the same
// text, now between the tags, or the caret between an empty pair.
TEST(WrapSelection, WrapsAndKeepsTheSelection) {
  const std::string doc = kDoc;
  // Only a marker: the loop replaces it with the surface's length before selecting.
  constexpr long kEnd = -1;  // a selection start at the end of the text
  struct Case {
    const char* name;
    long selStart;
    long selLength;
    const char* open;
    const char* close;
    std::string text;
    long newSelStart;
    std::string newSelText;
  };
  // The new start is the old one plus the length of the opening tag: 10 + 3 = 13 for B, 15 + 5 =
  // 20 for PRE. The line end counts as two characters, so the third selection is 4 + 2 + 4 = 10
  // long.
  const Case cases[] = {
      {"empty selection: caret between the pair", 10, 0, "<B>", "</B>", "0123456789<B></B>word tail\r\nnext line", 13,
       ""},
      {"selected word stays selected between the tags", 10, 4, "<B>", "</B>", "0123456789<B>word</B> tail\r\nnext line",
       13, "word"},
      {"selection across a line end keeps its length", 15, 10, "<PRE>", "</PRE>",
       "0123456789word <PRE>tail\r\nnext</PRE> line", 20, "tail\r\nnext"},
      {"comment pair at the start", 0, 0, "<!--", "-->", "<!---->" + doc, 4, ""},
      {"at the end of the text", kEnd, 0, "<P>", "</P>", doc + "<P></P>", static_cast<long>(doc.size()) + 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e;
    e.Select(c.selStart == kEnd ? e.surface.Length() : c.selStart, c.selLength);
    e.Wrap(c.open, c.close);
    EXPECT_EQ(e.surface.Text(), c.text);
    EXPECT_EQ(e.surface.SelStart(), c.newSelStart);
    EXPECT_EQ(e.surface.SelText(), c.newSelText);
    // Requires that the focus was asked for, without fixing how often.
    EXPECT_GE(e.surface.focusRequests(), 1);
  }
}

TEST(WrapSelection, TakesTheSnapshotAndKeepsThePair) {
  Editor e;
  e.Select(10, 4);
  e.Wrap("<I>", "</I>");
  // The snapshot holds the text and caret from before the wrap, together with the identity of the
  // surface they came from.
  EXPECT_EQ(e.state.snapshot.CapturedText, kDoc);
  EXPECT_EQ(e.state.snapshot.CapturedSelStart, 10);
  EXPECT_EQ(e.state.snapshot.source, e.surface.Identity());
  EXPECT_EQ(e.state.tags.OpenTag, "<I>");
  EXPECT_EQ(e.state.tags.CloseTag, "</I>");
}

TEST(WrapSelection, OneUndoOfTheControlRestoresTheText) {
  Editor e;
  e.Select(10, 4);
  e.Wrap("<B>", "</B>");
  UndoWithSnapshot(e.surface, e.state.snapshot);
  EXPECT_EQ(e.surface.Text(), kDoc);
  EXPECT_EQ(e.surface.SelStart(), 10);
  // Nothing may be left to undo: both tags must go in as a single step, or one undo would remove
  // only part of the pair.
  EXPECT_FALSE(e.surface.CanUndo());
}

TEST(WrapSelection, UndoFromTheSnapshotRestoresTextAndCaret) {
  Editor e;
  e.Select(10, 4);
  e.Wrap("<B>", "</B>");
  // With the control's own history gone, only the snapshot can bring the text back.
  e.surface.EmptyUndoBuffer();  // a control that cannot undo this edit
  UndoWithSnapshot(e.surface, e.state.snapshot);
  EXPECT_EQ(e.surface.Text(), kDoc);
  EXPECT_EQ(e.surface.SelStart(), 10);
}

TEST(HeadingRule, WrapsWithoutTouchingTheSnapshotOrThePair) {
  Editor e;
  // Recognisable values are planted first, so that an overwritten snapshot or pair would show.
  e.state.snapshot.CapturedText = "earlier";
  e.state.tags = {"<X>", "</X>"};
  e.Select(10, 0);
  WrapWithoutSnapshot(e.surface, "<H2>", "</H2>");
  EXPECT_EQ(e.surface.Text(), "0123456789<H2></H2>word tail\r\nnext line");
  EXPECT_EQ(e.surface.SelStart(), 19 - 5);  // 5 before the end of the pair
  EXPECT_EQ(e.state.snapshot.CapturedText, "earlier");
  EXPECT_EQ(e.state.tags.OpenTag, "<X>");

  // The empty pair inserted above is 9 characters long and pushed the word from 10 to 19; wrapping
  // it moves it on by 4, to 23.
  e.Select(19, 4);  // "word"
  WrapWithoutSnapshot(e.surface, "<H2>", "</H2>");
  EXPECT_EQ(e.surface.SelStart(), 23);
  EXPECT_EQ(e.surface.SelText(), "word");
  EXPECT_EQ(e.state.snapshot.CapturedText, "earlier");
}

TEST(NoteRule, EmptySelectionLeavesTheCaretBeforeTheEndTag) {
  Editor e;
  e.Select(10, 0);
  InsertNote(e.surface, "CAUTION");
  EXPECT_EQ(e.surface.Text(), "0123456789<NOTE CLASS=CAUTION></NOTE>word tail\r\nnext line");
  // The opening tag is 12 + 7 + 1 = 20 characters, so the caret lands at 10 + 20 = 30.
  EXPECT_EQ(e.surface.SelStart(), 30);
  EXPECT_EQ(e.surface.Text().substr(30, 7), "</NOTE>");
  EXPECT_EQ(e.surface.focusRequests(), 1);
}

TEST(NoteRule, SelectedTextIsWrappedAndTheCaretEndsAfterIt) {
  Editor e;
  e.Select(10, 4);
  InsertNote(e.surface, "WARNING");
  EXPECT_EQ(e.surface.Text(), "0123456789<NOTE CLASS=WARNING>word</NOTE> tail\r\nnext line");
  // Here the selection is not kept, unlike with WrapSelection: 10 + 20 + 4 + 7 = 41 is just past
  // the end tag.
  EXPECT_EQ(e.surface.SelStart(), 41);
  EXPECT_EQ(e.surface.SelLength(), 0);
  EXPECT_TRUE(e.state.snapshot.CapturedText.empty());
}

TEST(InsertAtCaret, ReplacesTheSelectionAndFocusesOnlyWhenAsked) {
  Editor e;
  e.Select(10, 4);
  InsertAtCaret(e.surface, "<HR>", false);
  EXPECT_EQ(e.surface.Text(), "0123456789<HR> tail\r\nnext line");
  EXPECT_EQ(e.surface.SelStart(), 14);
  EXPECT_EQ(e.surface.focusRequests(), 0);
  // This goes in at 14, where the first insertion left the caret.
  InsertAtCaret(e.surface, "<BR>", true);
  EXPECT_EQ(e.surface.focusRequests(), 1);
  EXPECT_TRUE(e.state.snapshot.CapturedText.empty());
}

TEST(InsertWithCaretBack, LeavesTheCaretBetweenTheQuotes) {
  Editor e;
  e.Select(10, 4);
  InsertWithCaretBack(e.surface, "<TAB ID=\"\">", 2);
  EXPECT_EQ(e.surface.Text(), "0123456789<TAB ID=\"\"> tail\r\nnext line");
  // The inserted text has 11 characters and the caret steps back 2 from its end: 10 + 11 - 2 = 19.
  EXPECT_EQ(e.surface.SelStart(), 19);
  EXPECT_EQ(e.surface.focusRequests(), 0);
}

TEST(InsertDateAndTime, InsertsTheClockTextWithThreeBlanksBeforeTheTime) {
  Editor e;
  // Hour 0 must come out as 12 AM, and a one-digit day must get a leading zero.
  FixedClock clock({2026, 12, 6, 0, 5, 0});
  e.Select(0, 0);
  InsertDateAndTime(e.surface, clock);
  const std::string want = "December 06, 2026   12:05 AM";
  EXPECT_EQ(e.surface.Text(), want + kDoc);
  EXPECT_EQ(e.surface.SelStart(), static_cast<long>(want.size()));
}

}  // namespace
}  // namespace qm
