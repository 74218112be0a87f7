#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

// The browser-preview copies ("qmrktemp.htm") this run of the program wrote,
// each with a hash of what it wrote: only such a copy may be replaced by the
// next preview, and each is removed when the program ends.
struct PreviewCopies {
  struct Copy {
    std::string path;
    std::uint64_t hash = 0;
  };
  std::vector<Copy> written;
};

}  // namespace qm
