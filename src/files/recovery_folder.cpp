/*
 * Implements the folder of recovery copies twice, on disk and in a map in memory. Both list names
 * in the same sorted order, treat removing an absent file as success and report an error when
 * renaming one. Failures come back as error codes or an empty optional.
 */
#include "files/recovery_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/atomic_write.h"
#include "files/document_file.h"

namespace qm {
namespace {

// Call it straight after the failed call, before anything else can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// A document may grow past the size a file can be opened with (the editor
// only warns), and its copy must still come back; anything past what the
// program reads at all is not ours.
constexpr std::size_t kLargestRecoveryFile = kLargestFileRead;

}  // namespace

std::vector<std::string> DiskRecoveryFolder::List() const {
  std::vector<std::string> names;
  DIR* listing = ::opendir(folder_.c_str());
  if (!listing) return names;
  // The descriptor belongs to the directory stream and is closed with it by closedir, so it must
  // not be closed separately.
  const int dirFd = ::dirfd(listing);
  while (const dirent* entry = ::readdir(listing)) {
    struct stat st {};
    // The entry itself is examined, not a link's target, so links and folders, "." and ".."
    // included, are left out.
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      names.emplace_back(entry->d_name);
  }
  ::closedir(listing);
  // readdir promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> DiskRecoveryFolder::Read(const std::string& name) const {
  // Never follows a link: the folder holds only files of ours.
  const FileRead read = ReadBoundedFile(folder_ / name, kLargestRecoveryFile, /*followLinks=*/false);
  if (read.status != FileReadStatus::Ok) return std::nullopt;
  return read.bytes;
}

std::error_code DiskRecoveryFolder::Write(const std::string& name, std::string_view bytes) {
  return WriteFileAtomically(folder_ / name, bytes, DiskFlush::Skip);
}

std::error_code DiskRecoveryFolder::Remove(const std::string& name) {
  // ENOENT means the file is already gone, which is the result wanted.
  if (::unlink((folder_ / name).c_str()) != 0 && errno != ENOENT) return LastError();
  return {};
}

std::error_code DiskRecoveryFolder::Rename(const std::string& from, const std::string& to) {
  if (::rename((folder_ / from).c_str(), (folder_ / to).c_str()) != 0) return LastError();
  return {};
}

std::vector<std::string> MemoryRecoveryFolder::List() const {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

std::optional<std::string> MemoryRecoveryFolder::Read(const std::string& name) const {
  const auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

std::error_code MemoryRecoveryFolder::Write(const std::string& name, std::string_view bytes) {
  // Checked before the map is touched, so a failing write leaves the earlier bytes in place, as an
  // atomic write does.
  if (writeError) return writeError;
  files[name] = std::string(bytes);
  return {};
}

std::error_code MemoryRecoveryFolder::Remove(const std::string& name) {
  files.erase(name);
  return {};
}

std::error_code MemoryRecoveryFolder::Rename(const std::string& from, const std::string& to) {
  const auto it = files.find(from);
  if (it == files.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
  std::string bytes = std::move(it->second);
  // The old entry is erased before the new one is stored; the other way round, renaming a file to
  // its own name would lose it.
  files.erase(it);
  files[to] = std::move(bytes);
  return {};
}

}  // namespace qm
