/*
 * Hands out 1-based slot numbers over a 0-based vector, reusing deleted entries before growing it.
 */
#include "base/document_slots.h"

namespace qm {

int DocumentSlots::FindFreeDocumentSlot() {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].Deleted) {
      // A fresh state also clears the Dirty flag left by the closed window.
      states_[i] = DocumentState{};
      return static_cast<int>(i + 1);
    }
  }
  states_.push_back(DocumentState{});
  return UpperBound();
}

bool DocumentSlots::AnyDocumentOpen() const {
  for (const DocumentState& s : states_)
    if (!s.Deleted) return true;
  return false;
}

}  // namespace qm
