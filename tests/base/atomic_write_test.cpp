#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <vector>

#include "base/atomic_write.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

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

struct stat StatOf(const std::filesystem::path& file) {
  struct stat st {};
  ::stat(file.c_str(), &st);
  return st;
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Saves where a new file beside the old one would change what the user has,
// so the file itself is written: a shared folder the saving user may not
// create files in (saved from an unprivileged child, since folder permissions
// do not bind root), or a page with a second hard link. A write that breaks
// off must still leave the old bytes whole under every name.
struct InPlaceCase {
  const char* name;
  bool sharedFolder;  // else: a second hard link in an ordinary folder
  mode_t fileMode;
  const char* oldText;
  const char* newText;
  rlim_t sizeLimit;  // 0: none
  int expected;      // errno, 0 for success
};

class WriteFileAtomicallyInPlace : public testing::TestWithParam<InPlaceCase> {};

TEST_P(WriteFileAtomicallyInPlace, WritesTheFileItselfOrLeavesItWhole) {
  const InPlaceCase& c = GetParam();
  TempDir dir;
  LetOthersReach(dir.path());
  const auto site = dir.path() / "site";
  const auto file = dir.WriteFile("site/page.htm", c.oldText);
  ::chmod(site.c_str(), 0755);
  ::chmod(file.c_str(), c.fileMode);
  std::vector<std::filesystem::path> names = {file};
  if (!c.sharedFolder) {
    names.push_back(site / "other.htm");
    std::filesystem::create_hard_link(file, names.back());
  }
  const auto save = [&] {
    std::error_code result;
    if (c.sizeLimit) {
      const FileSizeLimit limit(c.sizeLimit);
      result = WriteFileAtomically(file, c.newText);
    } else {
      result = WriteFileAtomically(file, c.newText);
    }
    return result.value();
  };

  int result = -1;
  if (c.sharedFolder) {
    ::chmod(site.c_str(), 0555);
    const UnprivilegedRun run = RunUnprivileged(save);
    ::chmod(site.c_str(), 0755);
    ASSERT_TRUE(run.ran) << run.error;
    result = run.result;
  } else {
    result = save();
  }

  EXPECT_EQ(std::error_code(result, std::generic_category()),
            std::error_code(c.expected, std::generic_category()));
  const std::string want = c.expected == 0 ? c.newText : c.oldText;
  for (const auto& name : names) EXPECT_EQ(TempDir::ReadFile(name), want) << name;
  EXPECT_EQ(StatOf(file).st_mode & 07777, c.fileMode);
  EXPECT_EQ(StatOf(file).st_nlink, names.size());
  std::vector<std::string> expectedNames;
  for (const auto& name : names) expectedNames.push_back(name.filename().string());
  std::sort(expectedNames.begin(), expectedNames.end());
  EXPECT_EQ(NamesIn(site), expectedNames) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteFileAtomicallyInPlace,
    testing::Values(
        InPlaceCase{"SharedFolderLonger", true, 0666, "old", "the new and longer text", 0, 0},
        InPlaceCase{"SharedFolderShorter", true, 0666, "the old and longer text", "new", 0, 0},
        InPlaceCase{"SharedFolderEmptied", true, 0666, "old", "", 0, 0},
        // The old file already passes the limit: only its first four bytes
        // were overwritten and must come back.
        InPlaceCase{"SharedFolderBreaksOffInsideTheOldText", true, 0666, "keep me",
                    "a replacement longer than four bytes", 4, EFBIG},
        // The write grew the file before breaking off: it must shrink back.
        InPlaceCase{"SharedFolderBreaksOffPastTheOldEnd", true, 0666, "ab",
                    "a replacement longer than four bytes", 4, EFBIG},
        // A file that is itself read-only stays refused as read-only.
        InPlaceCase{"SharedFolderReadOnlyFile", true, 0444, "old", "new", 0, EACCES},
        InPlaceCase{"HardLinkLonger", false, 0640, "old", "the new and longer text", 0, 0},
        InPlaceCase{"HardLinkShorter", false, 0644, "the old and longer text", "new", 0, 0},
        InPlaceCase{"HardLinkBreaksOffInsideTheOldText", false, 0644, "keep me",
                    "a replacement longer than four bytes", 4, EFBIG},
        InPlaceCase{"HardLinkBreaksOffPastTheOldEnd", false, 0644, "ab",
                    "a replacement longer than four bytes", 4, EFBIG}),
    [](const testing::TestParamInfo<InPlaceCase>& info) { return std::string(info.param.name); });

// A link kept elsewhere to a page in a shared folder: the page gets the text
// and the link stays a link.
TEST(WriteFileAtomically, ALinkToAPageInASharedFolderStaysALink) {
  TempDir dir;
  LetOthersReach(dir.path());
  const auto site = dir.path() / "site";
  const auto file = dir.WriteFile("site/page.htm", "old");
  const auto link = dir.path() / "link.htm";
  std::filesystem::create_symlink(file, link);
  ::chmod(file.c_str(), 0666);
  ::chmod(site.c_str(), 0555);
  const UnprivilegedRun run =
      RunUnprivileged([&] { return WriteFileAtomically(link, "new").value(); });
  ::chmod(site.c_str(), 0755);
  ASSERT_TRUE(run.ran) << run.error;
  EXPECT_EQ(run.result, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(TempDir::ReadFile(file), "new");
  EXPECT_EQ(NamesIn(site), std::vector<std::string>{"page.htm"});
}

TEST(WriteFileAtomically, KeepsTheOwnerAndGroupOfAFileOwnedByOthers) {
  TempDir dir;
  const auto file = dir.WriteFile("page.htm", "old");
  ::chmod(file.c_str(), 0640);
  uid_t owner = ::geteuid();
  gid_t group = 0;
  if (::geteuid() == 0) {
    owner = kUnprivilegedId;
    group = kUnprivilegedId;
  } else {
    // Not root: a group of this user's other than the one a new file in the
    // folder gets.
    const gid_t usual = StatOf(file).st_gid;
    std::vector<gid_t> groups(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(static_cast<size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    const auto other = std::find_if(groups.begin(), groups.end(), [&](gid_t g) { return g != usual; });
    if (other == groups.end())
      GTEST_SKIP() << "needs root, or a user with a second group to give the file";
    group = *other;
  }
  ASSERT_EQ(::chown(file.c_str(), owner, group), 0);

  EXPECT_FALSE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(TempDir::ReadFile(file), "new");
  const struct stat st = StatOf(file);
  EXPECT_EQ(st.st_uid, owner);
  EXPECT_EQ(st.st_gid, group);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"page.htm"});
}

// A user who may write another user's file in a folder open to all (with or
// without the sticky bit) cannot give a new file that owner: the file itself
// is written, and keeps its owner and group.
TEST(WriteFileAtomically, WritesInPlaceWhenTheOwnerCannotBeGiven) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file owned by another user";
  for (const mode_t folderMode : {01777, 0777}) {
    TempDir dir;
    LetOthersReach(dir.path());
    const auto shared = dir.path() / "shared";
    const auto file = dir.WriteFile("shared/page.htm", "the old text");
    ::chmod(shared.c_str(), folderMode);
    ::chmod(file.c_str(), 0666);
    const UnprivilegedRun run =
        RunUnprivileged([&] { return WriteFileAtomically(file, "new").value(); });
    ASSERT_TRUE(run.ran) << run.error;
    EXPECT_EQ(run.result, 0) << std::oct << folderMode;
    EXPECT_EQ(TempDir::ReadFile(file), "new");
    EXPECT_EQ(StatOf(file).st_uid, 0u);
    EXPECT_EQ(StatOf(file).st_gid, 0u);
    EXPECT_EQ(NamesIn(shared), std::vector<std::string>{"page.htm"});
  }
}

}  // namespace
}  // namespace qm
