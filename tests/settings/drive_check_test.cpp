#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "settings/drive_check.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

TEST(DriveCheck, ReadableMissingAndNonFolderRoots) {
  TempDir dir;
  const auto file = dir.WriteFile("plain.txt", "x");
  EXPECT_EQ(CheckDriveReadable(dir.path().string()), DriveProblem::None);
  EXPECT_EQ(CheckDriveReadable((dir.path() / "gone").string()), DriveProblem::NotReady);
  EXPECT_EQ(CheckDriveReadable(file.string()), DriveProblem::NotReady);
}

TEST(DriveCheck, UnreadableFolderIsPermissionDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  TempDir dir;
  const auto locked = dir.path() / "locked";
  std::filesystem::create_directory(locked);
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  EXPECT_EQ(CheckDriveReadable(locked.string()), DriveProblem::PermissionDenied);
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

TEST(DriveCheck, Messages) {
  EXPECT_EQ(DriveProblemMessage(DriveProblem::NotReady), "Drive not ready.");
  EXPECT_EQ(DriveProblemMessage(DriveProblem::PermissionDenied), "Permission denied.");
  EXPECT_EQ(DriveProblemMessage(DriveProblem::IoError), "Drive I/O error.");
  EXPECT_EQ(DriveProblemMessage(DriveProblem::None), "");
}

}  // namespace
}  // namespace qm
