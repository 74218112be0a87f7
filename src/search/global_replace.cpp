/*
 * Replaces a text in a list of files on disk and can undo the last such run. For each usable file
 * RunGlobalReplace replaces in memory, gives the old and new bytes to ReplaceBackup and only then
 * writes, so a failed copy leaves that file as it was. A problem with one file is noted and the
 * run goes on, while a failed copy or a full disk ends it. One message at the end reports the
 * outcome. The run and its undo meet through the backup folder, which both get from
 * ReplaceBackupFolder.
 */
#include "search/global_replace.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <utility>

#include "base/app_state.h"
#include "base/atomic_write.h"
#include "base/command_table.h"
#include "base/folders.h"
#include "base/workspace.h"
#include "files/document_file.h"
#include "files/document_io.h"
#include "search/find_in_document.h"
#include "search/global_replace_state.h"
#include "search/replace_backup.h"
#include "search/search_state.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

bool SamePath(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code error;
  // Two spellings or a link can lead to one file; paths that cannot be compared count as
  // different.
  return fs::equivalent(a, b, error) && !error;
}

// A document window shows `path` with changes not saved yet: a later Save
// would silently put the old text back.
bool OpenWithUnsavedChanges(Workspace& ws, const std::string& path) {
  const DocumentSlots& slots = ws.state().DocumentStates;
  for (int slot = 1; slot <= slots.UpperBound(); ++slot) {
    if (slots[slot].Deleted || !slots[slot].Dirty || !ws.EditorInSlot(slot)) continue;
    if (SamePath(ws.Caption(slot), path)) return true;
  }
  return false;
}

}  // namespace

int ReplaceEveryMatch(std::string& text, std::string_view find, std::string_view replace, bool matchCase) {
  // An empty needle would match at the same place for ever, since `from` would not advance.
  if (find.empty()) return 0;
  // Upper-casing keeps every byte where it was, so matches in the upper-case
  // copy are matches in the text.
  const std::string foldedText = matchCase ? std::string() : SearchUpper(text);
  const std::string foldedFind = matchCase ? std::string() : SearchUpper(find);
  const std::string_view haystack = matchCase ? std::string_view(text) : std::string_view(foldedText);
  const std::string_view needle = matchCase ? find : std::string_view(foldedFind);
  // The result grows in its own buffer because haystack may be a view of `text`, which must not
  // change during the loop.
  std::string out;
  int count = 0;
  size_t from = 0;
  for (size_t at = haystack.find(needle); at != std::string_view::npos; at = haystack.find(needle, from)) {
    if (count == 0) out.reserve(text.size() + text.size() / 8);
    // With "aa" replaced by "b" in "aaa", the match at 0 copies nothing, adds "b" and sets `from`
    // to 2; no match follows, and the rest "a" makes "ba". Inserted text is not searched, since
    // the search runs over haystack.
    out.append(text, from, at - from);
    out.append(replace);
    from = at + needle.size();
    ++count;
  }
  if (count == 0) return 0;
  out.append(text, from, std::string::npos);
  text = std::move(out);
  return count;
}

