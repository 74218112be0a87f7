#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/prompts.h"

namespace qm {

class CommandHandlers;
class Workspace;

inline constexpr std::string_view kGlobalReplaceDialog = "GlobalReplace";
// Files of this many bytes or more are left alone.
inline constexpr std::size_t kGlobalReplaceSizeLimit = 64001;
inline constexpr std::string_view kReplacedInAllFiles = "Text has been replaced in all files.";
// Why a file was left alone, in the list at the end of a run.
inline constexpr const char* kCannotOpenReason = "it cannot be opened";
inline constexpr const char* kTooLargeReason = "it is larger than 64K";
inline constexpr const char* kUnsavedOpenReason = "it is open with unsaved changes";
inline constexpr const char* kReadOnlyReason = "it is read-only";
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

// For tests: called after each file was written, before the next is read.
struct GlobalReplaceHooks {
  std::function<void(const std::string& path)> pageWritten;
};

// The Replace button: every named file of `folder`, in order, is read,
// replaced throughout and written back whole with one CR LF added (also
// when nothing matched), each through the atomic writer and only after its
// old bytes and what it is about to hold went into the undo backup. A file
// reached by two names is replaced once. A file that cannot be read, is too
// large, is open with unsaved changes in a document window or cannot be
// written is left as it was and the run goes on; a fault that every later
// file would meet too (no undo backup can be kept, the disk is full) ends the
// run. Ends with one message: that the text was replaced in all files, or
// in how many, with the fault that ended the run and the files left alone,
// each with its reason. Uses the search state's text and Match Case.
GlobalReplaceOutcome RunGlobalReplace(Workspace& workspace, const std::string& folder,
                                      const std::vector<std::string>& names, const std::string& findText,
                                      const std::string& replaceText, const GlobalReplaceHooks& hooks = {});

// The message at the end of a run: all, none, or how many of the selected.
std::string ReplacedCountMessage(int done, int selected);

// The folder of the undo backup.
std::string ReplaceBackupFolder(Workspace& workspace);
// Whether the last global replace can be undone.
bool CanUndoLastReplace(Workspace& workspace);
// Puts back every file of the last global replace (see ReplaceBackup::Undo).
int UndoLastReplace(Workspace& workspace);

std::string NoBackupMessage(const std::string& folder, const std::string& reason);
std::string DiskFullMessage(const std::string& path, const std::string& reason);
std::string LostUndoMessage(const std::string& folder);

// "&Global Replace..." opens the dialog.
void RegisterGlobalReplaceCommands(CommandHandlers& handlers);

}  // namespace qm
