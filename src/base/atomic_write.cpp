#include "base/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace qm {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Writes `bytes` at `offset`; `done` tells how many were written, also when
// the write breaks off.
bool WriteAllAt(int fd, std::string_view bytes, off_t offset, size_t& done) {
  done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                               offset + static_cast<off_t>(done));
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
std::error_code WriteInPlace(const std::filesystem::path& file, std::string_view bytes) {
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
    if (::fsync(fd) != 0) result = LastError();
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

std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  std::error_code ec;
  std::filesystem::path real = target;
  struct stat old {};
  if (::lstat(target.c_str(), &old) == 0 && S_ISLNK(old.st_mode)) {
    real = std::filesystem::weakly_canonical(target, ec);
    if (ec) return ec;
  }
  const bool existed = ::stat(real.c_str(), &old) == 0;
  if (existed && S_ISDIR(old.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  // Refuse a file marked read-only, or one the user could not write in place:
  // renaming over it would get round its protection.
  if (existed && (old.st_mode & 0222) == 0) return std::make_error_code(std::errc::permission_denied);
  if (existed && ::faccessat(AT_FDCWD, real.c_str(), W_OK, AT_EACCESS) != 0) return LastError();

  std::filesystem::path dir = real.parent_path();
  if (dir.empty()) dir = ".";
  // Only a regular file is written in place; anything else is replaced as
  // it always was.
  const bool inPlaceAllowed = existed && S_ISREG(old.st_mode);
  if (inPlaceAllowed && (old.st_nlink > 1 || !CanCreateFilesIn(dir))) {
    return WriteInPlace(real, bytes);
  }

  std::string pattern = (dir / ("." + real.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    // The folder refused a new file although it looked open to this user
    // (access lists, network file systems): the file itself may still be
    // writable.
    if (inPlaceAllowed && (errno == EACCES || errno == EPERM)) return WriteInPlace(real, bytes);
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
        return WriteInPlace(real, bytes);
      }
    }
  }

  std::error_code result;
  size_t written = 0;
  if (!WriteAllAt(fd, bytes, 0, written) || ::fsync(fd) != 0) result = LastError();
  // After the owner: changing the owner clears set-user-ID and set-group-ID.
  const mode_t mode = existed ? (old.st_mode & 07777) : NewFileMode();
  if (!result && ::fchmod(fd, mode) != 0) result = LastError();
  if (::close(fd) != 0 && !result) result = LastError();
  if (!result && ::rename(pattern.c_str(), real.c_str()) != 0) result = LastError();
  if (result) ::unlink(pattern.c_str());
  return result;
}

}  // namespace qm
