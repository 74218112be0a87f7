#include "search/replace_backup.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/atomic_write.h"
#include "base/content_hash.h"
#include "base/prompts.h"
#include "files/document_file.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifestHeader = "quillmark-replace-backup 1";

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
  if (hex.size() % 2 != 0) return false;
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

std::error_code LastStreamError() {
  return std::error_code(errno ? errno : EIO, std::generic_category());
}

}  // namespace

std::string ReplaceBackup::DataPath() const { return folder_ + "/old"; }

std::string ReplaceBackup::ManifestPath() const { return folder_ + "/manifest"; }

bool ReplaceBackup::Exists() const { return !ReadManifest().empty(); }

void ReplaceBackup::Start() {
  data_.close();
  manifest_.close();
  started_ = false;
  promoted_ = false;
  dataEnd_ = 0;
}

ReplaceBackup::~ReplaceBackup() {
  data_.close();
  manifest_.close();
  // A run that wrote no file leaves the backup of the run before.
  std::error_code ignored;
  if (started_ && !promoted_) fs::remove_all(StagingFolder(), ignored);
}

std::string ReplaceBackup::StagingFolder() const { return folder_ + ".new"; }

std::error_code ReplaceBackup::Keep(const std::string& path, std::string_view oldBytes) {
  (void)path;
  std::error_code error;
  if (!started_) {
    // The new backup grows beside the old one until this run has written a
    // file; only then does it take the old one's place.
    const std::string staging = StagingFolder();
    fs::remove_all(staging, error);
    error.clear();
    fs::create_directories(staging, error);
    if (error) return error;
    errno = 0;
    data_.open(staging + "/old", std::ios::binary | std::ios::trunc);
    manifest_.open(staging + "/manifest", std::ios::binary | std::ios::trunc);
    manifest_ << kManifestHeader << '\n';
    manifest_.flush();
    if (!data_ || !manifest_) return LastStreamError();
    started_ = true;
  }
  errno = 0;
  data_.write(oldBytes.data(), static_cast<std::streamsize>(oldBytes.size()));
  data_.flush();
  if (!data_) return LastStreamError();
  keptOffset_ = dataEnd_;
  keptLength_ = oldBytes.size();
  dataEnd_ += oldBytes.size();
  return {};
}

std::error_code ReplaceBackup::Written(const std::string& path, std::string_view newBytes) {
  if (!started_) return std::make_error_code(std::errc::invalid_argument);
  errno = 0;
  manifest_ << keptOffset_ << ' ' << keptLength_ << ' ' << newBytes.size() << ' ' << ContentHash(newBytes) << ' '
            << Hex(path) << '\n';
  manifest_.flush();
  if (!manifest_) return LastStreamError();
  if (!promoted_) {
    // The open streams move along with their folder.
    std::error_code error;
    fs::remove_all(folder_, error);
    fs::rename(StagingFolder(), folder_, error);
    if (error) return error;
    promoted_ = true;
  }
  return {};
}

std::vector<ReplaceBackup::Entry> ReplaceBackup::ReadManifest() const {
  std::vector<Entry> entries;
  std::ifstream in(ManifestPath(), std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line) || line != kManifestHeader) return entries;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    Entry e;
    std::string hexPath;
    if (!(fields >> e.offset >> e.length >> e.size >> e.hash >> hexPath) || !FromHex(hexPath, e.path)) continue;
    entries.push_back(std::move(e));
  }
  return entries;
}

std::string ReplaceBackup::RestoredMessage(int count) {
  return count == 1 ? "1 file was restored." : std::to_string(count) + " files were restored.";
}

std::string ReplaceBackup::ChangedSinceMessage(const std::string& path) {
  return "This file has changed since the replace and was not restored: " + path;
}

int ReplaceBackup::Undo(Prompts& prompts) {
  data_.close();
  manifest_.close();
  const std::vector<Entry> entries = ReadManifest();
  std::ifstream data(DataPath(), std::ios::binary);
  int restored = 0;
  // Files whose old bytes could not be put back keep their copies for
  // another try; the rest of the backup is done with.
  std::vector<Entry> left;
  {
    BusyPointer busy(prompts);
    for (const Entry& e : entries) {
      const FileRead now = ReadWholeFile(e.path);
      if (now.status != FileReadStatus::Ok || now.bytes.size() != e.size || ContentHash(now.bytes) != e.hash) {
        prompts.Message(ChangedSinceMessage(e.path));
        continue;
      }
      std::string old(e.length, '\0');
      data.clear();
      data.seekg(static_cast<std::streamoff>(e.offset));
      data.read(old.data(), static_cast<std::streamsize>(e.length));
      if (!data) {
        prompts.Message(std::string(kCannotOpenMessage) + DataPath());
        left.push_back(e);
        continue;
      }
      if (const std::error_code error = WriteFileAtomically(e.path, old)) {
        prompts.Message(error.message() + "\r\n" + e.path, kAppTitle, MessageButtons::Ok,
                        MessageIcon::Exclamation);
        left.push_back(e);
        continue;
      }
      ++restored;
    }
  }
  std::error_code ignored;
  if (left.empty()) {
    fs::remove_all(folder_, ignored);
  } else {
    std::string manifest = std::string(kManifestHeader) + "\n";
    for (const Entry& e : left)
      manifest += std::to_string(e.offset) + ' ' + std::to_string(e.length) + ' ' + std::to_string(e.size) + ' ' + std::to_string(e.hash) + ' ' +
                  Hex(e.path) + '\n';
    WriteFileAtomically(ManifestPath(), manifest);
  }
  started_ = false;
  prompts.Message(RestoredMessage(restored));
  return restored;
}

}  // namespace qm
