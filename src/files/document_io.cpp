/*
 * Asks for a save name, writes a document and words a failure for the user. Choosing and writing
 * are separate steps: SaveDocumentAs only returns a name, and SaveDocument does the writing, with
 * the kind of error deciding both the text and the form of its message.
 */
#include "files/document_io.h"

#include <cerrno>
#include <system_error>

#include "base/atomic_write.h"
#include "base/prompts.h"

namespace qm {

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // The slash is kept so that a file name can be appended directly: "/c.htm" gives "/", and a bare
  // "c.htm" gives an empty string.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string SaveDocumentAs(Prompts& prompts, std::string& saveDirectory) {
  FileDialogRequest request;
  request.title = "Save As";
  request.filter = kDocumentFilter;
  request.filterIndex = 3;
  request.startFolder = saveDirectory;
  request.confirmOverwrite = true;
  const auto chosen = prompts.SaveFile(request);
  if (!chosen || chosen->empty()) return {};
  saveDirectory = FolderOf(*chosen);
  return *chosen;
}

bool IsReadOnlyFailure(const std::error_code& error) {
  // Failures to open the target for writing: it is read-only, in use, or
  // its folder is missing.
  const int code = error.value();
  // The category is compared too, because an error number has a meaning only within its own
  // category.
  return error.category() == std::generic_category() &&
         (code == EACCES || code == EPERM || code == EROFS || code == ENOENT || code == ENOTDIR || code == EISDIR ||
          code == ETXTBSY);
}

std::string SaveFailureText(const std::error_code& error) {
  return IsReadOnlyFailure(error) ? "Read only file.  Use Save As to save the file." : error.message();
}

bool SaveDocument(const std::string& path, const std::string& text, Prompts& prompts) {
  std::error_code error;
  {
    BusyPointer busy(prompts);
    error = WriteFileAtomically(path, SavedFileBytes(text));
  }
  if (!error) return true;
  if (IsReadOnlyFailure(error)) {
    prompts.Message(SaveFailureText(error));
  } else {
    prompts.Message(SaveFailureText(error), kAppTitle, MessageButtons::Ok, MessageIcon::Exclamation);
  }
  return false;
}

}  // namespace qm
