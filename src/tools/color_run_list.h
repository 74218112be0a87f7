#pragma once

#include <vector>

#include "base/edit_surface.h"
#include "tools/tag_colors.h"

namespace qm {

// Collects colour runs in text order. Empty runs are dropped and a run that
// continues the previous one in the same colour extends it, so the control
// gets one styling call per visible run.
class ColorRunList {
 public:
  explicit ColorRunList(std::vector<ColorRun>& runs) : runs_(runs) {}

  // Colours [from, to) ; nothing when to <= from.
  void Add(long from, long to, Rgb color) {
    if (to <= from) return;
    if (!runs_.empty()) {
      ColorRun& last = runs_.back();
      if (last.color == color && last.start + last.length == from) {
        last.length = to - last.start;
        return;
      }
    }
    runs_.push_back({from, to - from, color});
  }

 private:
  std::vector<ColorRun>& runs_;
};

// Colours each run in place. The selection does not move: on the real
// control every selection change would scroll and lay out text again.
inline void ApplyColorRuns(EditSurface& editor, const std::vector<ColorRun>& runs) {
  for (const ColorRun& run : runs) editor.ColorRange(run.start, run.length, run.color);
}

}  // namespace qm
