#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/prompts.h"

namespace qm {

class RecoveryStore;
class Workspace;

// The Recover dialog's fields: one entry per copy on offer, and the user's
// answer. Escape leaves the answer at Later: the copies stay for the next
// start.
struct RecoverModel : DialogModel {
  struct Entry {
    std::string document;  // the path as bytes, or the Untitled caption
    std::string madeAt;    // when the copy was made
    bool diskChanged = false;
  };
  enum class Answer { Later, Recover, Discard };

  std::vector<Entry> entries;
  Answer answer = Answer::Later;
};

inline constexpr const char* kRecoverDialog = "Recover";
inline constexpr const char* kRecoverCaption = "Recover Unsaved Work";
inline constexpr const char* kDiskChangedNote = "the file on disk has changed since";

// The copies of one session that ended without removing them, and what to
// do once the user has decided about all of them.
struct RecoverySource {
  RecoveryStore* store = nullptr;
  // The session is done with (recovered or discarded): remove it.
  std::function<void()> finished;
};

// Offers the copies in `sources` with the Recover dialog, when there are
// any. Recover opens each in a window of its own, marked changed; Discard
// removes them; Later keeps them. Files that could not be read were set
// aside and are named once in a message. Returns how many documents were
// recovered.
int OfferRecovery(Workspace& ws, const std::vector<RecoverySource>& sources);

// At start-up: the sessions below `root` of instances that did not end
// normally, offered as above.
int OfferRecoveryAtStartup(Workspace& ws, const std::filesystem::path& root);

// The caption a recovered document gets: its path while the path's folder
// is there, else "Untitled:" + its slot.
std::string RecoveredCaption(const std::string& document, bool untitled, int slot);

}  // namespace qm
