#include "search/replace_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "base/atomic_write.h"
#include "base/content_hash.h"
#include "base/prompts.h"
#include "files/document_file.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifestHeader = "quillmark-replace-backup 2";
// Before the old bytes' hash was kept: still read, so that an undo kept by an
// earlier version works.
constexpr std::string_view kManifestHeaderV1 = "quillmark-replace-backup 1";
// More than 501 files with the longest paths could need.
constexpr std::size_t kLargestManifest = 64 * 1024 * 1024;
constexpr std::size_t kProblemLinesShown = 20;

// Paths are bytes in any encoding, with any character a file name may hold:
// the manifest carries them as hexadecimal digits.
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

bool FromHex(std::string_view hex, std::string& out) {
  if (hex.empty() || hex.size() % 2 != 0) return false;
  auto value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  out.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = value(hex[i]);
    const int lo = value(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

std::error_code LastError() { return {errno, std::generic_category()}; }

bool WriteAllAt(int fd, std::string_view bytes, std::uint64_t offset) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ReadAllAt(int fd, std::string& out, std::uint64_t offset) {
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::pread(fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

int OpenForWriting(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

// Makes renames in `folder` last through a crash.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string ParentOf(const std::string& path) {
  const std::string parent = fs::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

bool PathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::string EntryLine(std::uint64_t offset, std::uint64_t length, std::uint64_t oldHash, std::uint64_t size,
                      std::uint64_t hash, const std::string& path) {
  return std::to_string(offset) + ' ' + std::to_string(length) + ' ' + std::to_string(oldHash) + ' ' +
         std::to_string(size) + ' ' + std::to_string(hash) + ' ' + Hex(path) + '\n';
}

}  // namespace

std::string ProblemLines(const std::vector<FileProblem>& problems) {
  std::string out;
  const size_t shown = std::min(problems.size(), kProblemLinesShown);
  for (size_t i = 0; i < shown; ++i) {
    if (i) out += "\r\n";
    out += problems[i].path + ": " + problems[i].reason;
  }
  if (problems.size() > shown) out += "\r\nand " + std::to_string(problems.size() - shown) + " more.";
  return out;
}

std::string ReplaceBackup::DataPath() const { return folder_ + "/old"; }

std::string ReplaceBackup::ManifestPath() const { return folder_ + "/manifest"; }

std::string ReplaceBackup::StagingFolder() const { return folder_ + ".new"; }

std::string ReplaceBackup::AsideFolder() const { return folder_ + ".previous"; }

bool ReplaceBackup::Exists() const {
  std::vector<Entry> entries;
  // A damaged backup counts, so that Undo can say so.
  if (!ReadManifest(entries)) return true;
  return std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.written; });
}

void ReplaceBackup::CloseFiles() {
  if (data_ >= 0) ::close(data_);
  if (manifest_ >= 0) ::close(manifest_);
  data_ = manifest_ = -1;
}

void ReplaceBackup::Start() {
  CloseFiles();
  started_ = promoted_ = lostPrevious_ = false;
  dataEnd_ = manifestEnd_ = 0;
  // A run cut short between setting the old backup aside and putting the new
  // one in its place: the old one is still the last run's. Cut short later:
  // the new one is.
  std::error_code ignored;
  if (PathExists(AsideFolder())) {
    if (PathExists(folder_))
      fs::remove_all(AsideFolder(), ignored);
    else
      ::rename(AsideFolder().c_str(), folder_.c_str());
  }
  fs::remove_all(StagingFolder(), ignored);
}

ReplaceBackup::~ReplaceBackup() { Finish(); }

std::error_code ReplaceBackup::Begin() {
  // The new backup grows beside the old one until it holds its first file.
  const std::string staging = StagingFolder();
  std::error_code error;
  fs::remove_all(staging, error);
  error.clear();
  fs::create_directories(staging, error);
  if (error) return error;
  data_ = OpenForWriting(staging + "/old");
  if (data_ < 0) return LastError();
  manifest_ = OpenForWriting(staging + "/manifest");
  if (manifest_ < 0) return LastError();
  const std::string header = std::string(kManifestHeader) + "\n";
  if (!WriteAllAt(manifest_, header, 0)) return LastError();
  dataEnd_ = 0;
  manifestEnd_ = header.size();
  started_ = true;
  return {};
}

std::error_code ReplaceBackup::Keep(const std::string& path, std::string_view oldBytes, std::string_view newBytes) {
  if (!started_) {
    if (const std::error_code error = Begin()) {
      CloseFiles();
      std::error_code ignored;
      fs::remove_all(StagingFolder(), ignored);
      started_ = false;
      return error;
    }
  }
  const std::string line =
      EntryLine(dataEnd_, oldBytes.size(), ContentHash(oldBytes), newBytes.size(), ContentHash(newBytes), path);
  std::error_code error;
  if (!WriteAllAt(data_, oldBytes, dataEnd_) || ::fdatasync(data_) != 0) {
    error = LastError();
  } else if (!WriteAllAt(manifest_, line, manifestEnd_) || ::fdatasync(manifest_) != 0) {
    error = LastError();
  }
  if (error) {
    // Leave no line for a file that will not be written, and no bytes
    // without a line.
    ::ftruncate(manifest_, static_cast<off_t>(manifestEnd_));
    ::ftruncate(data_, static_cast<off_t>(dataEnd_));
    return error;
  }
  dataEnd_ += oldBytes.size();
  manifestEnd_ += line.size();

  if (!promoted_) {
    // The new backup takes the old one's place before the first file is
    // written; the old one is set aside, not removed, until the run is over.
    const bool hadPrevious = PathExists(folder_);
    if (hadPrevious && ::rename(folder_.c_str(), AsideFolder().c_str()) != 0) {
      error = LastError();
    } else if (::rename(StagingFolder().c_str(), folder_.c_str()) != 0) {
      error = LastError();
      if (hadPrevious && ::rename(AsideFolder().c_str(), folder_.c_str()) != 0) lostPrevious_ = true;
    }
    if (error) {
      CloseFiles();
      std::error_code ignored;
      fs::remove_all(StagingFolder(), ignored);
      started_ = false;
      return error;
    }
    SyncFolder(ParentOf(folder_));
    promoted_ = true;
  }
  return {};
}

void ReplaceBackup::NotWritten() {
  if (!promoted_) return;
  const std::string line = std::string(kNotWrittenLine) + "\n";
  if (WriteAllAt(manifest_, line, manifestEnd_)) manifestEnd_ += line.size();
}

std::error_code ReplaceBackup::Finish() {
  CloseFiles();
  std::error_code result;
  if (promoted_) {
    std::vector<Entry> entries;
    const bool wroteAFile =
        !ReadManifest(entries) || std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.written; });
    std::error_code ignored;
    if (wroteAFile) {
      fs::remove_all(AsideFolder(), ignored);
    } else {
      // Nothing of this run to undo: the run before stays the one to undo.
      fs::remove_all(folder_, ignored);
      if (PathExists(AsideFolder()) && ::rename(AsideFolder().c_str(), folder_.c_str()) != 0) {
        result = LastError();
        lostPrevious_ = true;
      }
    }
  } else if (started_) {
    std::error_code ignored;
    fs::remove_all(StagingFolder(), ignored);
  }
  started_ = promoted_ = false;
  return result;
}

