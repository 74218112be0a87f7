#include "files/recovery_offer.h"

#include <memory>
#include <system_error>

#include "base/app_state.h"
#include "base/content_hash.h"
#include "base/edit_surface.h"
#include "base/workspace.h"
#include "files/document_commands.h"
#include "files/document_file.h"
#include "files/document_io.h"
#include "files/recovery_folder.h"
#include "files/recovery_keeper.h"
#include "files/recovery_sessions.h"
#include "files/recovery_store.h"

namespace qm {
namespace {

// Whether the file named by a copy's description is no longer what it was
// when last loaded or saved: changed, or gone.
bool DiskChanged(const RecoveryDescription& d) {
  if (d.untitled || !d.diskKnown) return false;
  const FileRead read = ReadBoundedFile(d.document, kLargestFileRead);
  return read.status != FileReadStatus::Ok || read.bytes.size() != d.diskSize || ContentHash(read.bytes) != d.diskHash;
}

void Recover(Workspace& ws, const RecoveryCopy& copy, RecoveryKeeper* keeper, bool& allKept) {
  AppState& state = ws.state();
  if (!state.DocumentStates.AnyDocumentOpen()) ws.EnableToolbarButtons();
  const int slot = state.DocumentStates.FindFreeDocumentSlot();
  const RecoveryDescription& d = copy.description;
  const std::string caption = RecoveredCaption(d.document, d.untitled, slot);
  EditSurface& editor = ws.CreateDocumentWindow(slot, caption);
  ApplyNewDocumentFont(state.preferences, editor);
  editor.SetText(copy.text);
  editor.EmptyUndoBuffer();
  editor.SetSelStart(0);
  // Nothing is written to the file until the user saves.
  state.DocumentStates[slot].Dirty = true;
  if (!keeper) return;
  if (caption == d.document) keeper->SetDiskState(slot, d);
  // The copy in this session is there before the old one goes.
  if (keeper->Enabled() && !keeper->WriteNow(ws, slot)) allKept = false;
}

}  // namespace

std::string RecoveredCaption(const std::string& document, bool untitled, int slot) {
  std::error_code error;
  const std::string folder = FolderOf(document);
  if (untitled || folder.empty() || !std::filesystem::is_directory(folder, error))
    return "Untitled:" + std::to_string(slot);
  return document;
}

int OfferRecovery(Workspace& ws, const std::vector<RecoverySource>& sources) {
  std::vector<RecoveryStore::Listing> listings;
  RecoverModel model;
  std::vector<std::string> keptIn;
  for (const RecoverySource& source : sources) {
    listings.push_back(source.store->ReadAll());
    const RecoveryStore::Listing& listing = listings.back();
    if (!listing.keptAside.empty()) keptIn.push_back(source.store->folder().Where());
    for (const RecoveryCopy& copy : listing.copies)
      model.entries.push_back({copy.description.document, copy.description.madeAt, DiskChanged(copy.description)});
  }
  Prompts& prompts = ws.services().prompts;
  if (!keptIn.empty()) {
    std::string text = "Some recovery copies could not be read. They were set aside, not deleted, in:";
    for (const std::string& folder : keptIn) text += "\r\n" + folder;
    prompts.Message(text, kAppTitle, MessageButtons::Ok, MessageIcon::Exclamation);
  }
  if (model.entries.empty()) {
    // Sessions that ended before any copy was made, or whose copies were
    // all set aside.
    for (const RecoverySource& source : sources)
      if (source.finished) source.finished();
    return 0;
  }
  prompts.RunModal(kRecoverDialog, model);
  if (model.answer == RecoverModel::Answer::Later) return 0;

  int recovered = 0;
  bool allKept = true;
  if (model.answer == RecoverModel::Answer::Recover) {
    RecoveryKeeper* keeper = ws.recovery();
    for (const RecoveryStore::Listing& listing : listings)
      for (const RecoveryCopy& copy : listing.copies) {
        Recover(ws, copy, keeper, allKept);
        ++recovered;
      }
  }
  // Where this session could not keep copies of its own, the old ones stay
  // until the user has saved: they are the only copies there are.
  if (!allKept) return recovered;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    for (const RecoveryCopy& copy : listings[i].copies) sources[i].store->Remove(copy.id);
    if (sources[i].finished) sources[i].finished();
  }
  return recovered;
}

int OfferRecoveryAtStartup(Workspace& ws, const std::filesystem::path& root) {
  std::vector<std::unique_ptr<RecoverySession>> sessions = RecoverySession::TakeOrphaned(root);
  if (sessions.empty()) return 0;
  std::vector<std::unique_ptr<DiskRecoveryFolder>> folders;
  std::vector<std::unique_ptr<RecoveryStore>> stores;
  std::vector<RecoverySource> sources;
  for (const auto& session : sessions) {
    folders.push_back(std::make_unique<DiskRecoveryFolder>(session->folder()));
    stores.push_back(std::make_unique<RecoveryStore>(*folders.back()));
    sources.push_back({stores.back().get(), [s = session.get()] { s->Remove(); }});
  }
  // The sessions' locks are let go on return: copies kept for later are
  // offered again at the next start.
  return OfferRecovery(ws, sources);
}

}  // namespace qm
