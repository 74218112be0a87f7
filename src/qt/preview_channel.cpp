/*
 * Carries preview messages over a connected local socket: Send encodes and queues them, Read feeds
 * incoming bytes to reader_ and passes each finished message to `received`. Once closedReported_
 * is set, reading stops, isOpen() is false and OnClosed reports nothing more.
 */
#include "qt/preview_channel.h"

#include <QLocalSocket>

namespace qm {

// `received` can be set only after construction, so bytes already waiting are read through a
// queued call; reading them here would lose their messages.
PreviewChannel::PreviewChannel(QLocalSocket* socket, QObject* parent) : QObject(parent), socket_(socket) {
  socket_->setParent(this);
  connect(socket_, &QLocalSocket::readyRead, this, &PreviewChannel::Read);
  connect(socket_, &QLocalSocket::disconnected, this, &PreviewChannel::OnClosed);
  connect(socket_, &QLocalSocket::errorOccurred, this, [this](QLocalSocket::LocalSocketError error) {
    // A full pipe or a slow reader is no reason to give up the stream.
    if (error != QLocalSocket::SocketTimeoutError && error != QLocalSocket::OperationError) OnClosed();
  });
  // Bytes that came with the connection itself.
  if (socket_->bytesAvailable() > 0) QMetaObject::invokeMethod(this, &PreviewChannel::Read, Qt::QueuedConnection);
}

void PreviewChannel::Send(const PreviewMessage& message) {
  if (!isOpen()) return;
  const std::string wire = EncodePreviewMessage(message);
  socket_->write(wire.data(), static_cast<qint64>(wire.size()));
}

qint64 PreviewChannel::pending() const { return socket_->bytesToWrite(); }

bool PreviewChannel::isOpen() const { return !closedReported_ && socket_->state() == QLocalSocket::ConnectedState; }

void PreviewChannel::Close() {
  // Set before abort(), whose disconnected signal would otherwise report a close the owner asked
  // for.
  closedReported_ = true;
  socket_->abort();
}

void PreviewChannel::Read() {
  while (socket_->bytesAvailable() > 0 && !closedReported_) {
    const QByteArray bytes = socket_->read(1 << 20);
    if (bytes.isEmpty()) break;
    reader_.Feed(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    while (auto message = reader_.Next()) {
      if (received) received(*message);
      // The handler may have called Close; messages still in reader_ are then dropped.
      if (closedReported_) return;
    }
    if (reader_.failed()) {
      socket_->abort();
      OnClosed();
      return;
    }
  }
}

void PreviewChannel::OnClosed() {
  if (closedReported_) return;
  closedReported_ = true;
  if (closed) closed();
}

}  // namespace qm
