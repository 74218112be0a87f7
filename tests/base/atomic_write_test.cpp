#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "base/atomic_write.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

TEST(WriteFileAtomically, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
  TempDir dir;
  const auto file = dir.WriteFile("page.htm", "old contents that are longer");
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  EXPECT_FALSE(WriteFileAtomically(file, bytes));
  EXPECT_EQ(TempDir::ReadFile(file), bytes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(WriteFileAtomically, KeepsPermissionBitsAndLinks) {
  TempDir dir;
  const auto file = dir.WriteFile("page.htm", "a");
  ::chmod(file.c_str(), 0640);
  const auto link = dir.path() / "link.htm";
  std::filesystem::create_symlink(file, link);
  EXPECT_FALSE(WriteFileAtomically(link, "b"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(TempDir::ReadFile(file), "b");
  struct stat st {};
  ::stat(file.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(WriteFileAtomically, RefusesAReadOnlyFileAndLeavesItWhole) {
  TempDir dir;
  const auto file = dir.WriteFile("page.htm", "keep me");
  ::chmod(file.c_str(), 0444);
  EXPECT_EQ(WriteFileAtomically(file, "new"), std::errc::permission_denied);
  EXPECT_EQ(TempDir::ReadFile(file), "keep me");
}

TEST(WriteFileAtomically, FailsWhereNoFileCanBeWritten) {
  TempDir dir;
  EXPECT_EQ(WriteFileAtomically(dir.path() / "missing" / "page.htm", "x"),
            std::errc::no_such_file_or_directory);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
  EXPECT_EQ(WriteFileAtomically(dir.path(), "x"), std::errc::is_a_directory);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path()));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Lowers the largest file this process may write while the object lives.
// Writing past it then fails with EFBIG instead of raising SIGXFSZ: a write
// that breaks off half way, which works the same for root and other users.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

TEST(WriteFileAtomically, AWriteThatBreaksOffLeavesTheOldFileWholeAndNoTemporary) {
  TempDir dir;
  const auto file = dir.WriteFile("page.htm", "keep me");
  std::error_code result;
  {
    const FileSizeLimit limit(4);
    result = WriteFileAtomically(file, "a replacement longer than four bytes");
  }
  EXPECT_EQ(result, std::errc::file_too_large);
  EXPECT_EQ(TempDir::ReadFile(file), "keep me");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace qm
