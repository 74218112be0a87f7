#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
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

// Names up to the file system's limit of 255 bytes: the temporary file
// beside them must not need a longer one.
TEST(WriteFileAtomically, WritesFilesWithTheLongestNames) {
  TempDir dir;
  for (const size_t length : {249u, 250u, 255u}) {
    const std::string name = std::string(length - 4, 'n') + ".htm";
    const auto file = dir.path() / name;
    EXPECT_FALSE(WriteFileAtomically(file, "new file")) << length;
    EXPECT_FALSE(WriteFileAtomically(file, "replaced")) << length;
    EXPECT_EQ(TempDir::ReadFile(file), "replaced") << length;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
}

// Waiting for the disk or not (then an existing file is swapped out by name
// rather than renamed over), the result is the same: the new bytes under the
// name (through a link), the mode kept, nothing else left behind.
TEST(WriteFileAtomically, KeepsPermissionBitsAndLinksWithOrWithoutWaitingForTheDisk) {
  for (const DiskFlush flush : {DiskFlush::Wait, DiskFlush::Skip}) {
    SCOPED_TRACE(flush == DiskFlush::Wait ? "waiting for the disk" : "without waiting for the disk");
    TempDir dir;
    const auto file = dir.WriteFile("page.htm", "old contents that are longer");
    ::chmod(file.c_str(), 0640);
    const auto link = dir.path() / "link.htm";
    std::filesystem::create_symlink(file, link);
    EXPECT_FALSE(WriteFileAtomically(link, "new", flush));
    EXPECT_EQ(TempDir::ReadFile(file), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    struct stat st {};
    ::stat(file.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_FALSE(WriteFileAtomically(dir.path() / "fresh.htm", "made", flush));
    EXPECT_EQ(TempDir::ReadFile(dir.path() / "fresh.htm"), "made");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
  }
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
  EXPECT_EQ(WriteFileAtomically(dir.path() / "missing" / "page.htm", "x"), std::errc::no_such_file_or_directory);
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

  EXPECT_EQ(std::error_code(result, std::generic_category()), std::error_code(c.expected, std::generic_category()));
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
    testing::Values(InPlaceCase{"SharedFolderLonger", true, 0666, "old", "the new and longer text", 0, 0},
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
  const UnprivilegedRun run = RunUnprivileged([&] { return WriteFileAtomically(link, "new").value(); });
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
    if (other == groups.end()) GTEST_SKIP() << "needs root, or a user with a second group to give the file";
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
    const UnprivilegedRun run = RunUnprivileged([&] { return WriteFileAtomically(file, "new").value(); });
    ASSERT_TRUE(run.ran) << run.error;
    EXPECT_EQ(run.result, 0) << std::oct << folderMode;
    EXPECT_EQ(TempDir::ReadFile(file), "new");
    EXPECT_EQ(StatOf(file).st_uid, 0u);
    EXPECT_EQ(StatOf(file).st_gid, 0u);
    EXPECT_EQ(NamesIn(shared), std::vector<std::string>{"page.htm"});
  }
}

// The first write past the size limit would end the program (SIGXFSZ) if
// the signal were not ignored; on the in-place path the old file would then
// be left cut short. Run in a child whose signal is at its default, as a
// program's is when it starts.
TEST(WriteFileAtomically, ASizeLimitIsAnErrorNotTheEndOfTheProgram) {
  for (const bool hardLinked : {false, true}) {
    TempDir dir;
    const std::string old(20000, 'o');
    const auto file = dir.WriteFile("page.htm", old);
    if (hardLinked) std::filesystem::create_hard_link(file, dir.path() / "other.htm");
    const pid_t pid = ::fork();
    if (pid == 0) {
      std::signal(SIGXFSZ, SIG_DFL);
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = 8192;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      const std::error_code result = WriteFileAtomically(file, std::string(30000, 'n'));
      ::_exit(result == std::errc::file_too_large ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << "EFBIG";
    EXPECT_EQ(TempDir::ReadFile(file), old) << hardLinked;
    EXPECT_EQ(NamesIn(dir.path()).size(), hardLinked ? 2u : 1u) << "no temporary file is left";
  }
}

bool IsCharacterDevice(const std::filesystem::path& node) {
  struct stat st {};
  return ::lstat(node.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// A device is written through, never replaced by a regular file: a node made
// like the null device in a folder of the test's own.
TEST(WriteFileAtomically, ADeviceIsWrittenThroughAndStaysADevice) {
  TempDir dir;
  const auto node = dir.path() / "null";
  if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "cannot make a device node: " << std::strerror(errno);
  const auto link = dir.path() / "out.txt";
  std::filesystem::create_symlink(node, link);
  EXPECT_FALSE(WriteFileAtomically(node, "stripped text"));
  EXPECT_FALSE(WriteFileAtomically(link, "stripped text"));
  EXPECT_TRUE(IsCharacterDevice(node));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"null", "out.txt"}));
}

// A named pipe gets the bytes through the pipe and stays a pipe; one that
// nobody reads fails at once instead of hanging.
TEST(WriteFileAtomically, ANamedPipeIsWrittenThroughOrRefusedWithoutWaiting) {
  TempDir dir;
  const auto fifo = dir.path() / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
  EXPECT_EQ(WriteFileAtomically(fifo, "nobody reads"), std::errc::no_such_device_or_address);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(WriteFileAtomically(fifo, "through the pipe"));
  char buffer[64] = {};
  const ssize_t n = ::read(reader, buffer, sizeof buffer);
  ::close(reader);
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0), "through the pipe");
  struct stat st {};
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(NamesIn(dir.path()), std::vector<std::string>{"pipe"});
}

// A user who may create no file in /dev can still write to /dev/null and to
// /dev/stdout (here a pipe of that user's, as a shell would make it).
TEST(WriteFileAtomically, DevNullAndDevStdoutWorkForAnOrdinaryUser) {
  const UnprivilegedRun run = RunUnprivileged([] {
    // A process that changed its user may not open its own /proc/self/fd
    // entries until it is made dumpable again, as an ordinary user's is.
    ::prctl(PR_SET_DUMPABLE, 1);
    int fds[2];
    if (::pipe(fds) != 0 || ::dup2(fds[1], STDOUT_FILENO) < 0) return -1;
    if (const std::error_code e = WriteFileAtomically("/dev/null", "gone")) return 1000 + e.value();
    if (const std::error_code e = WriteFileAtomically("/dev/stdout", "to the pipe")) return 2000 + e.value();
    char buffer[64] = {};
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0) == "to the pipe" ? 0 : 3000;
  });
  ASSERT_TRUE(run.ran) << run.error;
  EXPECT_EQ(run.result, 0) << "1000 + errno for /dev/null, 2000 + errno for /dev/stdout, 3000: other bytes";
  EXPECT_TRUE(IsCharacterDevice("/dev/null"));
}

// A link that leads nowhere gets the file it names, and stays a link; one
// into a folder that does not exist is an error that changes nothing.
TEST(WriteFileAtomically, ADanglingLinkGetsTheFileItNames) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "site");
  const auto link = dir.path() / "out.txt";
  std::filesystem::create_symlink("site/stripped.txt", link);
  EXPECT_FALSE(WriteFileAtomically(link, "text"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(TempDir::ReadFile(dir.path() / "site" / "stripped.txt"), "text");

  const auto nowhere = dir.path() / "nowhere.txt";
  std::filesystem::create_symlink("missing/x.txt", nowhere);
  EXPECT_EQ(WriteFileAtomically(nowhere, "text"), std::errc::no_such_file_or_directory);
  EXPECT_TRUE(std::filesystem::is_symlink(nowhere));
  const auto loop = dir.path() / "loop";
  std::filesystem::create_symlink("loop", loop);
  EXPECT_EQ(WriteFileAtomically(loop, "text"), std::errc::too_many_symbolic_link_levels);
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"loop", "nowhere.txt", "out.txt", "site"}));
}

