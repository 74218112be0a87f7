#include "files/recovery_sessions.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/folders.h"

namespace qm {
namespace {

constexpr const char* kLockName = "lock";
constexpr std::string_view kSessionPrefix = "session-";
// A session folder being made: it gets its lock before it gets its name, so
// that no other instance can take it for an orphan.
constexpr std::string_view kNewPrefix = ".new-";
constexpr std::string_view kKeptPrefix = "kept-";

std::error_code LastError() { return {errno, std::generic_category()}; }

// Makes `folder` and any missing parents; the folders made are this user's
// alone. A file in the way is an error.
std::error_code MakeFolders(const std::filesystem::path& folder) {
  std::filesystem::path path;
  for (const auto& part : folder) {
    path /= part;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return LastError();
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return LastError();
  if (!S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::not_a_directory);
  return {};
}

// Opens and locks a session's lock file without waiting; -1 when it is held
// by a running instance or missing.
int TakeLock(const std::filesystem::path& folder, bool create) {
  const int fd = ::open((folder / kLockName).c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

}  // namespace

std::filesystem::path RecoveryRootFolder() { return std::filesystem::path(UserStateFolder()) / "recovery"; }

RecoverySession::~RecoverySession() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

std::unique_ptr<RecoverySession> RecoverySession::Create(const std::filesystem::path& root, std::error_code& error) {
  error = MakeFolders(root);
  if (error) return nullptr;
  std::string pattern = (root / (std::string(kNewPrefix) + "XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) {
    error = LastError();
    return nullptr;
  }
  const std::filesystem::path made = pattern;
  const int fd = TakeLock(made, /*create=*/true);
  if (fd < 0) {
    error = LastError();
    ::rmdir(made.c_str());
    return nullptr;
  }
  const std::string tail = made.filename().string().substr(kNewPrefix.size());
  // The same letters may have named an earlier session that is still there:
  // never replace a folder, take new letters instead.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = std::string(kSessionPrefix) + std::to_string(::getpid()) + "-" + tail;
    if (attempt > 0) name += "-" + std::to_string(attempt);
    const std::filesystem::path folder = root / name;
    if (::renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, folder.c_str(), RENAME_NOREPLACE) == 0)
      return std::unique_ptr<RecoverySession>(new RecoverySession(folder, fd));
    if (errno != EEXIST) break;
  }
  error = LastError();
  ::unlink((made / kLockName).c_str());
  ::rmdir(made.c_str());
  ::close(fd);
  return nullptr;
}

std::vector<std::unique_ptr<RecoverySession>> RecoverySession::TakeOrphaned(const std::filesystem::path& root) {
  std::vector<std::unique_ptr<RecoverySession>> taken;
  DIR* listing = ::opendir(root.c_str());
  if (!listing) return taken;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(listing)) names.emplace_back(entry->d_name);
  ::closedir(listing);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const bool session = StartsWith(name, kSessionPrefix);
    if (!session && !StartsWith(name, kNewPrefix)) continue;
    const std::filesystem::path folder = root / name;
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
    const int fd = TakeLock(folder, /*create=*/false);
    if (fd < 0) continue;
    std::unique_ptr<RecoverySession> orphan(new RecoverySession(folder, fd));
    // A folder that never got its name holds no copies yet.
    if (!session) {
      orphan->Remove();
      continue;
    }
    taken.push_back(std::move(orphan));
  }
  return taken;
}

void RecoverySession::Remove() {
  if (lockFd_ < 0) return;
  ::unlink((folder_ / kLockName).c_str());
  if (::rmdir(folder_.c_str()) != 0 && (errno == ENOTEMPTY || errno == EEXIST)) {
    const std::filesystem::path kept = folder_.parent_path() / (std::string(kKeptPrefix) + folder_.filename().string());
    ::rename(folder_.c_str(), kept.c_str());
  }
  ::close(lockFd_);
  lockFd_ = -1;
}

}  // namespace qm
