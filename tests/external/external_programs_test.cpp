// The browser preview and the helper programs through the recording
// launcher: what is asked, what is stored, and exactly what each program is
// started with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "base/edit_surface.h"
#include "external/external_programs.h"
#include "external/preview_copies.h"
#include "external/preview_copy.h"
#include "files/document_commands.h"
#include "support/fake_workspace.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;
using Texts = std::vector<std::string>;

class ExternalProgramsTest : public ::testing::Test {
 protected:
  // A file that may be run, standing in for a program.
  std::string Program(const std::string& name) const { return dir.WriteProgram(name).string(); }
  // A document window showing `path`, saved or with changes.
  void OpenDocument(const std::string& path, const std::string& text, bool dirty) {
    ws.OpenDocument(path, text);
    // Sets the flag directly in the state, because it decides what a program is given: the file
    // itself when false, a preview copy of the text on screen when true.
    ws.appState.DocumentStates[ws.ActiveSlot()].Dirty = dirty;
  }
  // For tests in which a single start is expected. The result refers to an entry in the launcher's
  // own list, so read it before running another command.
  const RecordingLauncher::Call& OnlyStart() {
    EXPECT_EQ(ws.launcher.calls.size(), 1u);
    return ws.launcher.calls.back();
  }

  TempDir dir;
  FakeWorkspace ws;
};

// A menu row, the name its program is stored under in the "Apps" section, and the message and file
// dialog title shown while nothing is stored yet.
struct HelperCase {
  const char* name;
  const char* row;
  const char* key;
  const char* message;
  const char* title;
};

class HelperProgramsTest : public ExternalProgramsTest, public ::testing::WithParamInterface<HelperCase> {};

TEST_P(HelperProgramsTest, AskOnceThenStartAtOnce) {
  const HelperCase& c = GetParam();
  const std::string program = Program("tool");
  // Only one answer is queued: the first run uses it up and stores it, and the second must manage
  // without asking.
  ws.prompts.files.push_back(program);
  ASSERT_TRUE(ws.Run(c.row));
  EXPECT_EQ(ws.prompts.MessageTexts(), Texts{c.message});
  ASSERT_EQ(ws.prompts.fileRequests.size(), 1u);
  EXPECT_EQ(ws.prompts.fileRequests[0].title, c.title);
  EXPECT_EQ(ws.prompts.fileRequests[0].filter, kProgramFilter);
  EXPECT_EQ(ws.prompts.fileRequests[0].filterIndex, 2);
  EXPECT_EQ(ws.settings.Read("Apps", c.key, ""), program);
  EXPECT_EQ(OnlyStart().program, program);
  // Helper programs start bare, without the open document or anything else as an argument.
  EXPECT_EQ(OnlyStart().arguments, Args{});
  ws.Run(c.row);
  EXPECT_EQ(ws.launcher.calls.size(), 2u);
  EXPECT_EQ(ws.prompts.messages.size(), 1u) << "the stored path starts at once";
}

