#pragma once

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace qm {

// Where every running instance keeps its session folder of recovery copies:
// "recovery" in the user's state folder.
std::filesystem::path RecoveryRootFolder();

// One session folder of recovery copies, held locked (flock on its "lock"
// file) for as long as the object lives. A running instance holds its own;
// a folder whose lock can be taken belongs to an instance that did not end
// normally, and whoever takes it decides about its copies. The lock goes
// with the process however it ends, so a crash or kill -9 leaves the folder
// free for the next start.
class RecoverySession {
 public:
  ~RecoverySession();
  RecoverySession(const RecoverySession&) = delete;
  RecoverySession& operator=(const RecoverySession&) = delete;

  // This instance's session folder, new, locked, below `root` (made as
  // needed, for this user only).
  static std::unique_ptr<RecoverySession> Create(const std::filesystem::path& root, std::error_code& error);
  // The session folders below `root` whose instances ended without removing
  // them, each now locked by the caller. Sessions of running instances are
  // left alone.
  static std::vector<std::unique_ptr<RecoverySession>> TakeOrphaned(const std::filesystem::path& root);

  const std::filesystem::path& folder() const { return folder_; }
  // Ends the session for good: its lock and its folder go. Files still in it
  // (set aside as unreadable) are kept: the folder is then renamed
  // "kept-..." beside the sessions, out of every later look.
  void Remove();

 private:
  RecoverySession(std::filesystem::path folder, int lockFd) : folder_(std::move(folder)), lockFd_(lockFd) {}

  std::filesystem::path folder_;
  int lockFd_ = -1;
};

}  // namespace qm
