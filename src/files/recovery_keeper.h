#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include "files/recovery_schedule.h"
#include "files/recovery_store.h"

namespace qm {

class Workspace;

// Keeps a recovery copy of every document window with unsaved changes, and
// only of those: written a short quiet time after the last change (and at
// least every half minute while typing goes on), removed when the document
// is saved or closed. The program's record of its recovery copies, reached
// through the workspace; the platform gives it a timer and the store of
// this instance's session.
class RecoveryKeeper {
 public:
  using Millis = RecoverySchedule::Millis;

  struct Hooks {
    // A steady clock.
    std::function<Millis()> now;
    // Asks for WriteDue to run after `delay`, replacing an earlier request.
    std::function<void(Millis delay)> wakeIn;
    // The store of this instance's session, made on first use; nullptr, with
    // the reason, when it cannot be made.
    std::function<RecoveryStore*(std::error_code& error)> store;
  };

  explicit RecoveryKeeper(Hooks hooks) : hooks_(std::move(hooks)) {}

  bool Enabled() const { return enabled_; }
  // Off removes every copy this instance wrote; on copies every changed
  // document at once.
  void SetEnabled(Workspace& ws, bool on);

  // A document's text changed.
  void Changed(int slot);
  // A document was loaded from, or saved to, a file holding these bytes.
  // Saving removes its copy.
  void FileLoaded(int slot, std::string_view diskBytes);
  void FileSaved(int slot, std::string_view diskBytes);
  // A recovered document keeps its file's state from the copy.
  void SetDiskState(int slot, const RecoveryDescription& from);
  // A document window closed (saved, or its changes given up): its copy goes.
  void Closed(int slot);

  // Writes the copies that are due and removes those no longer wanted.
  void WriteDue(Workspace& ws);
  // Writes a document's copy now; false when it could not be written.
  bool WriteNow(Workspace& ws, int slot);

  // The copy's name for a slot.
  static std::string CopyId(int slot) { return "doc" + std::to_string(slot); }

 private:
  struct Document {
    bool diskKnown = false;
    std::uint64_t diskSize = 0;
    std::uint64_t diskHash = 0;
    bool hasCopy = false;
  };

  void RemoveCopy(int slot);
  void Rearm();
  void Tell(Workspace& ws, const std::error_code& error);

  Hooks hooks_;
  RecoverySchedule schedule_;
  std::map<int, Document> documents_;
  bool enabled_ = true;
  bool failureTold_ = false;
};

// What the status bar says once when a copy cannot be written.
std::string RecoveryFailureMessage(const std::error_code& error);

}  // namespace qm
