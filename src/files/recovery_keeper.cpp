/*
 * Decides when each document's recovery copy is written or removed. A change puts the slot on the
 * schedule and asks for a wake-up; the wake-up runs WriteDue, which writes the due slots through
 * WriteNow and asks for the next one. documents_ remembers, per slot, what the file on disk last
 * held and whether a copy may exist.
 */
#include "files/recovery_keeper.h"

#include <algorithm>
#include <cstdio>

#include "base/app_state.h"
#include "base/clock.h"
#include "base/content_hash.h"
#include "base/edit_surface.h"
#include "base/workspace.h"

namespace qm {
namespace {

std::string TimeStamp(const DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

// The colon counts: "Untitled:3" matches, a file called "Untitled.html" does not.
bool IsUntitledCaption(std::string_view caption) { return caption.substr(0, 9) == "Untitled:"; }

}  // namespace

std::string RecoveryFailureMessage(const std::error_code& error) {
  return "Unsaved work cannot be kept for recovery: " + error.message();
}

void RecoveryKeeper::SetEnabled(Workspace& ws, bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (!on) {
    // The entries themselves stay, so the files' disk states are still known when copying is
    // turned on again.
    for (auto& [slot, doc] : documents_) {
      schedule_.Done(slot);
      RemoveCopy(slot);
    }
    return;
  }
  const DocumentSlots& slots = ws.state().DocumentStates;
  for (int slot = 1; slot <= slots.UpperBound(); ++slot)
    if (!slots[slot].Deleted && slots[slot].Dirty) WriteNow(ws, slot);
}

void RecoveryKeeper::Changed(int slot) {
  if (!enabled_) return;
  schedule_.Changed(slot, hooks_.now());
  Rearm();
}

void RecoveryKeeper::FileLoaded(int slot, std::string_view diskBytes) {
  Document& doc = documents_[slot];
  doc.diskKnown = true;
  doc.diskSize = diskBytes.size();
  doc.diskHash = ContentHash(diskBytes);
}

void RecoveryKeeper::FileSaved(int slot, std::string_view diskBytes) {
  FileLoaded(slot, diskBytes);
  schedule_.Done(slot);
  // The disk state stays recorded; only the copy goes.
  RemoveCopy(slot);
}

void RecoveryKeeper::SetDiskState(int slot, const RecoveryDescription& from) {
  Document& doc = documents_[slot];
  doc.diskKnown = from.diskKnown;
  doc.diskSize = from.diskSize;
  doc.diskHash = from.diskHash;
}

void RecoveryKeeper::Closed(int slot) {
  schedule_.Done(slot);
  // Must come before the erase, since hasCopy is in the entry and RemoveCopy does nothing without
  // it.
  RemoveCopy(slot);
  documents_.erase(slot);
}

void RecoveryKeeper::WriteDue(Workspace& ws) {
  for (const int slot : schedule_.Due(hooks_.now())) WriteNow(ws, slot);
  Rearm();
}

bool RecoveryKeeper::WriteNow(Workspace& ws, int slot) {
  schedule_.Done(slot);
  if (!enabled_) return false;
  const DocumentSlots& slots = ws.state().DocumentStates;
  const EditSurface* editor = ws.EditorInSlot(slot);
  // Loading and New change the text and then mark it unchanged: nothing to
  // keep, and a copy from before a save is no longer wanted.
  if (!editor || !slots.Valid(slot) || slots[slot].Deleted || !slots[slot].Dirty) {
    RemoveCopy(slot);
    return true;
  }
  Document& doc = documents_[slot];
  RecoveryDescription d;
  d.document = ws.Caption(slot);
  d.untitled = IsUntitledCaption(d.document);
  d.madeAt = TimeStamp(ws.services().clock.Now());
  // At recovery these values are compared with the file to tell whether it has changed since.
  d.diskKnown = doc.diskKnown;
  d.diskSize = doc.diskSize;
  d.diskHash = doc.diskHash;
  std::error_code error;
  RecoveryStore* store = hooks_.store(error);
  if (store) {
    // Even a failed write may have left one half of the pair.
    doc.hasCopy = true;
    error = store->Write(CopyId(slot), d, editor->Text());
  }
  if (error) {
    Tell(ws, error);
    // Recovery relies on this result: it keeps the old session's copies when a new one could not
    // be written.
    return false;
  }
  // A success ends the run of failures, so the next failure is reported again.
  failureTold_ = false;
  return true;
}

void RecoveryKeeper::RemoveCopy(int slot) {
  const auto it = documents_.find(slot);
  if (it == documents_.end() || !it->second.hasCopy) return;
  std::error_code error;
  // When the store is missing or the removal fails, hasCopy stays set and a later call tries
  // again.
  if (RecoveryStore* store = hooks_.store(error); store && store->Remove(CopyId(slot))) it->second.hasCopy = false;
}

void RecoveryKeeper::Rearm() {
  // An overdue copy gives a negative wait, which becomes 0: due at 1000 with the clock at 1200
  // wakes at once.
  if (const auto next = schedule_.NextDue()) hooks_.wakeIn(std::max<Millis>(0, *next - hooks_.now()));
}

void RecoveryKeeper::Tell(Workspace& ws, const std::error_code& error) {
  if (failureTold_) return;
  failureTold_ = true;
  ws.ShowMessage(RecoveryFailureMessage(error));
}

}  // namespace qm
