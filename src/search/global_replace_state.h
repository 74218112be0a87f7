#pragma once

#include <string>

namespace qm {

// What Global Replace keeps for the whole run of the program.
struct GlobalReplaceState {
  // Where the old bytes of the last global replace are kept for its undo;
  // empty means the "replace-backup" folder in the user's data folder.
  std::string backupFolder;
};

}  // namespace qm
