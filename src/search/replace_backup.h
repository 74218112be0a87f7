#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace qm {

class Prompts;

// A file a run or an undo could not deal with, and why; shown in one list
// at the end rather than a message each.
struct FileProblem {
  std::string path;
  std::string reason;
};

// The lines of such a list, "path: reason" each; a long list ends in a line
// that says how many more there were.
std::string ProblemLines(const std::vector<FileProblem>& problems);

// The old bytes of every file the last global replace wrote, kept in a folder
// of the program's own so that the whole run can be undone later, also after
// the program was restarted. A run replaces the backup of the run before.
//
// The folder holds the old bytes of every file one after the other ("old")
// and a manifest that names, for each, where its bytes are and their hash,
// the file, and the size and hash of the bytes the replace writes there. A
// file's line is on the disk before the file is written, so a run that is
// cut short anywhere leaves no changed file that Undo does not know: Undo
// tells from the file's bytes whether it was written.
class ReplaceBackup {
 public:
  explicit ReplaceBackup(std::string folder) : folder_(std::move(folder)) {}
  ~ReplaceBackup();
  ReplaceBackup(const ReplaceBackup&) = delete;
  ReplaceBackup& operator=(const ReplaceBackup&) = delete;

  const std::string& folder() const { return folder_; }
  // Whether there is a run to undo.
  bool Exists() const;

  // Begins a run. Tidies what a run cut short left behind; the backup of the
  // run before stays until this run's first Keep.
  void Start();
  // Keeps `oldBytes` of `path` and records that it is about to hold
  // `newBytes`. Fails when that could not be put on the disk, and then the
  // file must not be changed. The first Keep of a run makes the new backup
  // the current one; the backup of the run before is set aside until Finish.
  std::error_code Keep(const std::string& path, std::string_view oldBytes, std::string_view newBytes);
  // The file kept last could not be written after all.
  void NotWritten();
  // Ends a run: a run that wrote no file gives the backup of the run before
  // its place back. Fails when that backup could not be put back.
  std::error_code Finish();
  // Set when a Keep or Finish failed in a way that lost the backup of the
  // run before, which can then no longer be undone.
  bool LostPreviousBackup() const { return lostPrevious_; }

  // Puts every file of the last run back byte for byte, last written first,
  // refusing a file that changed since; a file that already holds its old
  // bytes counts as put back. Ends with one message: how many were put back,
  // and the files that were not, each with its reason. A damaged backup
  // restores nothing: it is set aside and the user is told where. Returns
  // the number put back.
  int Undo(Prompts& prompts);

  // The message after an undo.
  static std::string RestoredMessage(int count);
  static std::string DamagedMessage(const std::string& keptIn);

  // Written after a file's line, the line's file was not written.
  static constexpr std::string_view kNotWrittenLine = "not-written";

 private:
  struct Entry {
    std::uint64_t offset = 0;  // of the old bytes in the data file
    std::uint64_t length = 0;
    bool hasOldHash = false;  // backups of earlier versions have none
    std::uint64_t oldHash = 0;
    std::uint64_t size = 0;  // what the replace writes
    std::uint64_t hash = 0;
    std::string path;
    bool written = true;
  };
  // False when the manifest is damaged; no manifest reads as no entries.
  bool ReadManifest(std::vector<Entry>& entries) const;
  std::string DataPath() const;
  std::string StagingFolder() const;
  std::string AsideFolder() const;
  std::string ManifestPath() const;
  std::error_code Begin();
  void CloseFiles();

  std::string folder_;
  bool started_ = false;   // this run's backup exists (staged or current)
  bool promoted_ = false;  // it has taken the place of the run before's
  bool lostPrevious_ = false;
  int data_ = -1;
  int manifest_ = -1;
  std::uint64_t dataEnd_ = 0;
  std::uint64_t manifestEnd_ = 0;
};

}  // namespace qm
