#pragma once

#include <string>

namespace qm {

// `folder` when it names an existing folder, otherwise the user's home
// folder: stored folders may be the old default "c:\" or gone since.
std::string ExistingFolder(const std::string& folder);

}  // namespace qm
