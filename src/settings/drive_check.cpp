/*
 * Tests whether a volume can be listed by opening its top folder, and sorts a failure into a few
 * kinds with a fixed message each.
 */
#include "settings/drive_check.h"

#include <filesystem>
#include <system_error>

namespace qm {

DriveProblem CheckDriveReadable(const std::string& root) {
  std::error_code ec;
  // Given an error code, the constructor reports failure there instead of throwing; an empty
  // folder is no error.
  std::filesystem::directory_iterator it(root, ec);
  if (!ec) return DriveProblem::None;
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
    return DriveProblem::PermissionDenied;
  if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory ||
      ec == std::errc::no_such_device || ec == std::errc::no_such_device_or_address)
    return DriveProblem::NotReady;
  return DriveProblem::IoError;
}

std::string_view DriveProblemMessage(DriveProblem problem) {
  switch (problem) {
    case DriveProblem::None: return {};
    case DriveProblem::NotReady: return "Drive not ready.";
    case DriveProblem::PermissionDenied: return "Permission denied.";
    case DriveProblem::IoError: return "Drive I/O error.";
  }
  // Reached only by a value that is none of the enumerators.
  return {};
}

}  // namespace qm
