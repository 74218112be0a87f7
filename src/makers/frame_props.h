#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/builder_model.h"

namespace qm {

struct FrameMakerState;

// Frame Properties (FrameProps): one FRAME tag per Frame Maker cell, asked
// for cell by cell. Fields by the controls' object names.
class FramePropsModel : public BuilderModel {
 public:
  static constexpr std::string_view kUrl = "Combo1";          // "URL" list
  static constexpr std::string_view kName = "Text1";          // "Name"
  static constexpr std::string_view kScrolling = "Combo2";    // "Scrollbars:"
  static constexpr std::string_view kMarginHeight = "Text2";  // "Margin Height:"
  static constexpr std::string_view kMarginWidth = "Text3";   // "Margin Width:"
  static constexpr std::string_view kNoResize = "Check1";     // "No Resize"

  static constexpr std::array<std::string_view, 3> kScrollingItems{"Auto", "No", "Yes"};

  // The cell the next "Enter Frame Properties" is for, from 1.
  int CurrentCell() const { return cell_; }
  // "Frame 1", "Frame 2", ...: the label at the lower left.
  std::string CellLabel() const { return "Frame " + std::to_string(cell_); }

  // "Enter Frame Properties": stores the current cell's tag, empties the URL
  // and the name (the other answers stay for the next cell) and moves on.
  // True when that was the last cell and the dialog closes.
  bool EnterFrameProperties(FrameMakerState& frames);

 private:
  int cell_ = 1;
};

}  // namespace qm
