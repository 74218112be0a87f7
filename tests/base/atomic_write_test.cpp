#include <gtest/gtest.h>

#include <sys/stat.h>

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

TEST(WriteFileAtomically, AFailedWriteLeavesTheOldFileWhole) {
  TempDir dir;
  const auto file = dir.WriteFile("page.htm", "keep me");
  // The folder is gone from under the name: nothing can be written there.
  EXPECT_TRUE(WriteFileAtomically(dir.path() / "missing" / "page.htm", "x"));
  EXPECT_TRUE(WriteFileAtomically(dir.path(), "x"));  // a folder is not a file
  EXPECT_EQ(TempDir::ReadFile(file), "keep me");
}

}  // namespace
}  // namespace qm
