#include "shell/live_preview_host.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include "base/workspace.h"
#include "external/live_preview.h"
#include "qt/preview_server.h"
#include "shell/document_registry.h"
#include "shell/document_window.h"

namespace qm {

LivePreviewHost::LivePreviewHost(Workspace& workspace, DocumentRegistry& documents, QWidget* mainWindow,
                                 QString program, std::function<void(bool)> setChecked)
    : QObject(mainWindow),
      workspace_(workspace),
      documents_(documents),
      mainWindow_(mainWindow),
      program_(std::move(program)),
      setChecked_(std::move(setChecked)) {
  quiet_.setSingleShot(true);
  connect(&quiet_, &QTimer::timeout, this, &LivePreviewHost::SendActive);
  connect(&documents_, &DocumentRegistry::Edited, this, [this](int slot) {
    if (on_ && slot == workspace_.ActiveSlot()) quiet_.start(kQuietMs);
  });
  connect(&documents_, &DocumentRegistry::Activated, this, [this](DocumentWindow* doc) {
    if (on_ && doc) SendActive();
  });
}

LivePreviewHost::~LivePreviewHost() {
  // The preview ends when its socket closes. The editor is ending too, so the
  // preview, and any turned off a moment ago that has not ended yet, is
  // given a short while to go and then ended, rather than left to a process
  // object destroyed while it runs.
  if (process_) process_->disconnect(this);
  if (server_) {
    server_->closed = nullptr;
    server_->Close();
  }
  for (QProcess* process : findChildren<QProcess*>()) {
    process->disconnect();
    if (process->state() == QProcess::NotRunning) continue;
    if (!process->waitForFinished(kEndWaitMs)) {
      process->kill();
      process->waitForFinished(kEndWaitMs);
    }
  }
}

void LivePreviewHost::Toggle() {
  if (on_) {
    Stop();
    return;
  }
  Start();
}

void LivePreviewHost::Start() {
  if (!QFileInfo(program_).isExecutable()) {
    setChecked_(false);
    OfferBrowserInstead(workspace_);
    return;
  }
  server_ = new PreviewServer(this);
  if (!server_->Listen()) {
    delete server_;
    server_ = nullptr;
    setChecked_(false);
    workspace_.ShowMessage(std::string(kLivePreviewEnded));
    return;
  }
  reached_ = false;
  server_->connected = [this] { OnConnection(); };
  server_->received = [this](const PreviewMessage& message) {
    if (message.kind == PreviewMessage::Kind::OpenLink) OpenPreviewLink(workspace_, message.text);
  };
  server_->closed = [this] { OnEnded(); };

  process_ = new QProcess(this);
  process_->setProgram(program_);
  const QRect frame = mainWindow_->frameGeometry();
  process_->setArguments({"--server", server_->name(), "--beside",
                          QString("%1,%2,%3,%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())});
  // The engine talks a lot on its output; none of it is the user's concern.
  process_->setStandardOutputFile(QProcess::nullDevice());
  process_->setStandardErrorFile(QProcess::nullDevice());
  connect(process_, &QProcess::finished, this, &LivePreviewHost::OnEnded);
  connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart || error == QProcess::Crashed) OnEnded();
  });
  on_ = true;
  setChecked_(true);
  process_->start();
}

void LivePreviewHost::OnConnection() {
  reached_ = true;
  SendActive();
}

void LivePreviewHost::OnEnded() {
  if (!on_) return;
  const bool reached = reached_;
  Stop();
  // A preview that never reached us could not start: the program or the
  // engine's libraries are missing or broken.
  if (!reached)
    OfferBrowserInstead(workspace_);
  else
    workspace_.ShowMessage(std::string(kLivePreviewEnded));
}

void LivePreviewHost::Stop() {
  on_ = false;
  quiet_.stop();
  setChecked_(false);
  if (server_) {
    // Closing the socket ends the preview.
    server_->closed = nullptr;
    server_->Close();
    server_->deleteLater();
    server_ = nullptr;
  }
  if (process_) {
    // The closed socket ends the preview; one that does not end soon is
    // ended here.
    QProcess* process = process_;
    process_ = nullptr;
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning) {
      process->deleteLater();
    } else {
      connect(process, &QProcess::finished, process, &QObject::deleteLater);
      QTimer::singleShot(3000, process, [process] { process->kill(); });
    }
  }
}

void LivePreviewHost::SendActive() {
  if (!on_ || !server_ || !server_->isConnected()) return;
  // A page still on its way is not piled up behind: this one follows it.
  if (server_->pending() > 0) {
    quiet_.start(50);
    return;
  }
  const int slot = workspace_.ActiveSlot();
  if (slot == 0 || !workspace_.EditorInSlot(slot)) return;
  server_->Send(LivePreviewPage(workspace_, slot));
}

}  // namespace qm
