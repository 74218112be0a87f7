#pragma once

#include <string>
#include <string_view>

namespace qm {

// Why a drive (a mounted volume) cannot be shown in the folder list.
enum class DriveProblem { None, NotReady, PermissionDenied, IoError };

// Tries to list the top folder of the volume at `root`.
DriveProblem CheckDriveReadable(const std::string& root);

// The message for a problem; empty for None.
std::string_view DriveProblemMessage(DriveProblem problem);

}  // namespace qm
