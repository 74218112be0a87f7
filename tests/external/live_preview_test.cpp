// What the live preview is sent, and what becomes of a link followed in it
// or of a preview that cannot be started: the browser 1 of the Functions
// menu, started with one argument and never through a shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/edit_surface.h"
#include "base/folders.h"
#include "external/live_preview.h"
#include "support/fake_workspace.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using Args = std::vector<std::string>;

class LivePreviewTest : public ::testing::Test {
 protected:
  std::string Browser() {
    const auto path = dir.WriteProgram("browser");
    ws.settings.Write("Apps", "Browser", path.string());
    return path.string();
  }

  TempDir dir;
  FakeWorkspace ws;
};

TEST_F(LivePreviewTest, PageIsTheTextWithItsFolderAndCaption) {
  const std::string bytes("<P>caf\xE9\0!", 9);
  ws.OpenDocument("/home/u/my site/index.htm", bytes);
  const PreviewMessage page = LivePreviewPage(ws, ws.ActiveSlot());
  EXPECT_EQ(page.kind, PreviewMessage::Kind::ShowPage);
  EXPECT_EQ(page.text, bytes);
  EXPECT_EQ(page.baseFolder, "/home/u/my site");
  EXPECT_EQ(page.caption, "/home/u/my site/index.htm");

  // An untitled page resolves against the working folder, or home when that
  // is the old default or gone.
  ws.appState.preferences.WorkingDirectory = dir.path().string();
  ws.OpenDocument("Untitled:2", "<P>");
  EXPECT_EQ(LivePreviewPage(ws, ws.ActiveSlot()).baseFolder, dir.path().string());
  ws.appState.preferences.WorkingDirectory = "c:\\";
  EXPECT_EQ(LivePreviewPage(ws, ws.ActiveSlot()).baseFolder, ExistingFolder("c:\\"));
  EXPECT_EQ(LivePreviewPage(ws, 0).text, "") << "no window, nothing to show";
}

TEST_F(LivePreviewTest, FollowedLinksOpenInBrowserOne) {
  const std::string browser = Browser();
  struct Case {
    const char* url;
    const char* argument;  // nullptr: nothing is started
  } cases[] = {
      {"http://example.invalid/a?b=1#c", "http://example.invalid/a?b=1#c"},
      {"HTTPS://example.invalid/", "HTTPS://example.invalid/"},
      {"file:///home/u/my%20site/b%3Bc.htm#part", "/home/u/my site/b;c.htm"},
      {"file://localhost/tmp/x.htm", "/tmp/x.htm"},
      {"file://otherhost/tmp/x.htm", nullptr},
      {"javascript:alert(1)", nullptr},
      {"data:text/html,<P>", nullptr},
      {"-option", nullptr},
  };
  for (const Case& c : cases) {
    ws.launcher.calls.clear();
    OpenPreviewLink(ws, c.url);
    if (!c.argument) {
      EXPECT_TRUE(ws.launcher.calls.empty()) << c.url;
      continue;
    }
    ASSERT_EQ(ws.launcher.calls.size(), 1u) << c.url;
    EXPECT_EQ(ws.launcher.calls[0].program, browser);
    EXPECT_EQ(ws.launcher.calls[0].arguments, Args{c.argument}) << c.url;
  }
  EXPECT_TRUE(ws.prompts.messages.empty());
}

TEST_F(LivePreviewTest, MissingPreviewOffersBrowserOne) {
  Browser();
  const std::string page = dir.WriteFile("a.htm", "<P>").string();
  ws.OpenDocument(page, "<P>");
  ws.appState.DocumentStates[ws.ActiveSlot()].Dirty = false;
  ws.prompts.answers = {MessageAnswer::No, MessageAnswer::Yes};
  OfferBrowserInstead(ws);
  EXPECT_TRUE(ws.launcher.calls.empty());
  OfferBrowserInstead(ws);
  ASSERT_EQ(ws.launcher.calls.size(), 1u);
  EXPECT_EQ(ws.launcher.calls[0].arguments, Args{page});
  ASSERT_EQ(ws.prompts.messages.size(), 2u);
  EXPECT_EQ(ws.prompts.messages[0].text, kLivePreviewMissing);
  EXPECT_EQ(ws.prompts.messages[0].buttons, MessageButtons::YesNo);
}

}  // namespace
}  // namespace qm