std::string JoinFolderAndName(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  // "/" and "a.htm" give "/a.htm"; "/web" and "a.htm" give "/web/a.htm".
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string NoBackupMessage(const std::string& folder, const std::string& reason) {
  return "Quillmark could not keep a copy for Undo Last Replace in " + folder + ": " + reason +
         "\r\nNo more files were changed.";
}

std::string DiskFullMessage(const std::string& path, const std::string& reason) {
  return "The disk is full: " + path + ": " + reason + "\r\nNo more files were changed.";
}

std::string LostUndoMessage(const std::string& folder) {
  return "The run before this one can no longer be undone: its copies in " + folder + " were lost.";
}

// `done` counts names, not files, so that it compares with the number selected.
std::string ReplacedCountMessage(int done, int selected) {
  if (done == selected) return std::string(kReplacedInAllFiles);
  if (done == 0) return "Text has not been replaced in any file.";
  return "Text has been replaced in " + std::to_string(done) + " of " + std::to_string(selected) + " files.";
}

// Changing backupFolder between a run and its undo makes the undo look in another folder.
std::string ReplaceBackupFolder(Workspace& ws) {
  const std::string& chosen = ws.Record<GlobalReplaceState>().backupFolder;
  return chosen.empty() ? UserDataFolder() + "/replace-backup" : chosen;
}

GlobalReplaceOutcome RunGlobalReplace(Workspace& ws, const std::string& folder, const std::vector<std::string>& names,
                                      const std::string& findText, const std::string& replaceText,
                                      const GlobalReplaceHooks& hooks) {
  GlobalReplaceOutcome outcome;
  // Returns before the search state or the backup is touched, and shows no message.
  if (findText.empty()) return outcome;
  Prompts& prompts = ws.services().prompts;
  SearchState& s = ws.Record<SearchState>();
  // A later FindInDocument reads the same record, so it searches for this text too.
  s.SearchText = findText;
  s.LastSearchText = findText;
  ReplaceBackup backup(ReplaceBackupFolder(ws));
  backup.Start();
  std::vector<FileProblem> problems;
  std::string stopped;  // the fault that ended the run early
  int namesDone = 0;
  // Each file once, however many of the names lead to it: the first name's
  // result stands for them all.
  std::map<std::pair<std::uint64_t, std::uint64_t>, bool> seen;
  {
    // Its scope ends before the closing message is shown.
    BusyPointer busy(prompts);
    for (const std::string& name : names) {
      const std::string path = JoinFolderAndName(folder, name);
      if (OpenWithUnsavedChanges(ws, path)) {
        problems.push_back({path, kUnsavedOpenReason});
        continue;
      }
      const FileRead read = ReadBoundedFile(path, kGlobalReplaceSizeLimit);
      if (read.status == FileReadStatus::TooLarge) {
        problems.push_back({path, kTooLargeReason});
        continue;
      }
      if (read.status != FileReadStatus::Ok) {
        problems.push_back({path, kCannotOpenReason});
        continue;
      }
      const auto identity = std::make_pair(read.device, read.inode);
      if (const auto it = seen.find(identity); it != seen.end()) {
        // An earlier name already dealt with this file: the name counts if the write succeeded,
        // and a failure is not listed twice.
        if (it->second) ++namesDone;
        continue;
      }
      // Stays false until the write succeeds, so later names for the file learn of a failure.
      seen[identity] = false;
      std::string text = read.bytes;
      s.ReplaceCount = ReplaceEveryMatch(text, findText, replaceText, s.MatchCase);
      text += "\r\n";
      if (const std::error_code error = backup.Keep(path, read.bytes, text)) {
        stopped = NoBackupMessage(backup.folder(), error.message());
        break;
      }
      if (const std::error_code error = WriteFileAtomically(path, text)) {
        backup.NotWritten();
        const int code = error.value();
        // The code can be compared with errno values only in the generic category.
        if (error.category() == std::generic_category() && (code == ENOSPC || code == EDQUOT)) {
          // Every file after this one would fail the same way.
          stopped = DiskFullMessage(path, error.message());
          break;
        }
        problems.push_back({path, IsReadOnlyFailure(error) ? kReadOnlyReason : error.message()});
        continue;
      }
      if (hooks.pageWritten) hooks.pageWritten(path);
      seen[identity] = true;
      // The new bytes may be a new file (the writer renames), which a later
      // name such as a symbolic link now leads to.
      struct stat now {};
      if (::stat(path.c_str(), &now) == 0)
        seen[{static_cast<std::uint64_t>(now.st_dev), static_cast<std::uint64_t>(now.st_ino)}] = true;
      // Names and files differ when names share a file: two names for one page and a third that
      // cannot be opened give namesDone 2, filesWritten 1 and "2 of 3 files".
      ++namesDone;
      ++outcome.filesWritten;
      outcome.replacements += s.ReplaceCount;
    }
    // EndOfSearch picks its message by this count, so a number left here would make the next
    // finished search show SearchEndMessage.
    s.ReplaceCount = 0;
    s.SearchExhausted = false;
  }
  backup.Finish();
  std::string message = ReplacedCountMessage(namesDone, static_cast<int>(names.size()));
  if (!stopped.empty()) message += "\r\n\r\n" + stopped;
  if (!problems.empty()) message += "\r\n\r\nThese files were not changed:\r\n" + ProblemLines(problems);
  if (backup.LostPreviousBackup()) message += "\r\n\r\n" + LostUndoMessage(backup.folder());
  if (stopped.empty() && problems.empty() && !backup.LostPreviousBackup())
    prompts.Message(message);
  else
    prompts.Message(message, kAppTitle, MessageButtons::Ok, MessageIcon::Exclamation);
  return outcome;
}

bool CanUndoLastReplace(Workspace& ws) { return ReplaceBackup(ReplaceBackupFolder(ws)).Exists(); }

int UndoLastReplace(Workspace& ws) {
  ReplaceBackup backup(ReplaceBackupFolder(ws));
  if (!backup.Exists()) return 0;
  return backup.Undo(ws.services().prompts);
}

void RegisterGlobalReplaceCommands(CommandHandlers& handlers) {
  handlers.Register("GlobalReplace", [](Workspace& ws, const CommandRow&) {
    // The model is local to the handler, so nothing may use it after RunModal returns.
    GlobalReplaceModel model;
    model.startFolder = ExistingFolder(ws.state().preferences.WorkingDirectory);
    ws.services().prompts.RunModal(kGlobalReplaceDialog, model);
  });
}

}  // namespace qm
