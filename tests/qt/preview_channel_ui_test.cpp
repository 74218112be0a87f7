// The two ends of the live preview's socket over a real local socket: both
// directions, a huge page while the loop runs, and the end of the stream
// reported once, whether the other side closed or broke the format.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUuid>

#include <functional>
#include <memory>
#include <vector>

#include "qt/preview_channel.h"

namespace qm {
namespace {

bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QDeadlineTimer deadline(ms);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

class PreviewChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(server.listen("qm-channel-test-" + QUuid::createUuid().toString(QUuid::Id128)));
    auto* socket = new QLocalSocket;
    socket->connectToServer(server.fullServerName());
    ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections(); }));
    ASSERT_TRUE(socket->waitForConnected(1000));
    editor = std::make_unique<PreviewChannel>(server.nextPendingConnection());
    preview = std::make_unique<PreviewChannel>(socket);
    for (auto* side : {editor.get(), preview.get()}) {
      auto& log = side == editor.get() ? toEditor : toPreview;
      side->received = [&log](const PreviewMessage& m) { log.push_back(m); };
      side->closed = [side, this] { ++(side == editor.get() ? editorClosed : previewClosed); };
    }
  }

  QLocalServer server;
  std::unique_ptr<PreviewChannel> editor, preview;
  std::vector<PreviewMessage> toEditor, toPreview;
  int editorClosed = 0, previewClosed = 0;
};

TEST_F(PreviewChannelTest, MessagesBothWaysInOrder) {
  const PreviewMessage page{PreviewMessage::Kind::ShowPage, std::string("<P>caf\xE9\0</P>", 12), "/tmp/s", "a.htm"};
  const PreviewMessage link{PreviewMessage::Kind::OpenLink, "file:///tmp/s/b.htm", "", ""};
  editor->Send(page);
  editor->Send(page);
  preview->Send(link);
  ASSERT_TRUE(WaitFor([&] { return toPreview.size() == 2 && toEditor.size() == 1; }));
  EXPECT_EQ(toPreview[1], page);
  EXPECT_EQ(toEditor[0], link);
}

TEST_F(PreviewChannelTest, HugePageArrivesWhole) {
  PreviewMessage page{PreviewMessage::Kind::ShowPage, std::string(10u << 20, 'y'), "/", "big.htm"};
  editor->Send(page);
  ASSERT_TRUE(WaitFor([&] { return !toPreview.empty(); }, 20000));
  EXPECT_EQ(toPreview[0], page);
  EXPECT_EQ(editor->pending(), 0);
}

TEST_F(PreviewChannelTest, OtherSideClosingIsReportedOnce) {
  preview.reset();
  ASSERT_TRUE(WaitFor([&] { return editorClosed > 0; }));
  EXPECT_FALSE(editor->isOpen());
  // Sending into a closed stream is no error and does nothing.
  editor->Send({PreviewMessage::Kind::ShowPage, "x", "", ""});
  QCoreApplication::processEvents();
  EXPECT_EQ(editorClosed, 1);
}

TEST_F(PreviewChannelTest, BrokenFormatClosesTheStream) {
  // A raw length far past the limit, as a corrupt or hostile peer would send.
  auto* raw = preview->findChild<QLocalSocket*>();
  ASSERT_TRUE(raw);
  raw->write("\xFF\xFF\xFF\xFF\x01", 5);
  ASSERT_TRUE(WaitFor([&] { return editorClosed == 1; }));
  EXPECT_TRUE(toEditor.empty());
  EXPECT_TRUE(WaitFor([&] { return previewClosed == 1; }));
}

}  // namespace
}  // namespace qm
