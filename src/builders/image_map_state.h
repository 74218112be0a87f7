#pragma once

#include <string>

namespace qm {

// What the UseMap dialog keeps between openings: the shape word ("Circle",
// "Rect" or "Poly") of the last shape picked; empty until one is picked.
struct ImageMapState {
  std::string MapAreaShape;
};

}  // namespace qm
