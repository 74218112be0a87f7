#pragma once

namespace qm {

// This process's resident memory in KiB, as the kernel reports it; -1 when
// it cannot be read.
long ResidentKilobytes();

}  // namespace qm
