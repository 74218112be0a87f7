// The file and document commands from their command-table rows to the
// text, without windows: the fake Workspace stands in for the main window.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "files/document_commands.h"
#include "files/document_file.h"
#include "files/file_commands.h"
#include "support/fake_workspace.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"
#include "tags/command_table.h"
#include "tags/tag_catalogue.h"

namespace qm {
namespace {

// Commands are run by menu item name through the fake workspace, so a test covers the table row,
// its handler and the result. Dialog and message answers are queued in ws.prompts before the
// command that uses them. Unlike a real window, the workspace starts with no document, so the
// first one gets slot 1.
class FileCommandsTest : public ::testing::Test {
 protected:
  FileCommandsTest() { ws.appState.preferences.ColorTags = "off"; }

  // Needs an open document, since the active editor is dereferenced without a check.
  EditSurface& Editor() { return *ws.ActiveEditor(); }

  FakeWorkspace ws;
  TempDir dir;
};

TEST_F(FileCommandsTest, OpenFromTheMenuPlacesTheFileCleanAndListsIt) {
  const auto page = dir.WriteFile("page.htm", "<P>a\r\nb</P>");
  ws.prompts.files.push_back(page.string());
  ASSERT_TRUE(ws.Run("mnuOpen"));
  ASSERT_EQ(ws.ActiveSlot(), 1);
  EXPECT_EQ(Editor().Text(), "<P>a\r\nb</P>");
  EXPECT_EQ(ws.Caption(1), page.string());
  EXPECT_FALSE(ws.appState.DocumentStates[1].Dirty);
  EXPECT_EQ(Editor().SelStart(), 0);
  EXPECT_EQ(ws.prompts.fileRequests.back().title, "Open");
  EXPECT_EQ(ws.prompts.fileRequests.back().filterIndex, 3);
  // The list is shown as four places at a time, with unused ones passed as empty strings.
  EXPECT_EQ(ws.recentShown, (std::vector<std::string>{page.string(), "", "", ""}));
  EXPECT_EQ(ws.appState.preferences.WorkingDirectory, dir.path().string() + "/");
  EXPECT_TRUE(ws.toolbar.IsEnabled("SSCommand16")) << "the first window turns the toolbar on";
}

TEST_F(FileCommandsTest, ACancelledOpenGivesTheActiveDocumentItsMenuLevelBack) {
  ws.appState.preferences.MenuSystem = "beginner";
  NewDocument(ws);
  // Puts the document in the state an open leaves it in, with every item showing, so the hidden
  // banner item below can only come from the cancelled open.
  ws.documents[1]->hidden.clear();
  ws.prompts.files.push_back(std::nullopt);
  ws.Run("mnuOpen");
  EXPECT_EQ(ws.documents.size(), 1u);
  EXPECT_TRUE(ws.documents[1]->hidden.count("mnuBanner"));
}

TEST_F(FileCommandsTest, SaveAsksForANameOnlyForAnUntitledDocument) {
  NewDocument(ws);
  Editor().SetText("x");
  ASSERT_TRUE(ws.appState.DocumentStates[1].Dirty);
  const std::string path = (dir.path() / "a.htm").string();
  ws.prompts.files.push_back(path);
  ws.Run("mnuSave");
  EXPECT_EQ(TempDir::ReadFile(path), "x\r\n");
  EXPECT_EQ(ws.Caption(1), path);
  EXPECT_FALSE(ws.appState.DocumentStates[1].Dirty);
  EXPECT_EQ(ws.settings.Read("Startup", "RecentFile1", ""), "") << "Save does not list the file";
  Editor().SetText("y");
  ws.Run("mnuSave");
  EXPECT_EQ(TempDir::ReadFile(path), "y\r\n");
  // Two saves but one request: the first save gave the document a name, so the second wrote
  // straight to it.
  EXPECT_EQ(ws.prompts.fileRequests.size(), 1u);
}

TEST_F(FileCommandsTest, SaveAsListsOnlyAFileThatWasWritten) {
  const auto locked = dir.WriteFile("locked.htm", "old");
  // Nobody may write, and others may read, so the unprivileged user is stopped by the missing
  // write permission alone.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
  LetOthersReach(dir.path());
  // Root writes any file: the save runs as a user the lock applies to.
  const UnprivilegedRun run = RunUnprivileged([&] {
    FakeWorkspace user;
    NewDocument(user);
    user.prompts.files.push_back(locked.string());
    user.Run("mnuSaveAs");
    const auto texts = user.prompts.MessageTexts();
    // The run hands back a single number, so each failed check sets its own bit: 5, for instance,
    // means no read-only message (1) and a changed caption (4).
    int wrong = 0;
    if (texts.empty() || texts.back() != "Read only file.  Use Save As to save the file.") wrong |= 1;
    if (!user.settings.Read("Startup", "RecentFile1", "").empty()) wrong |= 2;
    if (user.Caption(1) != "Untitled:1") wrong |= 4;
    return wrong;
  });
  ASSERT_TRUE(run.ran) << run.error;
  EXPECT_EQ(run.result, 0) << "1: no read-only message, 2: listed anyway, 4: took the name";
  EXPECT_EQ(TempDir::ReadFile(locked), "old");
}

TEST_F(FileCommandsTest, ClosingAChangedDocumentAsksAndTheLastCloseDisablesTheToolbar) {
  NewDocument(ws);
  Editor().SetText("changed");
  // Set to shown beforehand so that the reset to 0 on the last close can be seen.
  ws.appState.ToolboxShown = 1;
  ws.prompts.answers.push_back(MessageAnswer::Cancel);
  ws.Run("mnuClose");
  EXPECT_EQ(ws.documents.size(), 1u) << "cancel keeps it";
  // The cancelled close left the text changed, so the second close asks again; that makes the two
  // messages counted below.
  ws.prompts.answers.push_back(MessageAnswer::No);
  ws.Run("mnuClose");
  EXPECT_TRUE(ws.documents.empty());
  EXPECT_TRUE(ws.appState.DocumentStates[1].Deleted);
  EXPECT_EQ(ws.appState.ToolboxShown, 0);
  EXPECT_FALSE(ws.toolbar.IsEnabled("SSCommand16"));
  // This button stays on with no document open, so the last close must not simply turn off the
  // whole toolbar.
  EXPECT_TRUE(ws.toolbar.IsEnabled("SSCommand14"));
  ASSERT_EQ(ws.prompts.messages.size(), 2u);
  EXPECT_EQ(ws.prompts.messages[0].text, "The text in [Untitled:1] has changed.\r\nDo you want to save the changes?");
}

TEST_F(FileCommandsTest, ARecentEntryOpensItsPathAndAMissingOneSaysSo) {
  const auto a = dir.WriteFile("a.htm", "A");
  const auto b = dir.WriteFile("b.htm", "B");
  for (const auto& p : {a, b}) {
    ws.prompts.files.push_back(p.string());
    ws.Run("mnuMainOpen");
  }
  EXPECT_EQ(ws.recentShown, (std::vector<std::string>{b.string(), a.string(), "", ""}));
  // Entry 2 is a.htm, the older file. Opening it from the list does not move it to the front, so
  // entry 1 is still b.htm afterwards.
  ws.Run("mnuRecentFile(2)");
  EXPECT_EQ(Editor().Text(), "A");
  EXPECT_EQ(ws.recentShown, (std::vector<std::string>{b.string(), a.string(), "", ""})) << "the order stays";
  std::filesystem::remove(b);
  ws.Run("mnuRecentFile(1)");
  EXPECT_EQ(ws.prompts.MessageTexts().back(), "Can't open file: " + b.string());
}

TEST_F(FileCommandsTest, UnixFilesComeInAndGoOutWithBareLineFeeds) {
  const auto in = dir.WriteFile("in.txt", "one\ntwo\n");
  ws.prompts.files.push_back(in.string());
  ws.Run("mnuOpenUNIX");
  EXPECT_EQ(Editor().Text(), "one\r\ntwo\r\n");
  EXPECT_FALSE(ws.appState.DocumentStates[ws.ActiveSlot()].Dirty);
  const std::string out = (dir.path() / "out.txt").string();
  ws.prompts.files.push_back(out);
  ws.Run("mnuUNIXsave");
  // Written like a save: the text's own line ends as bare line feeds, then
  // the one CR LF every written document ends with.
  EXPECT_EQ(TempDir::ReadFile(out), "one\ntwo\n\r\n");
}

TEST_F(FileCommandsTest, InsertFilePutsTheBytesAtTheCaretAndRemembersTheFile) {
  NewDocument(ws);
  Editor().SetText("ab");
  Editor().SetSelStart(1);
  const auto part = dir.WriteFile("part.htm", "<HR>");
  ws.prompts.files.push_back(part.string());
  ws.Run("mnuInsertFile");
  EXPECT_EQ(Editor().Text(), "a<HR>b");
  // The second dialog is cancelled, but its request is still recorded and shows the earlier file
  // preset.
  ws.prompts.files.push_back(std::nullopt);
  ws.Run("mnuInsertFile");
  EXPECT_EQ(ws.prompts.fileRequests.back().fileName, part.string());
}

// A file of several gigabytes (sparse, so it takes no room on the disk) is
// refused with a message before any of it is read, by Insert File and by the
// UNIX import alike; one just under the limit still comes in whole.
TEST_F(FileCommandsTest, InsertAndImportRefuseAFileFarPastAnyDocument) {
  const auto huge = dir.WriteFile("huge.htm", "");
  // The shift is done in uintmax_t because an int is too narrow for 1 << 40. Resizing sets the
  // length without writing any data.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 40);
  NewDocument(ws);
  Editor().SetText("ab");
  ws.prompts.files.push_back(huge.string());
  ws.Run("mnuInsertFile");
  // The refused insert must leave the text as it was, with no part of the file in it.
  EXPECT_EQ(Editor().Text(), "ab");
  ASSERT_EQ(ws.prompts.messages.size(), 1u);
  EXPECT_EQ(ws.prompts.messages[0].text,
            "Error encountered while trying to open file.  File could be too large or not a text file.");
  EXPECT_EQ(ws.prompts.messages[0].title, "Open Error");

  ws.prompts.messages.clear();
  ws.prompts.files.push_back(huge.string());
  ws.Run("mnuOpenUNIX");
  EXPECT_EQ(ws.documents.size(), 1u) << "no window for it";
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{TooLargeToImportMessage(huge.string())});

