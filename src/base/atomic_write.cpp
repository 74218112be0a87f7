#include "base/atomic_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>

namespace qm {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// The temporary file beside the target: ".quillmark-" and six letters or
// digits of mkstemp's. An older version named it "." + the target's name +
// "." and six letters or digits.
constexpr std::string_view kTemporaryPrefix = ".quillmark-";
constexpr size_t kTemporaryTail = 6;
// A temporary file of ours older than this was left by a program that was
// ended while writing; younger ones may still be written by another.
constexpr time_t kStaleAfterSeconds = 60 * 60;

bool EndsInMkstempLetters(std::string_view name) {
  if (name.size() < kTemporaryTail) return false;
  for (const char c : name.substr(name.size() - kTemporaryTail))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

bool IsOurTemporaryName(std::string_view name, std::string_view targetName) {
  if (!EndsInMkstempLetters(name)) return false;
  if (name.size() == kTemporaryPrefix.size() + kTemporaryTail &&
      name.substr(0, kTemporaryPrefix.size()) == kTemporaryPrefix)
    return true;
  const std::string older = "." + std::string(targetName) + ".";
  return name.size() == older.size() + kTemporaryTail && name.substr(0, older.size()) == older;
}

// Removes temporary files of ours that a write cut short (the program was
// killed) left in `dir`: only regular files of this user, named as ours, and
// old enough that no other write can still be busy with them.
void RemoveStaleTemporaries(const std::filesystem::path& dir, std::string_view targetName) {
  DIR* listing = ::opendir(dir.c_str());
  if (!listing) return;
  const int dirFd = ::dirfd(listing);
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (!IsOurTemporaryName(name, targetName)) continue;
    struct stat st {};
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || now - st.st_mtime < kStaleAfterSeconds) continue;
    ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(listing);
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// A device, named pipe or socket gets the bytes through the node itself: a
// rename would put a regular file in its place. Non-blocking to open, so that
// a pipe nobody reads fails at once instead of hanging; blocking to write.
std::error_code WriteSpecial(const std::filesystem::path& target, std::string_view bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return LastError();
  std::error_code result;
  struct stat st {};
  const int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &st) != 0 || flags < 0) {
    result = LastError();
  } else if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) {
    // Swapped for a file since it was looked at: write nothing rather than
    // write a file without keeping its old bytes.
    result = std::make_error_code(std::errc::device_or_resource_busy);
  } else if (::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || !WriteAll(fd, bytes)) {
    result = LastError();
  }
  if (::close(fd) != 0 && !result && errno != EINTR) result = LastError();
  return result;
}

// Follows `path` through symbolic links to the name that holds the file,
// which need not exist yet: a link that leads nowhere names the file to
// create.
std::error_code FollowLinks(std::filesystem::path& path) {
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
    if (hops == 40) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return LastError();
    if (static_cast<size_t>(n) >= target.size()) return std::make_error_code(std::errc::filename_too_long);
    target.resize(static_cast<size_t>(n));
    const std::filesystem::path next(target);
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
}

// Writes `bytes` at `offset`; `done` tells how many were written, also when
// the write breaks off.
bool WriteAllAt(int fd, std::string_view bytes, off_t offset, size_t& done) {
  done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, std::string& out) {
  char buffer[16384];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    out.append(buffer, static_cast<size_t>(n));
    at += n;
  }
}

// Overwrites the file itself, so that its other names, owner, group, mode
// and extended attributes stay as they are. The old bytes are held in memory
// and put back when the write fails.
std::error_code WriteInPlace(const std::filesystem::path& file, std::string_view bytes, DiskFlush flush) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::string old;
  if (!ReadAll(fd, old)) {
    const std::error_code error = LastError();
    ::close(fd);
    return error;
  }

  std::error_code result;
  size_t written = 0;
  bool cut = false;  // the file was cut to the new length
  if (!WriteAllAt(fd, bytes, 0, written)) {
    result = LastError();
  } else if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    result = LastError();
  } else {
    cut = true;
    if (flush == DiskFlush::Wait && ::fsync(fd) != 0) result = LastError();
  }
  if (result) {
    // Put back what was overwritten: the part written before the failure, or
    // all of it once the file may have been cut short. Writing only the
    // changed part also works where the failure was a size limit that the
    // old file already exceeded.
    const size_t changed = cut ? old.size() : std::min(written, old.size());
    size_t restored = 0;
    WriteAllAt(fd, std::string_view(old).substr(0, changed), 0, restored);
    struct stat now {};
    if (::fstat(fd, &now) == 0 && static_cast<size_t>(now.st_size) != old.size()) {
      ::ftruncate(fd, static_cast<off_t>(old.size()));
    }
    ::fsync(fd);
  }
  if (::close(fd) != 0 && !result) result = LastError();
  return result;
}

