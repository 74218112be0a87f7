// The two ends of the live preview's socket over a real local socket (the
// editor's own server, the preview's QLocalSocket): both directions, a huge
// page while the loop runs, and the end of the stream reported once, whether
// the other side closed or broke the format.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTest>

#include <memory>
#include <vector>

#include "qt/preview_channel.h"
#include "qt/preview_server.h"

namespace qm {
namespace {

class PreviewChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor = std::make_unique<PreviewServer>();
    ASSERT_TRUE(editor->Listen());
    editor->received = [this](const PreviewMessage& m) { toEditor.push_back(m); };
    editor->closed = [this] { ++editorClosed; };
    auto* socket = new QLocalSocket;
    socket->connectToServer(editor->name());
    ASSERT_TRUE(socket->waitForConnected(1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->isConnected(); }));
    preview = std::make_unique<PreviewChannel>(socket);
    preview->received = [this](const PreviewMessage& m) { toPreview.push_back(m); };
    preview->closed = [this] { ++previewClosed; };
  }

  std::unique_ptr<PreviewServer> editor;
  std::unique_ptr<PreviewChannel> preview;
  std::vector<PreviewMessage> toEditor, toPreview;
  int editorClosed = 0, previewClosed = 0;
};

TEST_F(PreviewChannelTest, MessagesBothWaysInOrder) {
  const PreviewMessage page{PreviewMessage::Kind::ShowPage, std::string("<P>caf\xE9\0</P>", 12), "/tmp/s", "a.htm"};
  const PreviewMessage link{PreviewMessage::Kind::OpenLink, "file:///tmp/s/b.htm", "", ""};
  editor->Send(page);
  editor->Send(page);
  preview->Send(link);
  ASSERT_TRUE(QTest::qWaitFor([&] { return toPreview.size() == 2 && toEditor.size() == 1; }));
  EXPECT_EQ(toPreview[1], page);
  EXPECT_EQ(toEditor[0], link);
}

TEST_F(PreviewChannelTest, HugePageArrivesWhole) {
  PreviewMessage page{PreviewMessage::Kind::ShowPage, std::string(10u << 20, 'y'), "/", "big.htm"};
  editor->Send(page);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !toPreview.empty(); }, 20000));
  EXPECT_EQ(toPreview[0], page);
  EXPECT_EQ(editor->pending(), 0u);
}

TEST_F(PreviewChannelTest, OtherSideClosingIsReportedOnce) {
  preview.reset();
  ASSERT_TRUE(QTest::qWaitFor([&] { return editorClosed > 0; }));
  EXPECT_FALSE(editor->isConnected());
  // Sending into a closed stream is no error and does nothing.
  editor->Send({PreviewMessage::Kind::ShowPage, "x", "", ""});
  QCoreApplication::processEvents();
  EXPECT_EQ(editorClosed, 1);
}

TEST_F(PreviewChannelTest, TheSocketIsThisUsersAloneAndTakesOneConnection) {
  const QFileInfo folder(QFileInfo(editor->name()).path());
  EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther), 0);
  // Once the preview is in, nothing else can connect, and the socket's
  // folder is gone.
  QLocalSocket other;
  other.connectToServer(editor->name());
  EXPECT_FALSE(other.waitForConnected(200));
  EXPECT_FALSE(folder.exists());
}

TEST_F(PreviewChannelTest, BrokenFormatClosesTheStream) {
  // A raw length far past the limit, as a corrupt or hostile peer would send.
  auto* raw = preview->findChild<QLocalSocket*>();
  ASSERT_TRUE(raw);
  raw->write("\xFF\xFF\xFF\xFF\x01", 5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return editorClosed == 1; }));
  EXPECT_TRUE(toEditor.empty());
  EXPECT_TRUE(QTest::qWaitFor([&] { return previewClosed == 1; }));
}

}  // namespace
}  // namespace qm
