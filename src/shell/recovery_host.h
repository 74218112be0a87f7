#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <filesystem>
#include <memory>

#include "files/recovery_keeper.h"

namespace qm {

class DiskRecoveryFolder;
class RecoverySession;
class RecoveryStore;
class SettingsStore;
class Workspace;

// The platform side of the recovery copies: the keeper's timer and steady
// clock, and this instance's session folder, made and locked when the first
// copy is written.
class RecoveryHost : public QObject {
 public:
  RecoveryHost(Workspace& workspace, QObject* parent);
  ~RecoveryHost() override;

  RecoveryKeeper& keeper() { return keeper_; }
  const std::filesystem::path& root() const { return root_; }

  // Follows the stored setting ("[Recovery] Enabled", on unless "off").
  void ApplySetting(const SettingsStore& settings);
  // The Options menu's "Keep Recovery Copies": turns the copies on or off
  // and stores the choice.
  void Toggle(SettingsStore& settings);

  // A normal exit: with every document closed, the session folder goes.
  void EndSession();

 private:
  RecoveryStore* Store(std::error_code& error);

  Workspace& workspace_;
  std::filesystem::path root_;
  QTimer timer_;
  QElapsedTimer clock_;
  std::unique_ptr<RecoverySession> session_;
  std::unique_ptr<DiskRecoveryFolder> folder_;
  std::unique_ptr<RecoveryStore> store_;
  RecoveryKeeper keeper_;
};

}  // namespace qm
