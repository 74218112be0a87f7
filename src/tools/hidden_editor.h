#pragma once

#include "base/edit_surface.h"

namespace qm {

// Keeps an edit control from repainting while a command sets many
// selections: hides it for as long as this lives and shows it again after.
// A control that is not showing (hidden by its caller, or in a window not
// yet shown) is left alone, so it is never hidden for good by mistake.
class HiddenEditor {
 public:
  explicit HiddenEditor(EditSurface& editor) : editor_(editor), wasVisible_(editor.Visible()) {
    if (wasVisible_) editor_.SetVisible(false);
  }
  ~HiddenEditor() {
    if (wasVisible_) editor_.SetVisible(true);
  }
  HiddenEditor(const HiddenEditor&) = delete;
  HiddenEditor& operator=(const HiddenEditor&) = delete;

 private:
  EditSurface& editor_;
  bool wasVisible_;
};

}  // namespace qm
