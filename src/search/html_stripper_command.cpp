/*
 * Asks for a target file, writes the active document's text there without its HTML and offers to
 * load the result. The refusals and questions come before any stripping or writing, so backing out
 * at one of them leaves the disk untouched and returns the keyboard to the document.
 */
#include "search/html_stripper_command.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "base/app_state.h"
#include "base/atomic_write.h"
#include "base/edit_surface.h"
#include "base/prompts.h"
#include "base/workspace.h"
#include "files/file_commands.h"
#include "tools/html_stripper.h"

namespace qm {
namespace {

constexpr std::string_view kStripperCaption = "HTML Stripper";

// Whether `chosen` is the file the active document was loaded from or saved
// to (its caption is its path; an untitled document has none).
bool IsDocumentsOwnFile(Workspace& ws, const std::string& chosen) {
  const std::string caption = ws.Caption(ws.ActiveSlot());
  if (caption.empty() || caption.rfind("Untitled:", 0) == 0) return false;
  std::error_code ec;
  // Compares the files themselves, so a link or another spelling of the same path is caught too.
  // It reports an error and false when the files cannot be compared, for instance when neither
  // exists, and the plain comparison of the paths then decides.
  if (std::filesystem::equivalent(caption, chosen, ec)) return true;
  return caption == chosen;
}

}  // namespace

void StripActiveDocument(Workspace& ws) {
  EditSurface* editor = ws.ActiveEditor();
  if (!editor) return;
  Prompts& prompts = ws.services().prompts;
  FileDialogRequest request;
  request.title = std::string(kStripperTitle);
  request.filter = std::string(kStripperFilter);
  request.filterIndex = 2;
  const std::optional<std::string> path = prompts.SaveFile(request);
  if (!path || path->empty()) {
    editor->SetFocus();
    return;
  }
  if (IsDocumentsOwnFile(ws, *path)) {
    prompts.Message("The stripped text cannot replace the document it is made from.  Choose another file name.",
                    kStripperCaption, MessageButtons::Ok, MessageIcon::Exclamation);
    editor->SetFocus();
    return;
  }
  std::error_code ec;
  if (std::filesystem::exists(*path, ec) &&
      prompts.Message(*path + " already exists.  Do you want to replace it?", kStripperCaption, MessageButtons::YesNo,
                      MessageIcon::Exclamation) != MessageAnswer::Yes) {
    editor->SetFocus();
    return;
  }
  std::string stripped;
  {
    // The block ends the busy pointer before the next message box opens.
    BusyPointer busy(prompts);
    stripped = StripHtml(editor->Text());
  }
  // A returned error code counts as true, so this branch is the failed write.
  if (WriteFileAtomically(*path, stripped)) {
    prompts.Message("Error encountered while trying to open file.", "Open Error", MessageButtons::Ok,
                    MessageIcon::Exclamation);
    editor->SetFocus();
    return;
  }
  if (prompts.Message("Current Active Document has been stripped of its HTML code.  Would you like to view the "
                      "stripped file?",
                      kStripperCaption, MessageButtons::YesNo) == MessageAnswer::Yes)
    LoadDocumentFile(ws, *path);
}

}  // namespace qm
