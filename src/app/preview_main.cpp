// The live preview program, `quillmark-preview`: one window drawing the page
// the editor sends over its local socket. It is started by the editor with
// the socket's name and ends when the socket closes.
//   quillmark-preview --server NAME [--beside X,Y,WIDTH,HEIGHT]
#include <QApplication>
#include <QLocalSocket>
#include <QRect>
#include <QStringList>

#include <cstdio>

#include "app/preview_window.h"
#include "qt/preview_channel.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("quillmark-preview");
  const QStringList args = QApplication::arguments();
  const qsizetype server = args.indexOf("--server");
  if (server < 0 || server + 1 >= args.size()) {
    std::fprintf(stderr, "usage: quillmark-preview --server NAME [--beside X,Y,WIDTH,HEIGHT]\n");
    return 2;
  }
  auto* socket = new QLocalSocket;
  socket->connectToServer(args[server + 1]);
  if (!socket->waitForConnected(5000)) {
    std::fprintf(stderr, "quillmark-preview: cannot reach the editor: %s\n", qPrintable(socket->errorString()));
    return 1;
  }
  qm::PreviewChannel channel(socket);
  qm::PreviewWindow window([&channel](const QUrl& url) {
    channel.Send({qm::PreviewMessage::Kind::OpenLink, url.toEncoded().toStdString(), {}, {}});
  });
  if (const qsizetype beside = args.indexOf("--beside"); beside >= 0 && beside + 1 < args.size()) {
    const QStringList n = args[beside + 1].split(',');
    if (n.size() == 4) window.PlaceBeside(QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt()));
  }
  bool shown = false;
  channel.received = [&](const qm::PreviewMessage& m) {
    if (m.kind != qm::PreviewMessage::Kind::ShowPage) return;
    window.ShowPage(m.text, m.baseFolder, m.caption);
    if (!shown) {
      shown = true;
      window.show();
    }
  };
  channel.closed = [] { QApplication::quit(); };
  return QApplication::exec();
}
