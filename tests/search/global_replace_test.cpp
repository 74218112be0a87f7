// Global replace over real files in a temporary folder, through the fake
// workspace: what each file holds afterwards, what the user was told, and
// the undo of a whole run.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "base/edit_surface.h"
#include "files/document_commands.h"
#include "search/global_replace.h"
#include "search/replace_backup.h"
#include "support/fake_workspace.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

class GlobalReplaceTest : public ::testing::Test {
 protected:
  GlobalReplaceTest() {
    fs::create_directory(dir.path() / "site");
    ws.appState.globalReplace.backupFolder = (dir.path() / "backup").string();
  }

  std::string Site() const { return (dir.path() / "site").string(); }
  std::string Path(const std::string& name) const { return Site() + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const { return TempDir::ReadFile(Path(name)); }
  GlobalReplaceOutcome Replace(const Texts& names, const std::string& find, const std::string& with) {
    return RunGlobalReplace(ws, Site(), names, find, with);
  }

  TempDir dir;
  FakeWorkspace ws;
};

TEST(ReplaceEveryMatch, EndsAndNeverSearchesItsOwnReplacements) {
  struct Case {
    const char* text;
    const char* find;
    const char* with;
    bool matchCase;
    const char* want;
    int count;
  };
  const Case cases[] = {
      {"<B>a</B><b>", "<B>", "<STRONG>", false, "<STRONG>a</B><STRONG>", 2},
      {"<B>a</B><b>", "<B>", "<STRONG>", true, "<STRONG>a</B><b>", 1},
      {"aaa", "a", "aa", true, "aaaaaa", 3},          // the replacement holds the search text
      {"a-b-c", "-", "", true, "abc", 2},             // an empty replacement
      {"aaaa", "aa", "b", true, "bb", 2},             // matches do not overlap
      {"x", "", "y", true, "x", 0},                   // nothing to look for
      {"caf\xE9 CAF\xC9", "caf\xC9", "t", false, "t t", 2},  // Latin-1 letters in either case
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(ReplaceEveryMatch(text, c.find, c.with, c.matchCase), c.count) << c.text;
    EXPECT_EQ(text, c.want) << c.text;
  }
}

TEST_F(GlobalReplaceTest, ChangesTheSelectedFilesOnlyEachFromItsOwnStart) {
  Write("a.htm", "<B>one</B> <b>two</b>");
  Write("b.html", "<B>x<B>");
  Write("c.htm", "no match here");
  Write("d.htm", "<B>untouched</B>");
  const GlobalReplaceOutcome outcome = Replace({"a.htm", "b.html", "c.htm"}, "<B>", "<STRONG>");
  EXPECT_EQ(Read("a.htm"), "<STRONG>one</B> <STRONG>two</b>\r\n");
  EXPECT_EQ(Read("b.html"), "<STRONG>x<STRONG>\r\n") << "a match at byte 0 of the next file is found";
  EXPECT_EQ(Read("c.htm"), "no match here\r\n") << "a file without a match still gets one CR LF";
  EXPECT_EQ(Read("d.htm"), "<B>untouched</B>");
  EXPECT_EQ(outcome.filesWritten, 3);
  EXPECT_EQ(outcome.replacements, 4);
  EXPECT_EQ(ws.prompts.MessageTexts(), Texts{std::string(kReplacedInAllFiles)});
  EXPECT_EQ(ws.appState.search.SearchText, "<B>");
  EXPECT_EQ(ws.appState.search.LastSearchText, "<B>");
  EXPECT_EQ(ws.prompts.busyDepth, 0);
  EXPECT_GT(ws.prompts.busyShown, 0);
}

TEST_F(GlobalReplaceTest, MatchCaseComparesLettersExactly) {
  Write("a.htm", "<B><b>");
  ws.appState.search.MatchCase = true;
  Replace({"a.htm"}, "<b>", "<I>");
  EXPECT_EQ(Read("a.htm"), "<B><I>\r\n");
}

TEST_F(GlobalReplaceTest, FilesFromTheLimitOnAreReportedAndLeftAlone) {
  struct Case {
    const char* name;
    size_t size;
    bool processed;
  };
  const Case cases[] = {{"under.htm", 63999, true}, {"at.htm", 64000, true}, {"over.htm", 64001, false}};
  Texts names;
  for (const Case& c : cases) {
    Write(c.name, "<B>" + std::string(c.size - 3, 'x'));
    names.push_back(c.name);
  }
  Replace(names, "<B>", "<I>");
  for (const Case& c : cases) {
    const std::string want = c.processed ? "<I>" + std::string(c.size - 3, 'x') + "\r\n" : "<B>" + std::string(c.size - 3, 'x');
    EXPECT_EQ(Read(c.name), want) << c.name;
  }
  EXPECT_EQ(ws.prompts.MessageTexts(), (Texts{std::string(kTooLarge64KMessage), std::string(kReplacedInAllFiles)}));
}

TEST_F(GlobalReplaceTest, UnreadableAndUnsavedOpenFilesAreReportedAndTheRunGoesOn) {
  Write("open.htm", "<B>on disk");
  Write("clean.htm", "<B>clean");
  Write("last.htm", "<B>last");
  fs::create_directory(Path("folder.htm"));
  // Open in document windows: one with unsaved changes, one saved.
  NewDocument(ws);
  ws.SetCaption(1, Path("open.htm"));
  ws.ActiveEditor()->SetText("<B>on screen");
  ASSERT_TRUE(ws.appState.DocumentStates[1].Dirty);
  NewDocument(ws);
  ws.SetCaption(2, Path("clean.htm"));
  ws.appState.DocumentStates[2].Dirty = false;

  Replace({"gone.htm", "folder.htm", "open.htm", "clean.htm", "last.htm"}, "<B>", "<I>");
  EXPECT_EQ(ws.prompts.MessageTexts(),
            (Texts{"Can't open file: " + Path("gone.htm"), "Can't open file: " + Path("folder.htm"),
                   UnsavedOpenDocumentMessage(Path("open.htm")), std::string(kReplacedInAllFiles)}));
  EXPECT_EQ(Read("open.htm"), "<B>on disk");
  EXPECT_EQ(Read("clean.htm"), "<I>clean\r\n");
  EXPECT_EQ(Read("last.htm"), "<I>last\r\n");
}

TEST_F(GlobalReplaceTest, NamesInAnyEncodingAndMoreThan501Files) {
  Texts names;
  for (int i = 0; i < 502; ++i) {
    names.push_back("p" + std::to_string(i) + ".htm");
    Write(names.back(), "<B>");
  }
  names.push_back("caf\xE9.htm");  // Latin-1, not UTF-8
  Write(names.back(), "<B>");
  Replace(names, "<B>", "<I>");
  for (const std::string& name : names) EXPECT_EQ(Read(name), "<I>\r\n") << name;
}

TEST_F(GlobalReplaceTest, UndoPutsBackEveryByteOfTheLastRun) {
  const std::string binary("<B>\0\xFF\r\nx", 8);
  Write("a.htm", binary);
  Write("b.htm", "no match");
  Write("c.htm", "<B>c");
  EXPECT_FALSE(CanUndoLastReplace(ws));
  Replace({"a.htm", "b.htm"}, "<B>", "<I>");
  Replace({"c.htm"}, "<B>", "<I>");  // the last run replaces the backup of the one before
  FakeWorkspace later;  // the program started again
  later.appState.globalReplace = ws.appState.globalReplace;
  ASSERT_TRUE(CanUndoLastReplace(later));
  EXPECT_EQ(UndoLastReplace(later), 1);
  EXPECT_EQ(Read("c.htm"), "<B>c");
  EXPECT_EQ(Read("a.htm"), "<I>" + binary.substr(3) + "\r\n");
  EXPECT_EQ(later.prompts.MessageTexts(), Texts{ReplaceBackup::RestoredMessage(1)});
  EXPECT_FALSE(CanUndoLastReplace(later));

  Replace({"a.htm", "b.htm"}, "<I>", "<B>");
  Write("a.htm", "<B>edited since");
  ws.prompts.messages.clear();
  EXPECT_EQ(UndoLastReplace(ws), 1);
  EXPECT_EQ(Read("a.htm"), "<B>edited since") << "a file changed since the run is not restored over";
  EXPECT_EQ(Read("b.htm"), "no match\r\n") << "as the run before this one left it";
  EXPECT_EQ(ws.prompts.MessageTexts(),
            (Texts{ReplaceBackup::ChangedSinceMessage(Path("a.htm")), ReplaceBackup::RestoredMessage(1)}));
}

TEST_F(GlobalReplaceTest, ARunThatWritesNothingKeepsTheUndoOfTheRunBefore) {
  Write("a.htm", "<B>");
  Replace({"a.htm"}, "<B>", "<I>");
  Replace({"gone.htm"}, "<I>", "<U>");
  EXPECT_TRUE(CanUndoLastReplace(ws));
  UndoLastReplace(ws);
  EXPECT_EQ(Read("a.htm"), "<B>");
}

TEST_F(GlobalReplaceTest, WithoutABackupTheFileIsLeftAsItWas) {
  Write("a.htm", "<B>");
  // The backup folder cannot be made: a file stands where its parent would be.
  std::ofstream((dir.path() / "blocker").string()) << "in the way";
  ws.appState.globalReplace.backupFolder = (dir.path() / "blocker" / "backup").string();
  Replace({"a.htm"}, "<B>", "<I>");
  EXPECT_EQ(Read("a.htm"), "<B>");
  ASSERT_EQ(ws.prompts.messages.size(), 2u);
  EXPECT_EQ(ws.prompts.messages[0].text.rfind(NoBackupMessage(Path("a.htm"), ""), 0), 0u);
  EXPECT_EQ(ws.prompts.messages[0].icon, MessageIcon::Exclamation);
}

// A read-only file and a write that fails part way, in the middle of a run:
// run as a user file permissions apply to, with a file-size limit that the
// grown file passes. The others are done; those two stay whole.
TEST_F(GlobalReplaceTest, AReadOnlyFileAndAFailedWriteLeaveThoseFilesWhole) {
  Write("a.htm", "<B>a");
  Write("locked.htm", "<B>locked");
  std::string grows(3000, 'b');
  for (int i = 0; i < 300; ++i) grows += "<B>";  // 3,900 bytes that grow to 5,100
  Write("grows.htm", grows);
  Write("d.htm", "<B>d");
  for (const char* name : {"a.htm", "grows.htm", "d.htm"}) fs::permissions(Path(name), fs::perms(0666));
  fs::permissions(Path("locked.htm"), fs::perms(0444));
  fs::permissions(Site(), fs::perms(0777));
  fs::create_directory(dir.path() / "out");
  fs::permissions(dir.path() / "out", fs::perms(0777));
  LetOthersReach(dir.path());
  const std::string out = (dir.path() / "out").string();
  const std::string site = Site();
  const UnprivilegedRun run = RunUnprivileged([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{5000, 5000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 1;
    FakeWorkspace user;
    user.appState.globalReplace.backupFolder = out + "/backup";
    RunGlobalReplace(user, site, {"a.htm", "locked.htm", "grows.htm", "d.htm"}, "<B>", "<I>bbbb");
    std::ofstream log(out + "/messages");
    for (const auto& m : user.prompts.messages)
      log << m.text << '|' << static_cast<int>(m.icon) << '\n';
    return 0;
  });
  ASSERT_TRUE(run.ran) << run.error;
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(Read("a.htm"), "<I>bbbba\r\n");
  EXPECT_EQ(Read("locked.htm"), "<B>locked");
  EXPECT_EQ(Read("grows.htm"), grows);
  EXPECT_EQ(Read("d.htm"), "<I>bbbbd\r\n");
  const std::string messages = TempDir::ReadFile(dir.path() / "out" / "messages");
  EXPECT_EQ(messages, "Read only file.  Use Save As to save the file.|0\n"
                      "File too large|3\n"
                      "Text has been replaced in all files.|0\n");
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(Site())) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left.size(), 4u) << "no temporary file is left";
}

