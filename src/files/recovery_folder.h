#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace qm {

// One folder of files by name: all the recovery copies need of a file
// system. The real one is a folder on disk; the memory one stands in for it
// in tests and can be told to fail.
class RecoveryFolder {
 public:
  virtual ~RecoveryFolder() = default;

  // The names of the regular files in the folder, sorted.
  virtual std::vector<std::string> List() const = 0;
  // A file's bytes, or nothing when it cannot be read.
  virtual std::optional<std::string> Read(const std::string& name) const = 0;
  // Replaces a file whole or not at all, without waiting for the disk.
  virtual std::error_code Write(const std::string& name, std::string_view bytes) = 0;
  virtual std::error_code Remove(const std::string& name) = 0;
  // Renames a file within the folder, replacing `to`.
  virtual std::error_code Rename(const std::string& from, const std::string& to) = 0;
  // Where the folder is, for messages.
  virtual std::string Where() const = 0;
};

class DiskRecoveryFolder : public RecoveryFolder {
 public:
  explicit DiskRecoveryFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::vector<std::string> List() const override;
  std::optional<std::string> Read(const std::string& name) const override;
  std::error_code Write(const std::string& name, std::string_view bytes) override;
  std::error_code Remove(const std::string& name) override;
  std::error_code Rename(const std::string& from, const std::string& to) override;
  std::string Where() const override { return folder_.string(); }

 private:
  std::filesystem::path folder_;
};

class MemoryRecoveryFolder : public RecoveryFolder {
 public:
  std::vector<std::string> List() const override;
  std::optional<std::string> Read(const std::string& name) const override;
  std::error_code Write(const std::string& name, std::string_view bytes) override;
  std::error_code Remove(const std::string& name) override;
  std::error_code Rename(const std::string& from, const std::string& to) override;
  std::string Where() const override { return "memory"; }

  // The files as they stand; tests damage them here.
  std::map<std::string, std::string> files;
  // Every write fails with this error while it is set (a full disk).
  std::error_code writeError;
};

}  // namespace qm
