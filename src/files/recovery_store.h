#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace qm {

class RecoveryFolder;

// What is needed to put a recovery copy back: the document it belongs to
// and the state of its file when it was last loaded or saved, to tell
// whether the file changed since.
struct RecoveryDescription {
  // The document's path as bytes, exactly as the file system has it, or the
  // Untitled caption of an untitled document.
  std::string document;
  bool untitled = false;
  // When the copy was made, local time, "2026-12-16 22:48:41".
  std::string madeAt;
  // The file on disk when last loaded or saved; unknown for untitled ones.
  bool diskKnown = false;
  std::uint64_t diskSize = 0;
  std::uint64_t diskHash = 0;

  friend bool operator==(const RecoveryDescription&, const RecoveryDescription&) = default;
};

struct RecoveryCopy {
  std::string id;  // names the copy within its folder
  RecoveryDescription description;
  std::string text;
};

// The description as stored: a version line, then one "key=value" line per
// field, the values with every byte outside printable ASCII (and "%")
// written as "%" and two hex digits, so that any path comes back exactly.
// The copy's own size and hash close it, so that a cut-short copy or
// description is recognised.
std::string FormatRecoveryDescription(const RecoveryDescription& d, std::string_view text);

enum class DescriptionProblem { None, Damaged, UnknownVersion };
// Reads a stored description, checking `text` against the size and hash it
// holds; on a problem `out` is left unspecified.
DescriptionProblem ParseRecoveryDescription(std::string_view stored, std::string_view text, RecoveryDescription& out);

// The recovery copies in one folder: each is a file "<id>.copy" with the
// document's bytes and "<id>.info" with its description. Written copy first,
// so that a description always has the copy it describes.
class RecoveryStore {
 public:
  explicit RecoveryStore(RecoveryFolder& folder) : folder_(folder) {}

  std::error_code Write(const std::string& id, const RecoveryDescription& d, std::string_view text);
  // Removes a copy and its description; true when nothing of it is left.
  bool Remove(const std::string& id);

  struct Listing {
    std::vector<RecoveryCopy> copies;  // sorted by id
    // Files that could not be used (damaged, cut short, of an unknown
    // format, a half of a pair): renamed "<name>.kept" beside the others,
    // never removed.
    std::vector<std::string> keptAside;
  };
  // Every copy that can be put back. What cannot is set aside as it is
  // found, once: a file set aside is not looked at again.
  Listing ReadAll();

  RecoveryFolder& folder() { return folder_; }

 private:
  void KeepAside(const std::string& name, Listing& listing);

  RecoveryFolder& folder_;
};

inline constexpr std::string_view kCopySuffix = ".copy";
inline constexpr std::string_view kInfoSuffix = ".info";
inline constexpr std::string_view kKeptSuffix = ".kept";

}  // namespace qm
