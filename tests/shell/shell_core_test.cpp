/*
 * Checks the parts of the shell that need no window: document slots, date texts, page skeletons,
 * undo snapshots, toolbar button states and window placement. Each test builds its own objects and
 * compares results with literal values, so the tests share no state and can run in any order. The
 * skeleton tests lean on the date texts, since the creation comment in a page is made of them. The
 * undo tests use an in-memory edit surface in place of a real editor.
 */
#include <gtest/gtest.h>

#include "base/date_format.h"
#include "base/document_slots.h"
#include "base/memory_edit_surface.h"
#include "base/toolbar_buttons.h"
#include "base/undo_snapshot.h"
#include "files/page_skeleton.h"
#include "shell/window_placement.h"

namespace qm {
namespace {

TEST(DocumentSlots, TheLowestFreeSlotIsReused) {
  DocumentSlots slots;
  EXPECT_FALSE(slots.AnyDocumentOpen());
  // Finding a slot also claims it: three calls in a row give 1, 2 and 3, not 1 each time.
  EXPECT_EQ(slots.FindFreeDocumentSlot(), 1);
  EXPECT_EQ(slots.FindFreeDocumentSlot(), 2);
  EXPECT_EQ(slots.FindFreeDocumentSlot(), 3);
  slots[2].Deleted = true;
  slots[3].Deleted = true;
  slots[3].Dirty = true;
  EXPECT_EQ(slots.FindFreeDocumentSlot(), 2);
  EXPECT_EQ(slots.FindFreeDocumentSlot(), 3);
  EXPECT_FALSE(slots[3].Dirty) << "a reused slot starts clean";
  // Reusing slots 2 and 3 does not grow the array, so the upper bound stays 3. AnyDocumentOpen
  // goes by the Deleted flags, not by this bound.
  EXPECT_EQ(slots.UpperBound(), 3);
  for (int s = 1; s <= 3; ++s) slots[s].Deleted = true;
  EXPECT_FALSE(slots.AnyDocumentOpen());
}

TEST(DateFormat, TextsForDatesAndTimes) {
  struct Case {
    DateTime t;
    const char* date;
    const char* time;
    const char* time2;
  };
  // The date text ends in a space, and the last column is the time with a two-digit hour. Hour 19
  // gives 7 PM, while hours 0 and 12 both show as 12, with AM and PM.
  const Case cases[] = {
      {{2026, 12, 16, 19, 5, 0}, "December 16, 2026 ", "7:05 PM", "07:05 PM"},
      {{1997, 3, 1, 0, 0, 0}, "March 01, 1997 ", "12:00 AM", "12:00 AM"},
      {{2000, 1, 9, 12, 30, 0}, "January 09, 2000 ", "12:30 PM", "12:30 PM"},
      {{2000, 7, 31, 11, 59, 0}, "July 31, 2000 ", "11:59 AM", "11:59 AM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LongDateText(c.t), c.date);
    EXPECT_EQ(TimeText(c.t), c.time);
    EXPECT_EQ(TimeText(c.t, true), c.time2);
  }
  // The date's own trailing space and two more make the three spaces.
  EXPECT_EQ(DateAndTimeText({2026, 12, 16, 19, 5, 0}), "December 16, 2026   7:05 PM");
}

// Splits at CRLF only; a lone LF stays in its line. "a\r\nb" gives "a" and "b", a text ending in
// CRLF gives a last empty line, and an empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (true) {
    const auto at = text.find("\r\n", from);
    lines.push_back(text.substr(from, at - from));
    if (at == std::string::npos) return lines;
    from = at + 2;
  }
}

TEST(PageSkeleton, ShortLongAndFramesetForms) {
  const DateTime t{2026, 12, 16, 19, 5, 0};
  // Two spaces stand before "at": one ends the date text, the other belongs to the comment.
  const std::string comment = "<!-- Created on December 16, 2026  at 07:05 PM -->";
  // The attributes bring their own leading space, as they are put straight after "<BODY".
  const auto shortPage = Lines(PageSkeleton(SkeletonForm::Short, "Title", " BGCOLOR=\"#FFFFFF\"", t));
  const std::vector<std::string> want = {
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">", "<HTML>", "<HEAD>", "<TITLE>Title</TITLE>",
      "</HEAD>", "", comment, "", "<BODY BGCOLOR=\"#FFFFFF\">", "", "", "", "</BODY>", "</HTML>"};
  EXPECT_EQ(shortPage, want);

  const auto longPage = Lines(PageSkeleton(SkeletonForm::Long, "", "", t));
  // One line more than the short page's 14: a second empty line before the comment moves it from
  // index 6 to 7. The size is asserted first because the lines below are indexed.
  ASSERT_EQ(longPage.size(), 15u);
  EXPECT_EQ(longPage[3], "<TITLE></TITLE>");
  EXPECT_EQ(longPage[7], comment);
  EXPECT_EQ(longPage[9], "<BODY>");

  // The frameset form has no BODY element, only four empty lines between the comment and the
  // closing tag.
  const auto frames = Lines(PageSkeleton(SkeletonForm::Frameset, "", "", t));
  const std::vector<std::string> wantFrames = {
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">", "<HTML>", "<HEAD>", "<TITLE></TITLE>",
      "</HEAD>", "", comment, "", "", "", "", "</HTML>"};
  EXPECT_EQ(frames, wantFrames);
}

TEST(PageSkeleton, TheCaretOffsetsLandOnTheFirstEmptyLine) {
  const DateTime t{2026, 1, 1, 9, 0, 0};
  const std::string page = PageSkeleton(SkeletonForm::Short, "T", "", t);
  const std::string body = "<BODY>\r\n";
  // The caret constants count back from the end of the page, so a title or attributes of any
  // length do not shift them.
  EXPECT_EQ(page.size() - kPageCaretBack, page.find(body) + body.size());
  const std::string frames = PageSkeleton(SkeletonForm::Frameset, "T", "", t);
  // The 5 skips "-->" and its CRLF. Four CRLFs and "</HTML>" remain, so the caret stands 8 + 7 =
  // 15 characters before the end.
  EXPECT_EQ(frames.size() - kFramesetCaretBack, frames.find("-->\r\n") + 5);
}

TEST(UndoSnapshot, RestoresOnlyASnapshotOfTheSameControl) {
  MemoryEditSurface a("alpha"), b("beta");
  UndoSnapshot snap;
  a.SetSelStart(2);
  CaptureActiveText(snap, a);
  a.SetText("changed");
  // With the control's own undo emptied, only the snapshot can bring the text back.
  a.EmptyUndoBuffer();
  b.EmptyUndoBuffer();

  UndoWithSnapshot(b, snap);  // another window: its text must survive
  EXPECT_EQ(b.Text(), "beta");
  UndoWithSnapshot(a, snap);
  EXPECT_EQ(a.Text(), "alpha");
  EXPECT_EQ(a.SelStart(), 2);

  UndoSnapshot empty;
  // The source matches here, so it is the missing text alone that must stop the restore.
  empty.source = &b;
  b.EmptyUndoBuffer();
  UndoWithSnapshot(b, empty);  // an empty snapshot would wipe the document
  EXPECT_EQ(b.Text(), "beta");
}

TEST(UndoSnapshot, PrefersTheControlsOwnUndo) {
  MemoryEditSurface a("x");
  UndoSnapshot snap;
  CaptureActiveText(snap, a);
  a.EmptyUndoBuffer();
  a.SetSelStart(1);
  a.SetSelText("yz");
  // The text is now "xyz!". The control's own undo takes back just the "!", while the snapshot
  // would have gone back to "x".
  a.SetSelText("!");
  UndoWithSnapshot(a, snap);
  EXPECT_EQ(a.Text(), "xyz");
}

TEST(ToolbarButtons, DisablingKeepsNewAndOpen) {
  ToolbarButtons buttons;
  // Starts true, so the false seen after disabling must have come from the callback.
  bool bold = true;
  buttons.Follow("SSCommand7", [&](bool on) { bold = on; });
  buttons.DisableToolbarButtons();
  for (const std::string& n : buttons.names())
    EXPECT_EQ(buttons.IsEnabled(n), n == "SSCommand13" || n == "SSCommand14") << n;
  EXPECT_FALSE(bold);
  EXPECT_TRUE(buttons.IsEnabled("SSCommand13"));
  buttons.EnableToolbarButtons();
  EXPECT_TRUE(bold);
  EXPECT_TRUE(buttons.IsEnabled("SSCommand26(8)"));
  EXPECT_TRUE(buttons.IsEnabled("Command1(4)"));
}

TEST(WindowPlacement, AlwaysOnAScreen) {
  const std::vector<PixelRect> screens = {{0, 0, 1280, 800}};
  struct Case {
    const char* name;
    long x, y, w, h;
    PixelRect want;
  };
  // Positions and sizes are in twips, 15 to a pixel at 96 dpi: 1440, 720, 7200, 4320 become 96,
  // 48, 480, 288. A left edge of 30000 is pixel 2000, beyond the 1280 wide screen, so the window
  // goes back to the corner.
  const Case cases[] = {
      {"stored", 1440, 720, 7200, 4320, {96, 48, 480, 288}},
      {"zero size is the screen's", 0, 0, 0, 0, {0, 0, 1280, 800}},
      {"negative size is the screen's", 0, 0, -500, -5, {0, 0, 1280, 800}},
      {"larger than the screen", 0, 0, 32767, 32767, {0, 0, 1280, 800}},
      {"off to the right", 30000, 0, 1440, 1440, {0, 0, 96, 96}},
      {"above the top", 0, -3000, 1440, 1440, {0, 0, 96, 96}},
      {"far negative", -32768, -32768, 1440, 1440, {0, 0, 96, 96}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceMainWindow(c.x, c.y, c.w, c.h, 96.0, screens), c.want) << c.name;
  // A second screen to the right is a fine place to be.
  const std::vector<PixelRect> two = {{0, 0, 1280, 800}, {1280, 0, 1280, 800}};
  // 21600 twips are pixel 1440, which lies on the second screen, so the position is kept.
  EXPECT_EQ(PlaceMainWindow(1440 * 15, 0, 1440, 1440, 96.0, two), (PixelRect{1440, 0, 96, 96}));
}

TEST(WindowPlacement, TwipsRoundTrip) {
  EXPECT_EQ(TwipsToPixels(1440, 96.0), 96);
  EXPECT_EQ(PixelsToTwips(96, 96.0), 1440);
  EXPECT_EQ(PixelsToTwips(51, 96.0), 765);
}

}  // namespace
}  // namespace qm
