/*
 * Reads files whole into memory through one POSIX read loop, and works out the message or caption
 * that goes with a path. The public readers differ only in the limit and link handling they pass
 * to Read, which tells of failure through the status in the returned FileRead.
 */
#include "files/document_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <optional>

namespace qm {
namespace {

// Closes a descriptor when it goes out of scope.
struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads the whole file; with a limit, stops as soon as the limit is reached
// and reports TooLarge.
FileRead Read(const std::filesystem::path& path, std::optional<std::size_t> limit, bool followLinks = true) {
  FileRead out;
  // Non-blocking, so that opening a named pipe cannot hang the program; it is
  // refused below as not a regular file anyway.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
  // A fresh FileRead already says CannotOpen, so the early returns here need not set a status.
  if (fd < 0) return out;
  FdCloser closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return out;
  // The limit itself is refused: with 32001, a file of 32000 bytes is read and one of 32001 is
  // not.
  if (limit && static_cast<std::size_t>(st.st_size) >= *limit) {
    out.status = FileReadStatus::TooLarge;
    return out;
  }

  std::string bytes;
  // The spare byte leaves room for the read that finds the end: a 100-byte file gets a 101-byte
  // buffer, fills 100, and the next read returns 0 without the buffer growing.
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t got = 0;
  for (;;) {
    // Checked on each pass because the file may have grown since fstat. The cap on room below
    // keeps got from passing the limit.
    if (limit && got >= *limit) {
      out.status = FileReadStatus::TooLarge;
      return out;
    }
    // Room must not be zero, since a read of zero bytes would look like the end of the file.
    if (got == bytes.size()) bytes.resize(bytes.size() * 2);
    std::size_t room = bytes.size() - got;
    if (limit) room = std::min(room, *limit - got);
    const ssize_t n = ::read(fd, bytes.data() + got, room);
    if (n < 0) {
      // A signal arrived before any data did, so the read is tried again.
      if (errno == EINTR) continue;
      out.status = FileReadStatus::ReadError;
      return out;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  out.status = FileReadStatus::Ok;
  out.bytes = std::move(bytes);
  out.device = static_cast<std::uint64_t>(st.st_dev);
  out.inode = static_cast<std::uint64_t>(st.st_ino);
  return out;
}

}  // namespace

FileRead ReadDocumentFile(const std::filesystem::path& path) { return Read(path, kDocumentSizeLimit); }

FileRead ReadWholeFile(const std::filesystem::path& path) { return Read(path, std::nullopt); }

FileRead ReadBoundedFile(const std::filesystem::path& path, std::size_t limit, bool followLinks) {
  return Read(path, limit, followLinks);
}

std::string LoadFailureMessage(FileReadStatus status, std::string_view path) {
  switch (status) {
    case FileReadStatus::Ok: return {};
    case FileReadStatus::TooLarge: return std::string(kTooLargeMessage);
    case FileReadStatus::CannotOpen:
    case FileReadStatus::ReadError: break;
  }
  return std::string(kCannotOpenMessage) + std::string(path);
}

bool IsTemplatePath(std::string_view path) {
  if (path.size() < 3) return false;
  const std::string_view tail = path.substr(path.size() - 3);
  // The cast is needed because toupper is undefined for the negative values a plain char can hold.
  for (size_t k = 0; k < 3; ++k)
    if (std::toupper(static_cast<unsigned char>(tail[k])) != "QMT"[k]) return false;
  return true;
}

std::string LoadedDocumentCaption(std::string_view path, int slot) {
  if (IsTemplatePath(path)) return "Untitled:" + std::to_string(slot);
  return std::string(path);
}

}  // namespace qm