// Temporary files left by a program killed while writing go the next time
// the folder is written: only names of ours, only this user's, only old ones.
TEST(WriteFileAtomically, StaleTemporaryFilesOfOursAreRemoved) {
  TempDir dir;
  const auto page = dir.WriteFile("page.htm", "old");
  const auto age = [&](const std::string& name, time_t secondsAgo) {
    const auto file = dir.WriteFile(name, "partial");
    const timespec times[2] = {{::time(nullptr) - secondsAgo, 0}, {::time(nullptr) - secondsAgo, 0}};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
  };
  age(".quillmark-a1B2c3", 2 * 3600);  // ours, old: goes
  age(".page.htm.Zz9Yy8", 2 * 3600);   // an older version's, for this page: goes
  age(".quillmark-d4E5f6", 60);        // ours, but a write may still be busy with it
  age(".quillmark-notes", 2 * 3600);   // not a name of ours
  age(".other.htm.Aa1Bb2", 2 * 3600);  // another page's: left for its own next write
  age("quillmark-a1B2c3", 2 * 3600);   // not hidden: not ours
  EXPECT_FALSE(WriteFileAtomically(page, "new"));
  EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{".other.htm.Aa1Bb2", ".quillmark-d4E5f6", ".quillmark-notes",
                                                           "page.htm", "quillmark-a1B2c3"}));
}

}  // namespace
}  // namespace qm
