#include "base/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace qm {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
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
  if (existed && ::access(real.c_str(), W_OK) != 0) return LastError();

  std::filesystem::path dir = real.parent_path();
  if (dir.empty()) dir = ".";
  std::string pattern = (dir / ("." + real.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return LastError();

  std::error_code result;
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) result = LastError();
  const mode_t mode = existed ? (old.st_mode & 07777) : (0666 & ~[] {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }());
  if (!result && ::fchmod(fd, mode) != 0) result = LastError();
  if (::close(fd) != 0 && !result) result = LastError();
  if (!result && ::rename(pattern.c_str(), real.c_str()) != 0) result = LastError();
  if (result) ::unlink(pattern.c_str());
  return result;
}

}  // namespace qm
