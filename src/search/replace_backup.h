#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace qm {

class Prompts;

// The old bytes of every file the last global replace wrote, kept in a folder
// of the program's own so that the whole run can be undone later, also after
// the program was restarted. A run replaces the backup of the run before.
//
// The folder holds the old bytes of every file one after the other ("old")
// and a manifest that names, for each, where its bytes are, the file, and a
// hash of the bytes the replace wrote there: a file that no longer holds them
// was changed since and is not restored over. Both stay open for the run, so
// a file costs two appends.
class ReplaceBackup {
 public:
  explicit ReplaceBackup(std::string folder) : folder_(std::move(folder)) {}
  ~ReplaceBackup();
  ReplaceBackup(const ReplaceBackup&) = delete;
  ReplaceBackup& operator=(const ReplaceBackup&) = delete;

  const std::string& folder() const { return folder_; }
  // Whether there is a run to undo.
  bool Exists() const;

  // Drops the backup of the run before; the next Keep starts a new one.
  void Start();
  // Keeps `oldBytes` of `path` before it is written. Fails when the copy
  // cannot be written, and then the file must not be changed. The backup of
  // the run before stays until the first Written.
  std::error_code Keep(const std::string& path, std::string_view oldBytes);
  // Records that `path`, kept last, now holds `newBytes`.
  std::error_code Written(const std::string& path, std::string_view newBytes);

  // Puts every file of the last run back byte for byte, refusing (with a
  // message each) a file that changed since, then says how many were put
  // back and drops the backup. Returns that number.
  int Undo(Prompts& prompts);

  // The message after an undo.
  static std::string RestoredMessage(int count);
  static std::string ChangedSinceMessage(const std::string& path);

 private:
  struct Entry {
    unsigned long long offset = 0;  // of the old bytes in the data file
    unsigned long long length = 0;
    std::string path;
    unsigned long long size = 0;
    unsigned long long hash = 0;
  };
  std::vector<Entry> ReadManifest() const;
  std::string DataPath() const;
  std::string StagingFolder() const;
  std::string ManifestPath() const;

  std::string folder_;
  bool started_ = false;
  bool promoted_ = false;  // the staged backup has replaced the old one
  std::ofstream data_;
  std::ofstream manifest_;
  unsigned long long dataEnd_ = 0;
  // Where the bytes of the file kept last begin, and how many.
  unsigned long long keptOffset_ = 0;
  unsigned long long keptLength_ = 0;
};

}  // namespace qm
