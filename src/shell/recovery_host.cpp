/*
 * Gives the recovery keeper its time, its timer and its place on disk. The keeper asks for a delay
 * through a callback, the single-shot timer fires once and calls WriteDue, and the store is
 * fetched through another callback. The session folder is thus created on first need and reused
 * until EndSession.
 */
#include "shell/recovery_host.h"

#include "base/app_state.h"
#include "base/workspace.h"
#include "files/recovery_folder.h"
#include "files/recovery_sessions.h"
#include "files/recovery_store.h"
#include "settings/preference_keys.h"

namespace qm {

RecoveryHost::RecoveryHost(Workspace& workspace, QObject* parent)
    : QObject(parent),
      workspace_(workspace),
      root_(RecoveryRootFolder()),
      keeper_({[this] { return static_cast<RecoveryKeeper::Millis>(clock_.elapsed()); },
               [this](RecoveryKeeper::Millis delay) { timer_.start(static_cast<int>(delay)); },
               [this](std::error_code& error) { return Store(error); }}) {
  clock_.start();
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { keeper_.WriteDue(workspace_); });
}

// Defined here because the header only forward-declares the types held by unique_ptr.
RecoveryHost::~RecoveryHost() = default;

RecoveryStore* RecoveryHost::Store(std::error_code& error) {
  if (!store_) {
    // Tried again on each copy: the folder may have been made usable since.
    session_ = RecoverySession::Create(root_, error);
    if (!session_) return nullptr;
    folder_ = std::make_unique<DiskRecoveryFolder>(session_->folder());
    store_ = std::make_unique<RecoveryStore>(*folder_);
  }
  return store_.get();
}

void RecoveryHost::ApplySetting(const SettingsStore& settings) {
  keeper_.SetEnabled(workspace_, OnOrEmpty(ReadPreference(settings, PrefKey::RecoveryEnabled)));
}

void RecoveryHost::Toggle(SettingsStore& settings) {
  // The stored value is read back from the keeper, so the setting follows its actual state.
  keeper_.SetEnabled(workspace_, !keeper_.Enabled());
  WritePreference(settings, PrefKey::RecoveryEnabled, keeper_.Enabled() ? "on" : "off");
}

void RecoveryHost::EndSession() {
  timer_.stop();
  // A document still open keeps its copy: the program is ending some other
  // way than by closing its windows.
  if (!session_ || workspace_.state().DocumentStates.AnyDocumentOpen()) return;
  // Taken down in reverse order of creation, since the store refers to the folder object.
  store_.reset();
  folder_.reset();
  session_->Remove();
  session_.reset();
}

}  // namespace qm
