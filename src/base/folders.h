#pragma once

#include <string>

namespace qm {

// `folder` when it names an existing folder, otherwise the user's home
// folder: stored folders may be the old default "c:\" or gone since.
std::string ExistingFolder(const std::string& folder);

// The folder where the program keeps its own data for this user
// ($XDG_DATA_HOME/Quillmark, else ~/.local/share/Quillmark). It may not exist yet.
std::string UserDataFolder();

// The folder where the program keeps state that outlives a run but is no
// setting, such as recovery copies ($XDG_STATE_HOME/Quillmark, else
// ~/.local/state/Quillmark). It may not exist yet.
std::string UserStateFolder();

}  // namespace qm