INSTANTIATE_TEST_SUITE_P(Rows, HelperProgramsTest,
                         testing::Values(HelperCase{"ImageMapper", "mnuimagemap", "ImageMapper",
                                                    "Image Mapper statement not found in Windows Registry.\r\n"
                                                    "Select the file/path of the Image Mapper you wish to use.",
                                                    "Select Image Mapper..."},
                                         HelperCase{"FTPClient", "mnuFTP", "FTPClient",
                                                    "FTP Client statement not found in Windows Registry.\r\n"
                                                    "Select the file/path of the FTP Client you wish to use.",
                                                    "Select FTP Client..."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExternalProgramsTest, NotChosenYetMeansCDriveRootInAnyCaseOrNothing) {
  // These three values count as no program chosen, so each of them leads to the file dialog.
  // Cancelling it must not start anything.
  for (const char* stored : {"C:\\", "c:\\", ""}) {
    ws.settings.Write("Apps", "FTPClient", stored);
    ws.prompts.files.push_back(std::nullopt);  // cancelled
    ws.Run("mnuFTP");
  }
  EXPECT_EQ(ws.prompts.fileRequests.size(), 3u);
  EXPECT_TRUE(ws.launcher.calls.empty());
}

TEST_F(ExternalProgramsTest, AProgramThatCannotRunIsReportedAndNothingStarts) {
  fs::create_directory(dir.path() / "folder");
  dir.WriteFile("plain.txt", "text");
  struct Case {
    std::string path;
    const char* reason;
  };
  // Each path exists in a different wrong way or not at all, and each gets its own reason. The
  // plain file fails because it may not be run, unlike those made by Program.
  const Case cases[] = {{(dir.path() / "folder").string(), "This is a folder, not a program."},
                        {(dir.path() / "plain.txt").string(), "This file is not a program that can be run."},
                        {(dir.path() / "gone").string(), "The program was not found."}};
  for (const Case& c : cases) {
    // Cleared each round, so the comparison below also proves that a stored path that cannot run
    // brings this one message and no question about a new program.
    ws.prompts.messages.clear();
    ws.settings.Write("Apps", "ImageMapper", c.path);
    ws.Run("mnuimagemap");
    EXPECT_EQ(ws.prompts.MessageTexts(), Texts{CannotStartMessage(c.path, c.reason)});
  }
  EXPECT_TRUE(ws.launcher.calls.empty());
  // From here the path passes every check and the launcher itself refuses, which has a reason of
  // its own.
  ws.launcher.succeed = false;
  const std::string program = Program("broken");
  ws.settings.Write("Apps", "ImageMapper", program);
  ws.prompts.messages.clear();
  ws.Run("mnuimagemap");
  EXPECT_EQ(ws.prompts.MessageTexts(), Texts{CannotStartMessage(program, "The system could not start it.")});
}

TEST_F(ExternalProgramsTest, BrowserArgumentsByKindOfBrowser) {
  struct Case {
    const char* browser;
    const char* file;
    const char* want;
  };
  // The kind is judged by the program's file name, in upper or lower case and with or without a
  // folder. Only iexplore.exe gets blanks turned into %20. The others get the path unchanged, with
  // blanks, quotes, semicolon and dollar sign in it.
  const Case cases[] = {
      {"/opt/ie/IEXPLORE.EXE", "/web/my page.htm", "/web/my%20page.htm"},
      {"/opt/nav/netscape.exe", "/web/my page.htm", "/web/my page.htm"},
      {"/usr/bin/firefox", "/web/a b;rm -rf $HOME 'q\".htm", "/web/a b;rm -rf $HOME 'q\".htm"},
      {"iexplore.exe", "/a b", "/a%20b"},
  };
  for (const Case& c : cases) EXPECT_EQ(BrowserFileArgument(c.browser, c.file), c.want) << c.browser;
}

TEST_F(ExternalProgramsTest, ASavedDocumentGoesToTheBrowserWholeAsOneArgument) {
  const std::string browser = Program("browser");
  // BrowseLink uses the second browser, stored as "Browser2"; mnuLinkBrowser1 uses the one stored
  // as "Browser".
  ws.settings.Write("Apps", "Browser2", browser);
  // The blank, the semicolon and the dollar sign would split or change this name if it went
  // through a shell. It has to arrive as a single argument, exactly as it is on disk.
  const std::string page = dir.WriteFile("a b;$x.htm", "<P>").string();
  OpenDocument(page, "<P>", /*dirty=*/false);
  ASSERT_TRUE(ws.Run("BrowseLink"));
  EXPECT_EQ(OnlyStart().program, browser);
  EXPECT_EQ(OnlyStart().arguments, Args{page});
  EXPECT_TRUE(ws.prompts.messages.empty());
}

TEST_F(ExternalProgramsTest, FirstPreviewAsksForTheBrowserAndStoresIt) {
  const std::string browser = Program("browser");
  const std::string page = dir.WriteFile("a.htm", "<P>").string();
  OpenDocument(page, "<P>", false);
  // No browser is stored yet, and only one answer is queued for both runs below.
  ws.prompts.files.push_back(browser);
  ws.Run("mnuLinkBrowser1");
  EXPECT_EQ(ws.prompts.MessageTexts(), Texts{"Browser statement not found in Windows Registry.\r\n"
                                             "Select the file/path of the browser you wish to use."});
  EXPECT_EQ(ws.prompts.fileRequests.back().title, "Select Browser...");
  // The choice is kept twice, in the settings and in the preferences in memory, and the two must
  // agree.
  EXPECT_EQ(ws.settings.Read("Apps", "Browser", ""), browser);
  EXPECT_EQ(ws.appState.preferences.Browser, browser);
  ws.Run("mnuLinkBrowser1");
  EXPECT_EQ(ws.launcher.calls.size(), 2u);
  EXPECT_EQ(ws.prompts.fileRequests.size(), 1u);
}

TEST_F(ExternalProgramsTest, AChangedDocumentIsShownThroughItsPreviewCopy) {
  ws.settings.Write("Apps", "Browser", Program("browser"));
  fs::create_directory(dir.path() / "site");
  const std::string page = dir.WriteFile("site/a.htm", "old").string();
  // The copy goes into the folder of the page, under a fixed name.
  const std::string copy = (dir.path() / "site" / "qmrktemp.htm").string();
  OpenDocument(page, "on screen", /*dirty=*/true);
  ws.Run("mnuLinkBrowser1");
  EXPECT_EQ(OnlyStart().arguments, Args{copy});
  // The copy holds the text on screen with a line break added at its end.
  EXPECT_EQ(TempDir::ReadFile(copy), "on screen\r\n");
  EXPECT_EQ(TempDir::ReadFile(page), "old");
  // A preview is not a save: the page on disk keeps its old text and the document still counts as
  // changed.
  EXPECT_TRUE(ws.appState.DocumentStates[1].Dirty);
  // The next preview replaces the copy this run wrote.
  ws.ActiveEditor()->SetText("newer");
  ws.Run("mnuLinkBrowser1");
  EXPECT_EQ(TempDir::ReadFile(copy), "newer\r\n");
  EXPECT_EQ(ws.launcher.calls.size(), 2u);
  // Removes what the PreviewCopies record lists, so a copy has to be entered there when it is
  // written, or it would stay behind.
  RemovePreviewCopies(ws.Record<PreviewCopies>());
  EXPECT_FALSE(fs::exists(copy)) << "the copy goes with the program";
}

TEST_F(ExternalProgramsTest, APreviewCopyNeverReplacesAFileItDidNotWrite) {
  ws.settings.Write("Apps", "Browser", Program("browser"));
  const std::string page = dir.WriteFile("a.htm", "old").string();
  // The user has a file under the very name the copy would take. The preview gives way to it: no
  // copy, no start, just a message that names the file.
  const std::string copy = dir.WriteFile("qmrktemp.htm", "the user's own").string();
  OpenDocument(page, "on screen", true);
  ws.Run("mnuLinkBrowser1");
  EXPECT_EQ(TempDir::ReadFile(copy), "the user's own");
  EXPECT_TRUE(ws.launcher.calls.empty());
  EXPECT_EQ(ws.prompts.MessageTexts(), Texts{ForeignPreviewCopyMessage(copy)});

  // A copy this run wrote that someone changed since is no longer ours.
  fs::remove(copy);
  // With the user's file gone the next run can write a copy of its own. Clearing the messages here
  // lets the last check show that only the third run complained.
  ws.prompts.messages.clear();
  ws.Run("mnuLinkBrowser1");
  // Opening the stream empties the copy before writing, so its content no longer matches what the
  // preview left. From then on it is neither replaced nor removed.
  std::ofstream(copy) << "changed";
  ws.Run("mnuLinkBrowser1");
  RemovePreviewCopies(ws.Record<PreviewCopies>());
  EXPECT_EQ(TempDir::ReadFile(copy), "changed");
  EXPECT_EQ(ws.prompts.MessageTexts(), Texts{ForeignPreviewCopyMessage(copy)});
}

// The copy was moved away and a link to it put in its place: the file as
// opened is a link, not the copy, and what it leads to is not replaced.
TEST_F(ExternalProgramsTest, ALinkInThePlaceOfThePreviewCopyIsNotOurs) {
  ws.settings.Write("Apps", "Browser", Program("browser"));
  const std::string page = dir.WriteFile("a.htm", "old").string();
  const std::string copy = (dir.path() / "qmrktemp.htm").string();
  const std::string kept = (dir.path() / "kept.htm").string();
  OpenDocument(page, "on screen", true);
  ws.Run("mnuLinkBrowser1");
  fs::rename(copy, kept);
  // The link is relative and resolves in its own folder, so it leads to the very text the first
  // run wrote. A check of the content alone would take it for the copy, and "newer" would be
  // written through the link into kept.htm.
  fs::create_symlink("kept.htm", copy);
  ws.ActiveEditor()->SetText("newer");
  ws.Run("mnuLinkBrowser1");
  EXPECT_EQ(TempDir::ReadFile(kept), "on screen\r\n");
  EXPECT_EQ(ws.prompts.MessageTexts(), Texts{ForeignPreviewCopyMessage(copy)});
  // The single start is that of the first preview; the refused one added none.
  EXPECT_EQ(ws.launcher.calls.size(), 1u);
}

TEST_F(ExternalProgramsTest, AnUntitledDocumentIsSavedFirstOrNothingStarts) {
  ws.settings.Write("Apps", "Browser", Program("browser"));
  NewDocument(ws);
  ws.ActiveEditor()->SetText("<P>");
  // Cancels the question for a file name. A document without a file cannot be shown, so the run
  // ends with a message and no start.
  ws.prompts.files.push_back(std::nullopt);
  ws.Run("mnuLinkBrowser1");
  EXPECT_EQ(ws.prompts.MessageTexts(), Texts{std::string(kSaveToView)});
  EXPECT_TRUE(ws.launcher.calls.empty());

  const std::string name = (dir.path() / "new page.htm").string();
  ws.prompts.files.push_back(name);
  ws.Run("mnuLinkBrowser1");
  EXPECT_EQ(TempDir::ReadFile(name), "<P>\r\n");
  // Once named, the document is saved there and its window takes the path as its caption. The
  // browser gets this file and not a preview copy, since nothing has changed after the save.
  EXPECT_EQ(ws.Caption(1), name);
  EXPECT_EQ(OnlyStart().arguments, Args{name});
}

TEST_F(ExternalProgramsTest, NothingToShow) {
  ws.settings.Write("Apps", "Browser", Program("browser"));
  ws.Run("mnuLinkBrowser1");  // no document window
  // An empty document counts like no document at all and brings the same message as the run before
  // it.
  OpenDocument((dir.path() / "gone.htm").string(), "", false);
  ws.Run("mnuLinkBrowser1");
  ws.ActiveEditor()->SetText("<P>");
  // Set back to false so that the file itself is wanted and not a preview copy. That file was
  // never written to disk, so this run fails on opening it, with a message of its own.
  ws.appState.DocumentStates[1].Dirty = false;
  ws.Run("mnuLinkBrowser1");
  EXPECT_EQ(ws.prompts.MessageTexts(), (Texts{std::string(kOpenDocumentFirst), std::string(kOpenDocumentFirst),
                                              "Can't open file: " + (dir.path() / "gone.htm").string()}));
  EXPECT_TRUE(ws.launcher.calls.empty());
}

// Enters a folder for the life of the object, and goes back after.
class InFolder {
 public:
  // The old folder is noted in the initializer, before the body changes it; the other way round
  // there would be nothing to go back to.
  explicit InFolder(const fs::path& folder) : before_(fs::current_path()) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(before_); }
  // A copy would change the folder a second time when it is destroyed, at a moment nobody expects,
  // so copying is ruled out.
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  fs::path before_;
};

// A document known by a relative path that looks like an option reaches the
// browser and the printing program as a path, never as an option.
TEST_F(ExternalProgramsTest, ARelativePathNeverReachesAProgramAsAnOption) {
  const std::string browser = Program("browser");
  const std::string printer = Program("printer");
  ws.settings.Write("Apps", "Browser", browser);
  ws.settings.Write("Apps", "PrinterProgram", printer);
  fs::create_directory(dir.path() / "site");
  // Needs a name to live until the end of the test; an unnamed object would go back at once. The
  // folder must exist before this line, and the relative path below is resolved against it.
  const InFolder site(dir.path() / "site");
  const std::string name = "--new-window=evil.htm";
  dir.WriteFile("site/" + name, "<P>");
  OpenDocument(name, "<P>", /*dirty=*/false);
  ws.Run("mnuLinkBrowser1");
  ws.Run("FilePrint");
  // The expected argument starts at the root, so its first character is no longer a dash.
  const std::string absolute = (fs::current_path() / name).string();
  ASSERT_EQ(ws.launcher.calls.size(), 2u);
  EXPECT_EQ(ws.launcher.calls[0].arguments, Args{absolute});
  EXPECT_EQ(ws.launcher.calls[1].arguments, Args{absolute});

  // Where even the current folder is gone, "./" goes before the path.
  fs::create_directory(dir.path() / "gone");
  // Entered while it still exists and removed afterwards, so the process stands in a folder that
  // is gone and no absolute path can be formed. This object is destroyed before `site`, so the
  // steps back are taken in reverse: first to "site", then to where the test began.
  const InFolder gone(dir.path() / "gone");
  fs::remove(dir.path() / "gone");
  EXPECT_EQ(ProgramFileArgument(name), "./" + name);
  // A dash that begins only the file name is harmless behind a folder, so an absolute path is left
  // as it is.
  EXPECT_EQ(ProgramFileArgument("/web/-a.htm"), "/web/-a.htm");
}

TEST_F(ExternalProgramsTest, PrintPassesTheFileOrThePreviewCopyOfTheTextOnScreen) {
  const std::string printer = Program("printer");
  ws.settings.Write("Apps", "PrinterProgram", printer);
  const std::string page = dir.WriteFile("my page.htm", "saved").string();
  OpenDocument(page, "saved", false);
  ASSERT_TRUE(ws.Run("FilePrint"));
  EXPECT_EQ(OnlyStart().program, printer);
  EXPECT_EQ(OnlyStart().arguments, Args{page});
  // As with the browser, the stored path also ends up in the preferences in memory.
  EXPECT_EQ(ws.appState.preferences.PrinterProgram, printer);

  // Changing the text is enough to mark the document as changed, so the next print gets the
  // preview copy and not the file, which still holds "saved".
  ws.ActiveEditor()->SetText("changed");
  ws.Run("FilePrint");
  EXPECT_EQ(ws.launcher.calls.back().arguments, Args{(dir.path() / "qmrktemp.htm").string()});
  EXPECT_EQ(TempDir::ReadFile(dir.path() / "qmrktemp.htm"), "changed\r\n");

  NewDocument(ws);
  // A new document has no file to print. With the name refused, the message is the one for
  // printing and the count of starts stays at two.
  ws.prompts.files.push_back(std::nullopt);
  ws.Run("FilePrint");
  EXPECT_EQ(ws.prompts.MessageTexts(), Texts{std::string(kSaveToPrint)});
  EXPECT_EQ(ws.launcher.calls.size(), 2u);
}

}  // namespace
}  // namespace qm