  // The import adds a CR for each LF, but this file holds nothing but zero bytes, so the text has
  // exactly the file's length.
  std::filesystem::resize_file(huge, kLargestFileRead - 1);
  ws.prompts.files.push_back(huge.string());
  ws.Run("mnuOpenUNIX");
  ASSERT_EQ(ws.documents.size(), 2u);
  EXPECT_EQ(Editor().Text().size(), kLargestFileRead - 1);
}

TEST_F(FileCommandsTest, TheSizeWarningComesWithEveryChangePastTheLimit) {
  NewDocument(ws);
  // Exactly at the limit there is no warning. The two single characters added below make it one
  // and then two past it, and each change warns again.
  Editor().SetText(std::string(kSizeWarningLength, 'a'));
  EXPECT_TRUE(ws.prompts.messages.empty());
  EXPECT_EQ(ws.sizeShown, kSizeWarningLength);
  Editor().SetSelText("b");
  Editor().SetSelText("c");
  EXPECT_EQ(ws.prompts.MessageTexts(), (std::vector<std::string>{kSizeWarning, kSizeWarning}));
}

TEST_F(FileCommandsTest, TagAndEditRowsActOnTheActiveDocument) {
  NewDocument(ws);
  Editor().SetText("word");
  Editor().SetSelStart(0);
  Editor().SetSelLength(4);
  ws.Run("Bold");
  EXPECT_EQ(Editor().Text(), "<B>word</B>");
  // The selection still covers "word" inside the new tags, so the cut takes just that and leaves
  // the empty tag pair for Select All and Paste to replace.
  ws.Run("mnuCut");
  EXPECT_EQ(ws.clipboard, "word");
  ws.Run("mnuSelectAll");
  ws.Run("mnuPaste");
  EXPECT_EQ(Editor().Text(), "word");
  ws.Run("mnuExit");
  EXPECT_EQ(ws.quits, 1);
}

TEST_F(FileCommandsTest, EveryRowEitherRunsOrAwaitsItsDialog) {
  // The commands whose dialogs and programs come later. Any other row
  // without a handler is a misspelt command id: its item would be dead.
  const std::set<std::string_view> later = {};
  // The window, help and options rows are the main window's own.
  const std::set<std::string_view> shell = {"window.cascade",      "window.tileHorizontally", "window.tileVertically",
                                            "window.arrangeIcons", "window.closeAll",         "options.preferences",
                                            "options.toolbox",     "options.recovery",        "help.contents",
                                            "help.howTo",          "help.tagReference",       "help.tutorial",
                                            "help.about",          "livePreview"};
  for (const CommandRow& row : CommandTable()) {
    if (row.bar == CommandBar::Toolbar || row.command.empty()) continue;
    // A row may have no catalogue item, so the pointer is tested before its kind is read.
    const CatalogueItem* item = FindCatalogueItem(row.name);
    if (item && item->kind == ItemKind::Builder) continue;  // a builder, reached by its dialog's name
    // With the first set empty, a row passes only if it has a handler here or is named in the
    // shell set. A new main window command therefore has to be added to that set.
    EXPECT_TRUE(ws.handlers.Has(row.command) || later.count(row.command) || shell.count(row.command))
        << row.name << " runs " << row.command;
  }
}

}  // namespace
}  // namespace qm
