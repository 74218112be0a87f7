/*
 * Checks what the builder dialogs' browse and colour buttons return and leave in AppState, and how
 * the OK action writes a tag into the document. A test queues the user's answer in the fake
 * prompts, calls the function, then reads the recorded request and the changed state. The answer
 * has to be queued before the call, and nullopt stands for a cancelled dialog. The image folder
 * carries over from one browse to the next, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/builder_model.h"
#include "builders/builder_pickers.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

TEST(ColorHex, RedFirstSixDigits) {
  struct Case {
    long color;
    const char* hex;
  };
  // Red sits in the lowest byte of the number, yet comes first in the text. 4095 is 0x000FFF: red
  // FF, green 0F, blue 00, hence "FF0F00".
  const Case cases[] = {
      {255, "FF0000"},  {16711680, "0000FF"}, {0, "000000"},
      {4095, "FF0F00"}, {0x00FF00, "00FF00"}, {0x123456, "563412"},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorHex(c.color), c.hex) << c.color;
}

TEST(FolderPrefix, OneSlashBeforeTheName) {
  struct Case {
    const char* folder;
    const char* prefix;
  };
  // Only the last character is examined: a slash stays, a backslash turns into a slash, and after
  // anything else a slash is added. The inner backslash of "a\b\" is kept. An empty folder gives
  // an empty prefix, so the file name does not become an absolute path.
  const Case cases[] = {
      {"", ""},    {"images", "images/"}, {"images/", "images/"}, {"images\\", "images/"}, {"a\\b\\", "a\\b/"},
      {" ", " /"},
  };
  for (const Case& c : cases) EXPECT_EQ(FolderPrefix(c.folder), c.prefix) << c.folder;
}

class BrowseTest : public ::testing::Test {
 protected:
  FakeWorkspace ws;
  // Refers into ws, so it must be declared after it. The tests see through it what the called
  // functions change.
  AppState& state = ws.appState;
};

TEST_F(BrowseTest, AnImageBrowseFillsTheLowerCasedNameAndTheNextFirstFolder) {
  state.preferences.ImageDirectory = "/start";
  ws.prompts.files.push_back("/web/Images/Logo.GIF");
  // Only the returned field text is lower-cased; the state below keeps the name and path as
  // chosen.
  EXPECT_EQ(Browse(ws.prompts, state, BrowseButton::InlineImage), "logo.gif");
  const FileDialogRequest& asked = ws.prompts.fileRequests.back();
  EXPECT_EQ(asked.title, "Browse...");
  EXPECT_EQ(asked.filter, kGraphicsFilter);
  EXPECT_EQ(asked.filterIndex, 2);
  EXPECT_EQ(asked.startFolder, "/start");
  EXPECT_EQ(asked.fileName, "");
  EXPECT_EQ(state.BrowsedFileName, "Logo.GIF");
  EXPECT_EQ(state.BrowsedFilePath, "/web/Images/Logo.GIF");
  EXPECT_EQ(state.BrowsedFolder, "/web/Images");
  EXPECT_EQ(state.preferences.ImageDirectory, "/web/Images");

  // A cancelled browse empties the field; the folder stays the first browse's.
  ws.prompts.files.push_back(std::nullopt);
  EXPECT_EQ(Browse(ws.prompts, state, BrowseButton::LowResImage), "");
  EXPECT_EQ(ws.prompts.fileRequests.back().startFolder, "/web/Images");
  EXPECT_EQ(state.preferences.ImageDirectory, "/web/Images");
}

TEST_F(BrowseTest, EachButtonFollowsItsRule) {
  struct Case {
    const char* name;
    BrowseButton button;
    std::string_view filter;
    int entry;
    const char* firstFolder;
    std::optional<std::string> chosen;
    const char* imageDirectoryAfter;
  };
  // The last column shows what each button leaves as the next image folder. The link button stores
  // its starting folder, "/work", and not the chosen file's "/work/a". A table image stores the
  // chosen folder but keeps "/img" on a cancel, while a cancelled page background with no browse
  // before it leaves the folder empty.
  const Case cases[] = {
      {"link starts in the working folder", BrowseButton::ImageLink, kLinkFilter, 7, "/work", "/work/a/Page.HTM",
       "/work"},
      {"video leaves the folder", BrowseButton::VideoClip, kVideoFilter, 2, "/img", "/v/Clip.AVI", "/img"},
      {"sound", BrowseButton::BackgroundSound, kSoundFilter, 2, "/img", "/s/a.wav", "/img"},
      {"object", BrowseButton::EmbeddedObject, kObjectFilter, 2, "/img", "/o/a.mid", "/img"},
      {"wizard", BrowseButton::WizardImage, kWizardFilter, 2, "/img", "/w/a.bmp", "/img"},
      {"table image, chosen", BrowseButton::TableImage, kGraphicsFilter, 2, "/img", "/t/a.gif", "/t"},
      {"table image, cancelled", BrowseButton::TableImage, kGraphicsFilter, 2, "/img", std::nullopt, "/img"},
      {"page background, cancelled first", BrowseButton::PageBackground, kGraphicsFilter, 2, "/img", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a new workspace, since a browse leaves folders behind that would change the
    // next row's start.
    FakeWorkspace fresh;
    AppState& s = fresh.appState;
    s.preferences.ImageDirectory = "/img";
    s.preferences.WorkingDirectory = "/work";
    fresh.prompts.files.push_back(c.chosen);
    Browse(fresh.prompts, s, c.button);
    const FileDialogRequest& asked = fresh.prompts.fileRequests.back();
    EXPECT_EQ(asked.filter, c.filter);
    EXPECT_EQ(asked.filterIndex, c.entry);
    EXPECT_EQ(asked.startFolder, c.firstFolder);
    EXPECT_EQ(s.preferences.ImageDirectory, c.imageDirectoryAfter);
  }
}

TEST_F(BrowseTest, TheColourDialogFillsOrMarksACancel) {
  ws.prompts.colors.push_back(Rgb{0xFF, 0x0F, 0x00});
  ChooseColorHex(ws.prompts, state);
  EXPECT_EQ(state.ChosenColorHex, "FF0F00");
  // The same colour as a number, red lowest: 0xFF + 0x0F * 256 = 255 + 3840 = 4095.
  EXPECT_EQ(state.ChosenColor, 4095);
  EXPECT_EQ(state.ColorPickCancelled, "");
  ws.prompts.colors.push_back(std::nullopt);
  ChooseColorHex(ws.prompts, state);
  // The mark is the text "true", and it is empty after a real choice. The old hex value is cleared
  // as well, so a cancel cannot pass for the earlier colour.
  EXPECT_EQ(state.ColorPickCancelled, "true");
  EXPECT_EQ(state.ChosenColorHex, "");
}

// A builder whose one required field is "Name", writing <X NAME="...">.
class NameModel : public BuilderModel {
 public:
  // No message means the fields may be written. The second value names the field to return to,
  // which RunBuilderOk hands back as focus.
  std::optional<BuilderMessage> Check() const override {
    if (Field("Name").empty()) return BuilderMessage{"Please enter a name.", "Name"};
    return std::nullopt;
  }
  std::string Generate() const override { return "<X NAME=\"" + Field("Name") + "\">"; }
};

TEST_F(BrowseTest, TheOkActionSnapshotsChecksAndWritesOverTheSelection) {
  EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
  ed.SetText("one two three");
  // Characters 4 to 6 are "two", the word the tag must replace.
  ed.SetSelStart(4);
  ed.SetSelLength(3);
  NameModel model;
  const auto failed = RunBuilderOk(ws, model);
  // A returned message means the check failed and the dialog has something to correct; nothing
  // returned means the tag was written.
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->focus, "Name");
  EXPECT_EQ(ws.prompts.messages.back().text, "Please enter a name.");
  EXPECT_EQ(ws.prompts.messages.back().title, "Quillmark 97");
  EXPECT_EQ(ed.Text(), "one two three") << "a failed check changes nothing";
  EXPECT_EQ(state.snapshot.CapturedText, "one two three") << "the snapshot comes first";
  model.SetField("Name", "  \"<&\t");
  EXPECT_FALSE(RunBuilderOk(ws, model));
  EXPECT_EQ(ed.Text(), "one <X NAME=\"  \"<&\t\"> three") << "written as typed";
  // The caret ends up just behind the new tag with nothing selected: 4 + 17 characters = 21.
  EXPECT_EQ(ed.SelStart(), 4 + static_cast<long>(std::string("<X NAME=\"  \"<&\t\">").size()));
  EXPECT_EQ(ed.SelLength(), 0);
}

}  // namespace
}  // namespace qm
