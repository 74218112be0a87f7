#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qm {

struct DocumentState {
  bool Deleted = false;  // the slot's window was closed; the slot may be reused
  bool Dirty = false;    // text changed since loaded, created or saved
};

// DocumentStates, indexed from 1. Slots are never removed, only marked
// deleted and reused, so the caption "Untitled:" + slot names the lowest free
// slot.
class DocumentSlots {
 public:
  // The first deleted slot counting from 1, made live again; or a new slot
  // at the end when none is free.
  int FindFreeDocumentSlot();
  bool AnyDocumentOpen() const;
  // Slot n, 1-based. Out of range is a programming error.
  DocumentState& operator[](int slot) { return states_.at(static_cast<std::size_t>(slot - 1)); }
  const DocumentState& operator[](int slot) const { return states_.at(static_cast<std::size_t>(slot - 1)); }
  int UpperBound() const { return static_cast<int>(states_.size()); }
  bool Valid(int slot) const { return slot >= 1 && slot <= UpperBound(); }

 private:
  std::vector<DocumentState> states_;
};

}  // namespace qm