bool CanCreateFilesIn(const std::filesystem::path& dir) {
  return ::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void IgnoreFileSizeSignal() {
  struct sigaction current {};
  if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
  }
}

std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, DiskFlush flush) {
  // Past a file-size limit a write must fail with an error, so that the old
  // bytes are put back, rather than end the program half way.
  IgnoreFileSizeSignal();
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && !S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode))
    return WriteSpecial(target, bytes);
  std::filesystem::path real = target;
  if (const std::error_code error = FollowLinks(real)) return error;
  const bool existed = ::stat(real.c_str(), &old) == 0;
  if (existed && S_ISDIR(old.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (existed && !S_ISREG(old.st_mode)) return WriteSpecial(real, bytes);
  // Refuse a file marked read-only, or one the user could not write in place:
  // renaming over it would get round its protection.
  if (existed && (old.st_mode & 0222) == 0) return std::make_error_code(std::errc::permission_denied);
  if (existed && ::faccessat(AT_FDCWD, real.c_str(), W_OK, AT_EACCESS) != 0) return LastError();

  std::filesystem::path dir = real.parent_path();
  if (dir.empty()) dir = ".";
  // From here on an existing target is a regular file, which may be written
  // in place.
  const bool inPlaceAllowed = existed;
  if (inPlaceAllowed && (old.st_nlink > 1 || !CanCreateFilesIn(dir))) {
    return WriteInPlace(real, bytes, flush);
  }

  // A short name of our own: the target's name may already be as long as a
  // name can be, and a longer one beside it could never be made.
  RemoveStaleTemporaries(dir, real.filename().string());
  std::string pattern = (dir / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    // The folder refused a new file although it looked open to this user
    // (access lists, network file systems): the file itself may still be
    // writable.
    if (inPlaceAllowed && (errno == EACCES || errno == EPERM)) return WriteInPlace(real, bytes, flush);
    return LastError();
  }

  if (existed) {
    // The new file belongs to this user and their group (or the folder's);
    // give it the old file's owner and group, or, where that is not allowed,
    // write the old file itself so that they stay.
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
      const std::error_code error = LastError();
      ::close(fd);
      ::unlink(pattern.c_str());
      return error;
    }
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
      const uid_t uid = made.st_uid == old.st_uid ? static_cast<uid_t>(-1) : old.st_uid;
      const gid_t gid = made.st_gid == old.st_gid ? static_cast<gid_t>(-1) : old.st_gid;
      if (::fchown(fd, uid, gid) != 0 && inPlaceAllowed) {
        ::close(fd);
        ::unlink(pattern.c_str());
        return WriteInPlace(real, bytes, flush);
      }
    }
  }

  std::error_code result;
  size_t written = 0;
  if (!WriteAllAt(fd, bytes, 0, written) || (flush == DiskFlush::Wait && ::fsync(fd) != 0)) result = LastError();
  // After the owner: changing the owner clears set-user-ID and set-group-ID.
  const mode_t mode = existed ? (old.st_mode & 07777) : NewFileMode();
  if (!result && ::fchmod(fd, mode) != 0) result = LastError();
  if (::close(fd) != 0 && !result) result = LastError();
  if (!result && flush == DiskFlush::Skip && existed) {
    // Renaming over an existing file makes some file systems (ext4) push the
    // new bytes to the disk on the spot, which is the wait DiskFlush::Skip is
    // there to avoid. Swapping the two names instead keeps a whole file
    // under the target's name at every moment, and leaves the old bytes
    // under the temporary name, to be removed.
    if (::renameat2(AT_FDCWD, pattern.c_str(), AT_FDCWD, real.c_str(), RENAME_EXCHANGE) == 0) {
      ::unlink(pattern.c_str());
      return result;
    }
  }
  if (!result && ::rename(pattern.c_str(), real.c_str()) != 0) result = LastError();
  if (result) ::unlink(pattern.c_str());
  return result;
}

}  // namespace qm
