#include "search/global_replace.h"

#include <filesystem>
#include <fstream>

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/folders.h"
#include "base/workspace.h"
#include "files/document_file.h"
#include "files/document_io.h"
#include "search/find_in_document.h"
#include "search/replace_backup.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Reads a file whole unless it has `limit` bytes or more; only as many
// bytes as the limit are ever read, however large the file.
FileRead ReadBounded(const std::string& path, std::size_t limit) {
  FileRead read;
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return read;
  std::ifstream in(path, std::ios::binary);
  if (!in) return read;
  std::string bytes(limit, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(limit));
  if (in.bad()) {
    read.status = FileReadStatus::ReadError;
    return read;
  }
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() >= limit) {
    read.status = FileReadStatus::TooLarge;
    return read;
  }
  read.status = FileReadStatus::Ok;
  read.bytes = std::move(bytes);
  return read;
}

bool SamePath(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code error;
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
  if (find.empty()) return 0;
  // Upper-casing keeps every byte where it was, so matches in the upper-case
  // copy are matches in the text.
  const std::string foldedText = matchCase ? std::string() : SearchUpper(text);
  const std::string foldedFind = matchCase ? std::string() : SearchUpper(find);
  const std::string_view haystack = matchCase ? std::string_view(text) : std::string_view(foldedText);
  const std::string_view needle = matchCase ? find : std::string_view(foldedFind);
  std::string out;
  int count = 0;
  size_t from = 0;
  for (size_t at = haystack.find(needle); at != std::string_view::npos; at = haystack.find(needle, from)) {
    if (count == 0) out.reserve(text.size() + text.size() / 8);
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
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string UnsavedOpenDocumentMessage(const std::string& path) {
  return "This file is open with unsaved changes and was not changed: " + path;
}

std::string NoBackupMessage(const std::string& path, const std::string& reason) {
  return "Quillmark could not keep a copy for Undo Last Replace, so this file was not changed: " + path +
         "\r\n" + reason;
}

std::string ReplaceBackupFolder(const AppState& state) {
  const std::string& chosen = state.globalReplace.backupFolder;
  return chosen.empty() ? UserDataFolder() + "/replace-backup" : chosen;
}

GlobalReplaceOutcome RunGlobalReplace(Workspace& ws, const std::string& folder, const std::vector<std::string>& names,
                                      const std::string& findText, const std::string& replaceText) {
  GlobalReplaceOutcome outcome;
  if (findText.empty()) return outcome;
  Prompts& prompts = ws.services().prompts;
  SearchState& s = ws.state().search;
  s.SearchText = findText;
  s.LastSearchText = findText;
  ReplaceBackup backup(ReplaceBackupFolder(ws.state()));
  backup.Start();
  {
    BusyPointer busy(prompts);
    for (const std::string& name : names) {
      const std::string path = JoinFolderAndName(folder, name);
      if (OpenWithUnsavedChanges(ws, path)) {
        prompts.Message(UnsavedOpenDocumentMessage(path));
        continue;
      }
      const FileRead read = ReadBounded(path, kGlobalReplaceSizeLimit);
      if (read.status == FileReadStatus::TooLarge) {
        prompts.Message(kTooLarge64KMessage);
        continue;
      }
      if (read.status != FileReadStatus::Ok) {
        prompts.Message(std::string(kCannotOpenMessage) + path);
        continue;
      }
      std::string text = read.bytes;
      s.ReplaceCount = ReplaceEveryMatch(text, findText, replaceText, s.MatchCase);
      if (const std::error_code error = backup.Keep(path, read.bytes)) {
        prompts.Message(NoBackupMessage(path, error.message()), kAppTitle, MessageButtons::Ok,
                        MessageIcon::Exclamation);
        continue;
      }
      if (!SaveDocument(path, text, prompts)) continue;
      text += "\r\n";
      backup.Written(path, text);
      ++outcome.filesWritten;
      outcome.replacements += s.ReplaceCount;
    }
    s.ReplaceCount = 0;
    s.SearchExhausted = false;
  }
  prompts.Message(kReplacedInAllFiles);
  return outcome;
}

bool CanUndoLastReplace(Workspace& ws) { return ReplaceBackup(ReplaceBackupFolder(ws.state())).Exists(); }

int UndoLastReplace(Workspace& ws) {
  ReplaceBackup backup(ReplaceBackupFolder(ws.state()));
  if (!backup.Exists()) return 0;
  return backup.Undo(ws.services().prompts);
}

void RegisterGlobalReplaceCommands(CommandHandlers& handlers) {
  handlers.Register("GlobalReplace", [](Workspace& ws, const CommandRow&) {
    GlobalReplaceModel model;
    model.startFolder = ExistingFolder(ws.state().preferences.WorkingDirectory);
    ws.services().prompts.RunModal(kGlobalReplaceDialog, model);
  });
}

}  // namespace qm
