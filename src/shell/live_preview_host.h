#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QProcess;
class QWidget;

namespace qm {

class DocumentRegistry;
class DocumentWindow;
class PreviewServer;
class Workspace;

// The live preview as the editor runs it: the preview program started on
// first use with a local socket of this editor's own, the active document
// sent to it a short while after typing stops and whenever another document
// window becomes active. The editor goes on whatever the preview does: when
// it ends, the check mark goes off and the status bar says so.
class LivePreviewHost : public QObject {
  Q_OBJECT

 public:
  // `program` is the preview program's path; `setChecked` shows the command's
  // check mark.
  LivePreviewHost(Workspace& workspace, DocumentRegistry& documents, QWidget* mainWindow, QString program,
                  std::function<void(bool)> setChecked);
  ~LivePreviewHost() override;

  // The command: on when off, off when on.
  void Toggle();
  bool isOn() const { return on_; }
  // How long after the last change the page is sent: long enough that a
  // word typed at speed goes as one page, short enough that, with the
  // preview's own drawing (about 100 ms for a 30 KB page), the edit shows
  // within 300 ms of the last key.
  static constexpr int kQuietMs = 200;
  // How long the editor, ending, waits for the preview to end on its own.
  static constexpr int kEndWaitMs = 1000;

 private:
  void Start();
  void Stop();
  void OnConnection();
  void OnEnded();
  void SendActive();

  Workspace& workspace_;
  DocumentRegistry& documents_;
  QWidget* mainWindow_;
  QString program_;
  std::function<void(bool)> setChecked_;
  PreviewServer* server_ = nullptr;
  QProcess* process_ = nullptr;
  bool reached_ = false;  // the preview connected
  QTimer quiet_;
  bool on_ = false;
};

}  // namespace qm
