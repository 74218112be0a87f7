/*
 * Checks the reuse of document slots, the wording of dates and times, and undo from a saved
 * snapshot. The undo tests capture a surface's text, change the surface or its undo buffer, then
 * call UndoWithSnapshot, which has to choose between the surface's own undo, the snapshot and
 * doing nothing. A snapshot belongs to its surface by Identity(). Each test builds its own
 * objects, so none depends on another.
 */
#include <gtest/gtest.h>

#include <new>

#include "base/date_format.h"
#include "base/document_slots.h"
#include "base/memory_edit_surface.h"
#include "base/undo_snapshot.h"

namespace qm {
namespace {

TEST(DocumentSlots, TheLowestFreeSlotIsReused) {
  DocumentSlots slots;
  EXPECT_FALSE(slots.AnyDocumentOpen());
  EXPECT_EQ(slots.FindFreeDocumentSlot(), 1);
  EXPECT_EQ(slots.FindFreeDocumentSlot(), 2);
  EXPECT_EQ(slots.FindFreeDocumentSlot(), 3);
  slots[2].Deleted = true;
  slots[3].Deleted = true;
  slots[3].Dirty = true;
  // Taking a slot also clears its Deleted mark; otherwise the next call would return 2 again
  // instead of 3.
  EXPECT_EQ(slots.FindFreeDocumentSlot(), 2);
  EXPECT_EQ(slots.FindFreeDocumentSlot(), 3);
  EXPECT_FALSE(slots[3].Dirty) << "a reused slot starts clean";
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
  // Hours 0 and 12 both show as 12, and 19 as 7. The second time form pads the hour to two digits.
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
  EXPECT_EQ(DateAndTimeText({2026, 12, 16, 19, 5, 0}), "December 16, 2026   7:05 PM");
}

TEST(UndoSnapshot, RestoresOnlyASnapshotOfTheSameControl) {
  MemoryEditSurface a("alpha"), b("beta");
  UndoSnapshot snap;
  a.SetSelStart(2);
  CaptureActiveText(snap, a);
  a.SetText("changed");
  // With an undo step of its own left, the surface would use that and never reach the snapshot.
  a.EmptyUndoBuffer();
  b.EmptyUndoBuffer();

  UndoWithSnapshot(b, snap);  // another window: its text must survive
  EXPECT_EQ(b.Text(), "beta");
  UndoWithSnapshot(a, snap);
  EXPECT_EQ(a.Text(), "alpha");
  EXPECT_EQ(a.SelStart(), 2);

  UndoSnapshot empty;
  empty.source = b.Identity();
  b.EmptyUndoBuffer();
  UndoWithSnapshot(b, empty);  // an empty snapshot would wipe the document
  EXPECT_EQ(b.Text(), "beta");
}

TEST(UndoSnapshot, NeverReachesAWindowMadeWhereAClosedOneWas) {
  // A window closed and a new one made in the same memory: the snapshot of
  // the closed one must not fill the new window.
  alignas(MemoryEditSurface) unsigned char place[sizeof(MemoryEditSurface)];
  UndoSnapshot snap;
  // The bytes of "place" have no destructor of their own, so each surface is destroyed by hand.
  // Both get the same address, which is why an address cannot serve as identity.
  auto* closed = new (place) MemoryEditSurface("the closed window's text");
  CaptureActiveText(snap, *closed);
  closed->~MemoryEditSurface();
  auto* opened = new (place) MemoryEditSurface("");
  opened->EmptyUndoBuffer();
  UndoWithSnapshot(*opened, snap);
  EXPECT_EQ(opened->Text(), "");
  opened->~MemoryEditSurface();

  MemoryEditSurface original("a");
  const MemoryEditSurface copy(original);
  EXPECT_NE(copy.Identity(), original.Identity());
}

TEST(UndoSnapshot, PrefersTheControlsOwnUndo) {
  MemoryEditSurface a("x");
  UndoSnapshot snap;
  CaptureActiveText(snap, a);
  a.EmptyUndoBuffer();
  a.SetSelStart(1);
  a.SetSelText("yz");
  // Two edits make "xyz!". One step of the control's own undo gives "xyz", while the snapshot
  // would have given "x".
  a.SetSelText("!");
  UndoWithSnapshot(a, snap);
  EXPECT_EQ(a.Text(), "xyz");
}

}  // namespace
}  // namespace qm