bool ReplaceBackup::ReadManifest(std::vector<Entry>& entries) const {
  entries.clear();
  if (!PathExists(ManifestPath())) return true;
  const FileRead read = ReadBoundedFile(ManifestPath(), kLargestManifest);
  if (read.status != FileReadStatus::Ok) return false;
  const std::string& text = read.bytes;
  const size_t headerEnd = text.find('\n');
  if (headerEnd == std::string::npos) return false;
  const std::string_view header(text.data(), headerEnd);
  const bool v1 = header == kManifestHeaderV1;
  if (!v1 && header != kManifestHeader) return false;
  // Only whole lines count: a line cut short by the end of the program was
  // never followed by a write of its file.
  for (size_t at = headerEnd + 1, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = text.substr(at, end - at);
    if (line == kNotWrittenLine) {
      if (entries.empty()) return false;
      entries.back().written = false;
      continue;
    }
    std::istringstream fields(line);
    Entry e;
    std::string hexPath;
    if (v1) {
      fields >> e.offset >> e.length >> e.size >> e.hash >> hexPath;
    } else {
      fields >> e.offset >> e.length >> e.oldHash >> e.size >> e.hash >> hexPath;
      e.hasOldHash = true;
    }
    std::string rest;
    if (!fields || (fields >> rest) || !FromHex(hexPath, e.path)) return false;
    entries.push_back(std::move(e));
  }
  return true;
}

