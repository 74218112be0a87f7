#pragma once

#include <string>

namespace qm {

// The pending tag pair of WrapSelection: what the last tag command asked to
// put around the selection.
struct TagPair {
  std::string OpenTag;
  std::string CloseTag;
};

}  // namespace qm