// A run whose every write failed leaves the undo of the run before it.
TEST_F(GlobalReplaceTest, ARunWhoseWritesFailedKeepsTheUndoOfTheRunBefore) {
  Write("open.htm", "<B>open");
  Write("locked.htm", "<B>locked");
  fs::permissions(Path("open.htm"), fs::perms(0666));
  fs::permissions(Path("locked.htm"), fs::perms(0444));
  fs::permissions(Site(), fs::perms(0777));
  fs::create_directory(dir.path() / "out");
  fs::permissions(dir.path() / "out", fs::perms(0777));
  LetOthersReach(dir.path());
  const std::string out = (dir.path() / "out").string();
  const std::string site = Site();
  const UnprivilegedRun run = RunUnprivileged([&] {
    FakeWorkspace user;
    user.appState.globalReplace.backupFolder = out + "/backup";
    if (RunGlobalReplace(user, site, {"open.htm"}, "<B>", "<I>").filesWritten != 1) return 1;
    if (RunGlobalReplace(user, site, {"locked.htm"}, "<B>", "<I>").filesWritten != 0) return 2;
    if (fs::exists(out + "/backup.new")) return 3;
    return UndoLastReplace(user) == 1 ? 0 : 4;
  });
  ASSERT_TRUE(run.ran) << run.error;
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(Read("open.htm"), "<B>open");
  EXPECT_EQ(Read("locked.htm"), "<B>locked");
}

TEST_F(GlobalReplaceTest, TheMenuOpensTheDialogAtTheWorkingFolder) {
  ws.appState.preferences.WorkingDirectory = Site();
  std::string shown;
  ws.prompts.dialogs["GlobalReplace"].push_back([&](DialogModel& model) {
    shown = dynamic_cast<GlobalReplaceModel&>(model).startFolder;
    return false;
  });
  NewDocument(ws);
  ASSERT_TRUE(ws.Run("mnuGlobalReplace"));
  EXPECT_EQ(shown, Site());
}

}  // namespace
}  // namespace qm
