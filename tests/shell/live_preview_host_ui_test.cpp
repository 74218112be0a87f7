// The editor's side of the live preview against a stand-in preview program
// (a small script speaking the same socket format): started only by the
// command, sent the active page after typing settles and on a window switch,
// and outlived by the editor when it dies or never comes up.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "external/live_preview.h"
#include "shell/live_preview_host.h"
#include "support/shell_fixture_ui.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

// How long a test waits for the preview program, a script started afresh.
constexpr int kWaitMs = 10000;

// Connects to the socket named after --server, writes its process id, and
// logs each page as "caption|text" on a line of its own until the socket
// closes.
constexpr const char* kFakePreview = R"(#!/usr/bin/env python3
import os, socket, struct, sys
log = sys.argv[0] + ".log"
open(sys.argv[0] + ".pid", "w").write(str(os.getpid()))
s = socket.socket(socket.AF_UNIX)
s.connect(sys.argv[sys.argv.index("--server") + 1])
buf = b""
while True:
    chunk = s.recv(65536)
    if not chunk:
        break
    buf += chunk
    while len(buf) >= 4 and len(buf) >= 4 + struct.unpack(">I", buf[:4])[0]:
        n = struct.unpack(">I", buf[:4])[0]
        body, buf = buf[4:4 + n], buf[4 + n:]
        fields, at = [], 1
        for _ in range(3):
            m = struct.unpack(">I", body[at:at + 4])[0]
            fields.append(body[at + 4:at + 4 + m].decode("latin-1"))
            at += 4 + m
        with open(log, "a") as f:
            f.write(fields[2] + "|" + fields[0].replace("\r\n", " ") + "\n")
)";

class LivePreviewHostTest : public ShellFixture {
 protected:
  std::string Program(const std::string& body) {
    program = dir.WriteProgram("preview", body).string();
    return program;
  }
  LivePreviewHost& Host() {
    if (!host)
      host = new LivePreviewHost(*window, window->documents(), window.get(), QString::fromStdString(program),
                                 [this](bool on) { marks.push_back(on); });
    return *host;
  }
  std::vector<std::string> Pages() {
    std::ifstream in(program + ".log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::string Status() { return window->findChild<QLabel*>("Panel3D2")->text().toStdString(); }

  TempDir dir;
  std::string program;
  LivePreviewHost* host = nullptr;  // the main window owns it
  std::vector<bool> marks;
};

TEST_F(LivePreviewHostTest, SendsTheActivePageAfterTypingSettlesAndOnASwitch) {
  StartPlain();
  Program(kFakePreview);
  Active().editor().SetText("<P>first");
  Host().Toggle();
  EXPECT_TRUE(Host().isOn());
  EXPECT_EQ(marks, std::vector<bool>{true});
  ASSERT_TRUE(QTest::qWaitFor([&] { return Pages().size() == 1; }, kWaitMs));
  EXPECT_EQ(Pages()[0], ActiveCaption() + "|<P>first");

  // Three quick changes are one page, sent once the typing stopped.
  for (const char* text : {"<P>a", "<P>ab", "<P>abc"}) Active().editor().SetText(text);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Pages().size() >= 2; }, kWaitMs));
  QTest::qWait(2 * LivePreviewHost::kQuietMs);
  EXPECT_EQ(Pages().size(), 2u);
  EXPECT_EQ(Pages()[1], ActiveCaption() + "|<P>abc");

  // Another window becoming active is shown at once, with its caption.
  window->NewDocument();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const auto pages = Pages();
        return !pages.empty() && pages.back().rfind(ActiveCaption() + "|", 0) == 0;
      },
      kWaitMs));

  // Off: the socket closes and the preview ends with it.
  Host().Toggle();
  EXPECT_FALSE(Host().isOn());
  EXPECT_EQ(marks.back(), false);
  std::ifstream pidFile(program + ".pid");
  int pid = 0;
  pidFile >> pid;
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ::kill(pid, 0) != 0; }, kWaitMs));
  CloseQuietly();
}

TEST_F(LivePreviewHostTest, AKilledPreviewTurnsTheMarkOffWithOneMessage) {
  StartPlain();
  Program(kFakePreview);
  Host().Toggle();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Pages().size() == 1; }, kWaitMs));
  std::ifstream pidFile(program + ".pid");
  int pid = 0;
  pidFile >> pid;
  ASSERT_GT(pid, 0);
  ::kill(pid, SIGKILL);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Host().isOn(); }, kWaitMs));
  EXPECT_EQ(marks, (std::vector<bool>{true, false}));
  EXPECT_EQ(Status(), kLivePreviewEnded);
  EXPECT_TRUE(prompts.messages.empty());
  // The editor goes on: typing sends nothing and the command starts anew.
  Active().editor().SetText("<P>after");
  Host().Toggle();
  EXPECT_TRUE(Host().isOn());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Pages().size() == 2; }, kWaitMs));
  Host().Toggle();
  CloseQuietly();
}

TEST_F(LivePreviewHostTest, MissingOrBrokenPreviewOffersTheBrowserOnce) {
  StartPlain();
  struct Case {
    const char* name;
    const char* script;  // nullptr: no program at all
  } cases[] = {{"missing", nullptr}, {"engine libraries missing", "#!/bin/sh\nexit 127\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompts.messages.clear();
    marks.clear();
    delete host;
    host = nullptr;
    program = (dir.path() / "none").string();
    if (c.script) Program(c.script);
    prompts.answers = {MessageAnswer::No};
    Host().Toggle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.messages.empty(); }, kWaitMs));
    EXPECT_FALSE(Host().isOn());
    EXPECT_EQ(marks.back(), false);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, kLivePreviewMissing);
    EXPECT_TRUE(launcher.calls.empty()) << "No: no browser";
  }
  CloseQuietly();
}

}  // namespace
}  // namespace qm