std::string ReplaceBackup::RestoredMessage(int count) {
  return count == 1 ? "1 file was restored." : std::to_string(count) + " files were restored.";
}

std::string ReplaceBackup::DamagedMessage(const std::string& keptIn) {
  return "The copies kept for Undo Last Replace are damaged, so no file was restored. They were set aside in: " +
         keptIn;
}

int ReplaceBackup::Undo(Prompts& prompts) {
  Finish();
  std::vector<Entry> entries;
  bool sound = ReadManifest(entries);
  // Every line must point inside the data file, at bytes that still have
  // their hash, before anything is restored from it.
  const int data = ::open(DataPath().c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  const std::uint64_t dataSize = data >= 0 && ::fstat(data, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  if (sound && !entries.empty() && data < 0) sound = false;
  std::vector<std::string> oldBytes(entries.size());
  for (size_t i = 0; sound && i < entries.size(); ++i) {
    const Entry& e = entries[i];
    if (e.offset > dataSize || e.length > dataSize - e.offset) {
      sound = false;
      break;
    }
    oldBytes[i].resize(static_cast<size_t>(e.length));
    if (!ReadAllAt(data, oldBytes[i], e.offset) || (e.hasOldHash && ContentHash(oldBytes[i]) != e.oldHash))
      sound = false;
  }
  if (data >= 0) ::close(data);
  if (!sound) {
    const std::string aside = folder_ + ".damaged";
    std::error_code ignored;
    fs::remove_all(aside, ignored);
    const bool moved = ::rename(folder_.c_str(), aside.c_str()) == 0;
    prompts.Message(DamagedMessage(moved ? aside : folder_), kAppTitle, MessageButtons::Ok, MessageIcon::Exclamation);
    return 0;
  }

  int restored = 0;
  std::vector<FileProblem> problems;
  // Files whose old bytes could not be put back keep their copies for
  // another try; the rest of the backup is done with.
  std::vector<size_t> left;
  {
    BusyPointer busy(prompts);
    // Last written first: a file written twice in one run (under two names)
    // goes back through its middle state to its first.
    for (size_t i = entries.size(); i-- > 0;) {
      const Entry& e = entries[i];
      if (!e.written) continue;
      const FileRead now = ReadBoundedFile(e.path, std::max(e.size, e.length) + 1);
      const bool ok = now.status == FileReadStatus::Ok;
      if (ok && now.bytes.size() == e.size && ContentHash(now.bytes) == e.hash) {
        if (const std::error_code error = WriteFileAtomically(e.path, oldBytes[i])) {
          problems.push_back({e.path, error.message()});
          left.push_back(i);
          continue;
        }
        ++restored;
      } else if (ok && now.bytes == oldBytes[i]) {
        ++restored;  // put back already, by an undo cut short or by hand
      } else {
        problems.push_back({e.path, "it has changed since the replace"});
      }
    }
  }
  if (left.empty()) {
    std::error_code error;
    if (::unlink(ManifestPath().c_str()) != 0 && errno != ENOENT) {
      problems.push_back({folder_, "the copies could not be removed: " + LastError().message()});
    }
    fs::remove_all(folder_, error);
  } else {
    std::string manifest = std::string(kManifestHeader) + "\n";
    for (auto it = left.rbegin(); it != left.rend(); ++it) {
      const Entry& e = entries[*it];
      manifest += EntryLine(e.offset, e.length, ContentHash(oldBytes[*it]), e.size, e.hash, e.path);
    }
    if (const std::error_code error = WriteFileAtomically(ManifestPath(), manifest)) {
      problems.push_back({ManifestPath(),
                          "the files still to restore could not be noted, so Undo Last Replace "
                          "may not be able to restore them later: " +
                              error.message()});
    }
  }
  if (problems.empty()) {
    prompts.Message(RestoredMessage(restored));
  } else {
    prompts.Message(RestoredMessage(restored) + "\r\n\r\nThese files were not restored:\r\n" + ProblemLines(problems),
                    kAppTitle, MessageButtons::Ok, MessageIcon::Exclamation);
  }
  return restored;
}

}  // namespace qm
