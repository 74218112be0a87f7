#pragma once

#include <QObject>

#include <functional>

#include "base/preview_message.h"

class QLocalSocket;

namespace qm {

// One end of the local socket between the editor and the live preview:
// messages in and out in the preview's wire format. A stream that breaks the
// format is closed, as is one whose other end went away; either way `closed`
// is called once.
class PreviewChannel : public QObject {
  Q_OBJECT

 public:
  // Takes the connected socket over.
  PreviewChannel(QLocalSocket* socket, QObject* parent = nullptr);

  std::function<void(const PreviewMessage&)> received;
  std::function<void()> closed;

  // Queues the message; the socket writes it while the event loop runs.
  void Send(const PreviewMessage& message);
  // Bytes queued and not yet taken by the other end's socket.
  qint64 pending() const;
  bool isOpen() const;
  void Close();

 private:
  void Read();
  void OnClosed();

  QLocalSocket* socket_;
  PreviewMessageReader reader_;
  bool closedReported_ = false;
};

}  // namespace qm
