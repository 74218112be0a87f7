#pragma once

#include <array>
#include <string>

namespace qm {

// What the Frame Maker and Frame Properties hand each other. The cell tags
// stay from one Frame Maker run until the next overwrites them.
struct FrameMakerState {
  // The finished FRAME tag of each cell, slots 1 to 9 in cell order (left
  // to right, then top to bottom); slot 0 is unused.
  std::array<std::string, 10> FrameCellTags;
  // How many cells Frame Properties asks for: 2, 3, 4, 6 or 9.
  int FrameCellCount = 0;
  // 1 when Frame Properties was left without finishing, else 0.
  int FramePropsCancelled = 0;
};

}  // namespace qm
