#pragma once

#include <cstdint>
#include <string>

#include "base/edit_surface.h"

namespace qm {

// The one program-wide undo snapshot that tag commands and builders take just
// before they change the text. It remembers which edit control it came from,
// so that Undo in another window never pastes this window's text there; by
// identity, not address, since a window opened after this one closed may be
// made at the very same address.
struct UndoSnapshot {
  std::string CapturedText;
  long CapturedSelStart = 0;
  std::uint64_t source = 0;
};

inline void CaptureActiveText(UndoSnapshot& snapshot, const EditSurface& activeEditor) {
  snapshot.CapturedText = activeEditor.Text();
  snapshot.CapturedSelStart = activeEditor.SelStart();
  snapshot.source = activeEditor.Identity();
}

// Undo of the Edit menu: the control's own undo when it can, otherwise the
// snapshot, but only one taken in this same control and not empty.
inline void UndoWithSnapshot(EditSurface& editor, const UndoSnapshot& snapshot) {
  if (editor.CanUndo()) {
    editor.Undo();
    return;
  }
  if (snapshot.source != editor.Identity() || snapshot.CapturedText.empty()) return;
  editor.SetText(snapshot.CapturedText);
  editor.SetSelStart(snapshot.CapturedSelStart);
}

}  // namespace qm
