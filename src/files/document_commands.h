#pragma once

#include <string>

namespace qm {

class EditSurface;
class Workspace;
struct Preferences;

// The size warning shows on every change that leaves more than this many
// bytes: a little under the 32,001-byte limit of a saved document, which
// also gets a line end.
inline constexpr long kSizeWarningLength = 31990;
inline constexpr const char* kSizeWarning = "Quillmark cannot edit files larger than 32K.";

// A new empty document window in the lowest free slot, with the preferred
// font and the menu level; returns its slot. The first window after none
// turns the toolbar's buttons back on.
int NewDocument(Workspace& workspace);

// The preferred font on a new document's edit control.
void ApplyNewDocumentFont(const Preferences& prefs, EditSurface& editor);

// A document's text changed: it is dirty, the size panel follows, and past
// the size limit the user is told (every time) instead of the time panel
// being updated.
void DocumentTextChanged(Workspace& workspace, int slot);

// The close request of a document window: a changed document asks whether
// to save it first. False when the window must stay open (cancelled, or the
// save failed, so that nothing is lost).
bool ConfirmCloseDocument(Workspace& workspace, int slot);

// After a document window closed: its slot is free, and with the last one
// gone the toolbox is put away and the toolbar disabled but for New and Open.
void DocumentClosed(Workspace& workspace, int slot);

}  // namespace qm
