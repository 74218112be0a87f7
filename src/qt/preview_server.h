#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "base/preview_message.h"

class QSocketNotifier;

namespace qm {

// The editor's end of the live preview's socket: a Unix socket in a folder
// only this user can enter, taking the one connection of the preview it
// started, then messages in and out in the preview's wire format. Written on
// Qt Core alone: the network library would cost the editor a megabyte of
// memory at every start, preview or not.
class PreviewServer : public QObject {
  Q_OBJECT

 public:
  explicit PreviewServer(QObject* parent = nullptr);
  ~PreviewServer() override;

  // Starts listening; false when no socket could be made.
  bool Listen();
  // What the preview connects to (a QLocalSocket takes the path as its name).
  QString name() const { return path_; }

  std::function<void()> connected;
  std::function<void(const PreviewMessage&)> received;
  // Once, when the connection ends or breaks the format.
  std::function<void()> closed;

  bool isConnected() const { return peer_ >= 0; }
  // Queues the message and writes what the socket takes now; the rest goes
  // while the event loop runs.
  void Send(const PreviewMessage& message);
  std::size_t pending() const { return out_.size(); }
  void Close();

 private:
  void Accept();
  void Read();
  void Write();
  void Lost();
  void StopListening();

  QString folder_, path_;
  int listener_ = -1;
  int peer_ = -1;
  QSocketNotifier* acceptNotifier_ = nullptr;
  QSocketNotifier* readNotifier_ = nullptr;
  QSocketNotifier* writeNotifier_ = nullptr;
  PreviewMessageReader reader_;
  std::string out_;
};

}  // namespace qm
