#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/prompts.h"

namespace qm {

class CommandHandlers;
class Workspace;
struct AppState;

inline constexpr std::string_view kGlobalReplaceDialog = "GlobalReplace";
// Files of this many bytes or more are left alone.
inline constexpr std::size_t kGlobalReplaceSizeLimit = 64001;
inline constexpr std::string_view kTooLarge64KMessage = "Quillmark cannot open documents larger than 64K.";
inline constexpr std::string_view kReplacedInAllFiles = "Text has been replaced in all files.";
// The file list's patterns.
inline constexpr std::string_view kGlobalReplacePatterns = "*.html;*.htm";

// What the Global Find and Replace dialog opens with.
struct GlobalReplaceModel : DialogModel {
  std::string startFolder;  // the working folder, or home when it is gone
};

// Replaces every occurrence of `find` in `text`, from the start, by
// `replace`, continuing after each replacement, so a replacement is never
// searched again. Without `matchCase` both sides compare in upper case.
// Returns how many were replaced; an empty `find` replaces nothing.
int ReplaceEveryMatch(std::string& text, std::string_view find, std::string_view replace, bool matchCase);

// A file's full path from the folder list's folder and the file list's name.
std::string JoinFolderAndName(const std::string& folder, const std::string& name);

struct GlobalReplaceOutcome {
  int filesWritten = 0;
  int replacements = 0;
};

// The Replace button: every named file of `folder`, in order, is read,
// replaced throughout and written back whole with one CR LF added (also
// when nothing matched), each through the atomic writer and after its old
// bytes went into the undo backup. A file that cannot be read, is too large,
// is open with unsaved changes in a document window or cannot be written is
// reported and left as it was; the run goes on. Ends with the message that
// the text was replaced. Uses the search state's text and Match Case.
GlobalReplaceOutcome RunGlobalReplace(Workspace& workspace, const std::string& folder,
                                      const std::vector<std::string>& names, const std::string& findText,
                                      const std::string& replaceText);

// The folder of the undo backup.
std::string ReplaceBackupFolder(const AppState& state);
// Whether the last global replace can be undone.
bool CanUndoLastReplace(Workspace& workspace);
// Puts back every file of the last global replace (see ReplaceBackup::Undo).
int UndoLastReplace(Workspace& workspace);

std::string UnsavedOpenDocumentMessage(const std::string& path);
std::string NoBackupMessage(const std::string& path, const std::string& reason);

// "&Global Replace..." opens the dialog.
void RegisterGlobalReplaceCommands(CommandHandlers& handlers);

}  // namespace qm
