/*
 * Reads the divider fields into a grid, has Frame Properties fill one tag per cell, and inserts
 * the finished frameset at the editor's selection. The shared FrameMakerState carries the cell
 * count to that dialog and the tags back, so the count must be set before the dialog opens.
 */
#include "makers/frame_maker.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "base/app_state.h"
#include "base/edit_surface.h"
#include "base/undo_snapshot.h"
#include "base/workspace.h"
#include "makers/frame_layout.h"
#include "makers/frame_maker_state.h"
#include "makers/frame_props.h"

namespace qm {

int FrameMakerModel::Divider(std::string_view field) const {
  const std::string& text = Field(field);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "25x" or an empty field counts as 0, an unused divider.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return std::clamp(value, 0, 100);
}

FrameGrid FrameMakerModel::Grid() const {
  return GridFromDividers(Divider(kRow1), Divider(kRow2), Divider(kColumn1), Divider(kColumn2));
}

std::optional<BuilderMessage> FrameMakerModel::RunOk(Workspace& ws) const {
  EditSurface* editor = ws.ActiveEditor();
  if (!editor) return std::nullopt;
  AppState& state = ws.state();
  CaptureActiveText(state.snapshot, *editor);
  FrameMakerState& frames = ws.Record<FrameMakerState>();
  frames.FrameCellCount = 0;
  frames.FramePropsCancelled = 0;

  const FrameGrid grid = Grid();
  if (grid.CellCount() == 1) {
    ws.services().prompts.Message(kNoFrames);
    return BuilderMessage{std::string(kNoFrames), ""};
  }
  frames.FrameCellCount = grid.CellCount();
  // Starts at cell 1; finishing four cells leaves it at 5, past the count.
  FramePropsModel props;
  // Closing Frame Properties by its frame counts as cancelling it: the cells
  // it did not reach have no tags of this run.
  if (!ws.services().prompts.RunModal("FrameProps", props) || props.CurrentCell() <= frames.FrameCellCount)
    frames.FramePropsCancelled = 1;
  if (frames.FramePropsCancelled == 1) return BuilderMessage{};

  // Slot 0 is unused, so four cells take slots 1 to 4.
  const std::vector<std::string> tags(frames.FrameCellTags.begin() + 1,
                                      frames.FrameCellTags.begin() + 1 + frames.FrameCellCount);
  editor->SetSelText(FrameMakerFrameset(grid, Ticked(kBorder), Field(kSpacing), tags));
  return std::nullopt;
}

}  // namespace qm
