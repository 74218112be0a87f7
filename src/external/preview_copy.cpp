#include "external/preview_copy.h"

#include <algorithm>
#include <filesystem>

#include "base/app_state.h"
#include "base/atomic_write.h"
#include "base/content_hash.h"
#include "base/prompts.h"
#include "base/workspace.h"
#include "external/preview_copies.h"
#include "files/document_file.h"
#include "files/document_io.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// The copy this run wrote at `path` and that still holds what was written.
// Judged on the file as it is open: a link put in its place, or anything but
// a regular file, is not ours.
bool StillOurs(const PreviewCopies& copies, const std::string& path) {
  const auto it = std::find_if(copies.written.begin(), copies.written.end(),
                               [&](const PreviewCopies::Copy& c) { return c.path == path; });
  if (it == copies.written.end()) return false;
  const FileRead now = ReadBoundedFile(path, kLargestFileRead, /*followLinks=*/false);
  return now.status == FileReadStatus::Ok && ContentHash(now.bytes) == it->hash;
}

}  // namespace

std::string ForeignPreviewCopyMessage(const std::string& path) {
  return "A file named qmrktemp.htm that Quillmark did not write is already in this folder, so the "
         "document was not shown: " +
         path + "\r\nSave the document, or move that file, and try again.";
}

std::string WritePreviewCopy(Workspace& ws, const std::string& documentPath, const std::string& text) {
  Prompts& prompts = ws.services().prompts;
  PreviewCopies& copies = ws.Record<PreviewCopies>();
  const std::string path = FolderOf(documentPath) + kPreviewCopyName;
  std::error_code error;
  // A link counts as a file that is there, even when it leads nowhere.
  const bool there = fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
  if (there && !StillOurs(copies, path)) {
    prompts.Message(ForeignPreviewCopyMessage(path));
    return {};
  }
  const std::string bytes = text + "\r\n";
  {
    BusyPointer busy(prompts);
    error = WriteFileAtomically(path, bytes);
  }
  if (error) {
    prompts.Message(error.message() + "\r\n" + path, kAppTitle, MessageButtons::Ok, MessageIcon::Exclamation);
    return {};
  }
  const auto it = std::find_if(copies.written.begin(), copies.written.end(),
                               [&](const PreviewCopies::Copy& c) { return c.path == path; });
  if (it != copies.written.end())
    it->hash = ContentHash(bytes);
  else
    copies.written.push_back({path, ContentHash(bytes)});
  return path;
}

void RemovePreviewCopies(PreviewCopies& copies) {
  for (const PreviewCopies::Copy& copy : copies.written) {
    if (!StillOurs(copies, copy.path)) continue;
    std::error_code ignored;
    fs::remove(copy.path, ignored);
  }
  copies.written.clear();
}

}  // namespace qm
