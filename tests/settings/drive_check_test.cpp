#include <gtest/gtest.h>

#include <filesystem>

#include "settings/drive_check.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace qm {
namespace {

TEST(DriveCheck, ReadableMissingAndNonFolderRoots) {
  TempDir dir;
  const auto file = dir.WriteFile("plain.txt", "x");
  EXPECT_EQ(CheckDriveReadable(dir.path().string()), DriveProblem::None);
  EXPECT_EQ(CheckDriveReadable((dir.path() / "gone").string()), DriveProblem::NotReady);
  EXPECT_EQ(CheckDriveReadable(file.string()), DriveProblem::NotReady);
}

// Run as a user whom permissions stop (root becomes "nobody" for it), so the
// check meets a real refusal. A readable folder beside the locked one shows
// that the refusal comes from the locked folder itself, not from the way to it.
TEST(DriveCheck, UnreadableFolderIsPermissionDenied) {
  namespace fs = std::filesystem;
  TempDir dir;
  LetOthersReach(dir.path());
  const auto open = dir.path() / "open";
  const auto locked = dir.path() / "locked";
  fs::create_directory(open);
  fs::permissions(open, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms::none);

  const UnprivilegedRun run = RunUnprivileged([&] {
    return static_cast<int>(CheckDriveReadable(open.string())) * 10 +
           static_cast<int>(CheckDriveReadable(locked.string()));
  });
  ASSERT_TRUE(run.ran) << run.error;
  EXPECT_EQ(static_cast<DriveProblem>(run.result / 10), DriveProblem::None) << "the folder beside it";
  EXPECT_EQ(static_cast<DriveProblem>(run.result % 10), DriveProblem::PermissionDenied);
}

}  // namespace
}  // namespace qm
