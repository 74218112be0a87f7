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

struct Editor {
  MemoryEditSurface surface{kDoc};
  AppState state;

  void Select(long start, long length) {
    surface.SetSelStart(start);
    surface.SetSelLength(length);
  }
  void Wrap(std::string open, std::string close) {
    state.tags.OpenTag = std::move(open);
    state.tags.CloseTag = std::move(close);
    WrapSelection(surface, state.snapshot, state.tags);
  }
};

TEST(WrapSelection, EmptySelectionPutsTheCaretBetweenThePair) {
  Editor e;
  e.Select(10, 0);
  e.Wrap("<B>", "</B>");
  EXPECT_EQ(e.surface.Text(), "0123456789<B></B>word tail\r\nnext line");
  EXPECT_EQ(e.surface.SelStart(), 13);
  EXPECT_EQ(e.surface.SelLength(), 0);
  EXPECT_GE(e.surface.focusRequests(), 1);
}

TEST(WrapSelection, SelectedWordStaysSelectedBetweenTheTags) {
  Editor e;
  e.Select(10, 4);
  e.Wrap("<B>", "</B>");
  EXPECT_EQ(e.surface.Text(), "0123456789<B>word</B> tail\r\nnext line");
  EXPECT_EQ(e.surface.SelStart(), 13);
  EXPECT_EQ(e.surface.SelLength(), 4);
  EXPECT_EQ(e.surface.SelText(), "word");
  EXPECT_GE(e.surface.focusRequests(), 1);
}

TEST(WrapSelection, SelectionAcrossALineEndKeepsItsLength) {
  Editor e;
  e.Select(15, 10);  // "tail\r\nnext"
  e.Wrap("<PRE>", "</PRE>");
  EXPECT_EQ(e.surface.Text(), "0123456789word <PRE>tail\r\nnext</PRE> line");
  EXPECT_EQ(e.surface.SelStart(), 20);
  EXPECT_EQ(e.surface.SelText(), "tail\r\nnext");
}

TEST(WrapSelection, CommentPairOnAnEmptySelection) {
  Editor e;
  e.Select(0, 0);
  e.Wrap("<!--", "-->");
  EXPECT_EQ(e.surface.Text().substr(0, 7), "<!---->");
  EXPECT_EQ(e.surface.SelStart(), 4);
}

TEST(WrapSelection, AtTheEndOfTheText) {
  Editor e;
  e.Select(e.surface.Length(), 0);
  e.Wrap("<P>", "</P>");
  EXPECT_EQ(e.surface.Text(), std::string(kDoc) + "<P></P>");
  EXPECT_EQ(e.surface.SelStart(), e.surface.Length() - 4);
}

TEST(WrapSelection, TakesTheSnapshotAndKeepsThePair) {
  Editor e;
  e.Select(10, 4);
  e.Wrap("<I>", "</I>");
  EXPECT_EQ(e.state.snapshot.CapturedText, kDoc);
  EXPECT_EQ(e.state.snapshot.CapturedSelStart, 10);
  EXPECT_EQ(e.state.snapshot.source, &e.surface);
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
  EXPECT_FALSE(e.surface.CanUndo());
}

TEST(WrapSelection, UndoFromTheSnapshotRestoresTextAndCaret) {
  Editor e;
  e.Select(10, 4);
  e.Wrap("<B>", "</B>");
  e.surface.EmptyUndoBuffer();  // a control that cannot undo this edit
  UndoWithSnapshot(e.surface, e.state.snapshot);
  EXPECT_EQ(e.surface.Text(), kDoc);
  EXPECT_EQ(e.surface.SelStart(), 10);
}

TEST(HeadingRule, WrapsWithoutTouchingTheSnapshotOrThePair) {
  Editor e;
  e.state.snapshot.CapturedText = "earlier";
  e.state.tags = {"<X>", "</X>"};
  e.Select(10, 0);
  WrapWithoutSnapshot(e.surface, "<H2>", "</H2>");
  EXPECT_EQ(e.surface.Text(), "0123456789<H2></H2>word tail\r\nnext line");
  EXPECT_EQ(e.surface.SelStart(), 19 - 5);  // 5 before the end of the pair
  EXPECT_EQ(e.state.snapshot.CapturedText, "earlier");
  EXPECT_EQ(e.state.tags.OpenTag, "<X>");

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
  EXPECT_EQ(e.surface.SelStart(), 30);
  EXPECT_EQ(e.surface.Text().substr(30, 7), "</NOTE>");
  EXPECT_EQ(e.surface.focusRequests(), 1);
}

TEST(NoteRule, SelectedTextIsWrappedAndTheCaretEndsAfterIt) {
  Editor e;
  e.Select(10, 4);
  InsertNote(e.surface, "WARNING");
  EXPECT_EQ(e.surface.Text(), "0123456789<NOTE CLASS=WARNING>word</NOTE> tail\r\nnext line");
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
  InsertAtCaret(e.surface, "<BR>", true);
  EXPECT_EQ(e.surface.focusRequests(), 1);
  EXPECT_TRUE(e.state.snapshot.CapturedText.empty());
}

TEST(InsertWithCaretBack, LeavesTheCaretBetweenTheQuotes) {
  Editor e;
  e.Select(10, 4);
  InsertWithCaretBack(e.surface, "<TAB ID=\"\">", 2);
  EXPECT_EQ(e.surface.Text(), "0123456789<TAB ID=\"\"> tail\r\nnext line");
  EXPECT_EQ(e.surface.SelStart(), 19);
  EXPECT_EQ(e.surface.focusRequests(), 0);
}

TEST(InsertDateAndTime, InsertsTheClockTextWithThreeBlanksBeforeTheTime) {
  Editor e;
  FixedClock clock({2026, 12, 6, 0, 5, 0});
  e.Select(0, 0);
  InsertDateAndTime(e.surface, clock);
  const std::string want = "December 06, 2026   12:05 AM";
  EXPECT_EQ(e.surface.Text(), want + kDoc);
  EXPECT_EQ(e.surface.SelStart(), static_cast<long>(want.size()));
}

}  // namespace
}  // namespace qm
