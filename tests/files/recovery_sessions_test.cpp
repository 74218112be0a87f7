// Session folders and their locks: a running instance's folder is never
// taken; one whose instance ended without removing it is.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "files/recovery_sessions.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// A session made by a child process that then ends without a word, as a
// crash or kill -9 would leave it. Returns its folder.
fs::path SessionOfAnEndedProcess(const fs::path& root) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    std::error_code error;
    auto session = RecoverySession::Create(root, error);
    const std::string folder = session ? session->folder().string() : std::string();
    (void)!::write(pipeFds[1], folder.data(), folder.size());
    ::_exit(0);  // no destructors: the lock goes with the process
  }
  ::close(pipeFds[1]);
  std::string folder;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) folder.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return folder;
}

TEST(RecoverySessionTest, ARunningSessionIsNotTakenAndAnEndedOneIs) {
  TempDir dir;
  const fs::path root = dir.path() / "state" / "recovery";
  std::error_code error;
  auto mine = RecoverySession::Create(root, error);
  ASSERT_TRUE(mine) << error.message();
  EXPECT_EQ(fs::status(root).permissions() & fs::perms::all, fs::perms::owner_all);
  const fs::path ended = SessionOfAnEndedProcess(root);
  ASSERT_FALSE(ended.empty());

  auto taken = RecoverySession::TakeOrphaned(root);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0]->folder(), ended);
  // While this start holds it, a third instance does not take it too.
  EXPECT_TRUE(RecoverySession::TakeOrphaned(root).empty());
  taken.clear();
  EXPECT_EQ(RecoverySession::TakeOrphaned(root).size(), 1u) << "let go, it is offered again";
}

TEST(RecoverySessionTest, RemoveTakesTheFolderOrSetsItAsideWhenFilesAreLeft) {
  TempDir dir;
  std::error_code error;
  auto empty = RecoverySession::Create(dir.path(), error);
  auto withKept = RecoverySession::Create(dir.path(), error);
  ASSERT_TRUE(empty && withKept);
  const fs::path keptFolder = withKept->folder();
  std::ofstream(keptFolder / "doc1.copy.kept") << "x";
  empty->Remove();
  withKept->Remove();
  EXPECT_FALSE(fs::exists(empty->folder()));
  EXPECT_FALSE(fs::exists(keptFolder));
  const fs::path aside = dir.path() / ("kept-" + keptFolder.filename().string());
  EXPECT_TRUE(fs::exists(aside / "doc1.copy.kept"));
  EXPECT_TRUE(RecoverySession::TakeOrphaned(dir.path()).empty());
}

TEST(RecoverySessionTest, ARootThatIsAFileIsAnError) {
  TempDir dir;
  const fs::path file = dir.WriteFile("recovery", "x");
  std::error_code error;
  EXPECT_FALSE(RecoverySession::Create(file, error));
  EXPECT_TRUE(error);
  EXPECT_TRUE(RecoverySession::TakeOrphaned(file).empty());
  EXPECT_TRUE(RecoverySession::TakeOrphaned(dir.path() / "missing").empty());
}

}  // namespace
}  // namespace qm
