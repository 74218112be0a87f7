#pragma once

#include <string>

namespace qm {

// "Quillmark 0.1.0" and a line end, as --version prints it and the About box
// shows it.
inline std::string VersionText() { return "Quillmark 0.1.0\n"; }

}  // namespace qm
