/*
 * Turns the current answers into one FRAME tag and moves on to the next cell.
 */
#include "makers/frame_props.h"

#include "makers/frame_layout.h"
#include "makers/frame_maker_state.h"

namespace qm {

bool FramePropsModel::EnterFrameProperties(FrameMakerState& frames) {
  const FrameCellProps cell{Field(kUrl),       Field(kName),         Field(kScrolling),
                            Ticked(kNoResize), Field(kMarginHeight), Field(kMarginWidth)};
  if (cell_ >= 1 && cell_ < static_cast<int>(frames.FrameCellTags.size()))
    frames.FrameCellTags[static_cast<size_t>(cell_)] = FrameCellTag(cell);
  SetField(kUrl, "");
  SetField(kName, "");
  // With four cells, the fourth call raises the counter to 5 and returns true.
  ++cell_;
  return cell_ > frames.FrameCellCount;
}

}  // namespace qm
