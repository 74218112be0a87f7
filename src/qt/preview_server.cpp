/*
 * Offers a Unix socket in a fresh temporary folder, accepts one peer and exchanges preview
 * messages with it. Accept replaces the listening side with two notifiers for the peer: one drives
 * Read, the other drives Write while out_ holds unsent bytes. peer_ is -1 while nobody is
 * connected, and it is tested again after callbacks because they may call Close. A broken
 * connection ends in Lost, which reports `closed`; Close itself is silent.
 */
#include "qt/preview_server.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace qm {
namespace {

// A notifier may be the one whose signal is running: it goes once that ends.
void Drop(QSocketNotifier*& notifier) {
  if (!notifier) return;
  notifier->setEnabled(false);
  notifier->deleteLater();
  notifier = nullptr;
}

}  // namespace

PreviewServer::PreviewServer(QObject* parent) : QObject(parent) {}

PreviewServer::~PreviewServer() { Close(); }

bool PreviewServer::Listen() {
  QByteArray folder = QFile::encodeName(QDir::tempPath() + "/quillmark-preview-XXXXXX");
  // mkdtemp makes the folder mode 0700: nobody else can reach the socket.
  if (!::mkdtemp(folder.data())) return false;
  // mkdtemp has replaced the X's in place. The name is kept at once so that Close can remove the
  // folder if a later step fails.
  folder_ = QFile::decodeName(folder);
  const QByteArray path = folder + "/socket";
  sockaddr_un address{};
  // One byte must remain for the terminating zero, which the zeroed address supplies: where
  // sun_path has 108 bytes, a path may have at most 107.
  if (static_cast<size_t>(path.size()) >= sizeof(address.sun_path)) {
    Close();
    return false;
  }
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 1) != 0) {
    Close();
    return false;
  }
  path_ = QFile::decodeName(path);
  acceptNotifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  connect(acceptNotifier_, &QSocketNotifier::activated, this, &PreviewServer::Accept);
  return true;
}

void PreviewServer::Accept() {
  const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (peer < 0) return;
  // One preview, one connection: nobody else may connect from now on.
  StopListening();
  peer_ = peer;
  readNotifier_ = new QSocketNotifier(peer_, QSocketNotifier::Read, this);
  connect(readNotifier_, &QSocketNotifier::activated, this, &PreviewServer::Read);
  writeNotifier_ = new QSocketNotifier(peer_, QSocketNotifier::Write, this);
  // A socket is writable nearly all the time, so this notifier would fire endlessly with nothing
  // to send. Write enables it only while bytes are left over.
  writeNotifier_->setEnabled(false);
  connect(writeNotifier_, &QSocketNotifier::activated, this, &PreviewServer::Write);
  if (connected) connected();
}

void PreviewServer::Read() {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::recv(peer_, buffer, sizeof buffer, 0);
    if (n > 0) {
      reader_.Feed(std::string_view(buffer, static_cast<size_t>(n)));
      while (auto message = reader_.Next()) {
        if (received) received(*message);
        if (peer_ < 0) return;
      }
      if (reader_.failed()) return Lost();
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    return Lost();  // the other end closed, or the connection broke
  }
}

void PreviewServer::Send(const PreviewMessage& message) {
  if (peer_ < 0) return;
  out_ += EncodePreviewMessage(message);
  // The connection may prove broken here, so `closed` can run before Send returns.
  Write();
}

void PreviewServer::Write() {
  while (peer_ >= 0 && !out_.empty()) {
    // MSG_NOSIGNAL: a preview that died makes this fail, not end the editor.
    const ssize_t n = ::send(peer_, out_.data(), out_.size(), MSG_NOSIGNAL);
    if (n > 0) {
      // The socket may take only part: of 10 bytes with 6 sent, the last 4 stay for the next pass.
      out_.erase(0, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    return Lost();
  }
  if (writeNotifier_) writeNotifier_->setEnabled(!out_.empty());
}

void PreviewServer::Lost() {
  // Read before Close, which sets peer_ to -1.
  const bool wasOpen = peer_ >= 0;
  Close();
  if (wasOpen && closed) closed();
}

void PreviewServer::StopListening() {
  Drop(acceptNotifier_);
  if (listener_ >= 0) ::close(listener_);
  listener_ = -1;
  // The socket file goes first, since rmdir removes only an empty folder.
  if (!path_.isEmpty()) QFile::remove(path_);
  if (!folder_.isEmpty()) QDir().rmdir(folder_);
  folder_.clear();
}

void PreviewServer::Close() {
  StopListening();
  Drop(readNotifier_);
  Drop(writeNotifier_);
  if (peer_ >= 0) ::close(peer_);
  peer_ = -1;
  // Messages not yet sent are discarded.
  out_.clear();
}

}  // namespace qm
