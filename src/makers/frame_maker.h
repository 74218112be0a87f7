#pragma once

#include <string_view>

#include "base/builder_model.h"

namespace qm {

struct FrameGrid;

// Frame Maker (FrameMaker, "Do-it-yourself"): two row and two column
// dividers set by scroll bars, the border and the spacing; its OK asks
// Frame Properties for every cell and writes the frameset. Fields by the
// controls' object names; the scroll bars hold their values as decimal text.
class FrameMakerModel : public BuilderModel {
 public:
  static constexpr std::string_view kRow1 = "VScroll1";     // first horizontal divider line
  static constexpr std::string_view kRow2 = "VScroll2";     // second horizontal divider line
  static constexpr std::string_view kColumn1 = "HScroll1";  // first vertical divider line
  static constexpr std::string_view kColumn2 = "HScroll2";  // second vertical divider line
  static constexpr std::string_view kBorder = "Check1";     // "Frame Border"
  static constexpr std::string_view kSpacing = "Text1";     // "Space between Frames (pixels):"

  static constexpr std::string_view kNoFrames =
      "No Frames have been created.  Use the Scrollbars to create frame boundaries.";

  // A scroll bar's value, 0 to 100 (0 when unset or not a number).
  int Divider(std::string_view field) const;
  FrameGrid Grid() const;

  // The undo snapshot; no divider placed: the message, and the dialog stays.
  // Otherwise Frame Properties for every cell; left without finishing, the
  // dialog stays with nothing written; else the frameset at the caret.
  std::optional<BuilderMessage> RunOk(Workspace& workspace) const override;
};

}  // namespace qm
