// Global replace over real files in a temporary folder, through the fake
// workspace: what each file holds afterwards, what the user was told, and
// the undo of a whole run.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include "base/edit_surface.h"
#include "files/document_commands.h"
#include "search/global_replace.h"
#include "search/global_replace_state.h"
#include "search/replace_backup.h"
#include "search/search_state.h"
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
    ws.Record<GlobalReplaceState>().backupFolder = (dir.path() / "backup").string();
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
      {"aaa", "a", "aa", true, "aaaaaa", 3},                 // the replacement holds the search text
      {"a-b-c", "-", "", true, "abc", 2},                    // an empty replacement
      {"aaaa", "aa", "b", true, "bb", 2},                    // matches do not overlap
      {"x", "", "y", true, "x", 0},                          // nothing to look for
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
  EXPECT_EQ(ws.Record<SearchState>().SearchText, "<B>");
  EXPECT_EQ(ws.Record<SearchState>().LastSearchText, "<B>");
  EXPECT_EQ(ws.prompts.busyDepth, 0);
  EXPECT_GT(ws.prompts.busyShown, 0);
}

TEST_F(GlobalReplaceTest, MatchCaseComparesLettersExactly) {
  Write("a.htm", "<B><b>");
  ws.Record<SearchState>().MatchCase = true;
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
    const std::string want =
        c.processed ? "<I>" + std::string(c.size - 3, 'x') + "\r\n" : "<B>" + std::string(c.size - 3, 'x');
    EXPECT_EQ(Read(c.name), want) << c.name;
  }
  EXPECT_EQ(ws.prompts.MessageTexts(), Texts{ReplacedCountMessage(2, 3) + "\r\n\r\nThese files were not changed:\r\n" +
                                             Path("over.htm") + ": " + kTooLargeReason});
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
  // One message at the end, with every file left alone and why.
  EXPECT_EQ(ws.prompts.MessageTexts(),
            Texts{"Text has been replaced in 2 of 5 files.\r\n\r\nThese files were not changed:\r\n" +
                  Path("gone.htm") + ": " + kCannotOpenReason + "\r\n" + Path("folder.htm") + ": " + kCannotOpenReason +
                  "\r\n" + Path("open.htm") + ": " + kUnsavedOpenReason});
  EXPECT_EQ(ws.prompts.messages[0].icon, MessageIcon::Exclamation);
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
  FakeWorkspace later;               // the program started again
  later.Record<GlobalReplaceState>() = ws.Record<GlobalReplaceState>();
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
            Texts{ReplaceBackup::RestoredMessage(1) + "\r\n\r\nThese files were not restored:\r\n" + Path("a.htm") +
                  ": it has changed since the replace"});
}

TEST_F(GlobalReplaceTest, ARunThatWritesNothingKeepsTheUndoOfTheRunBefore) {
  Write("a.htm", "<B>");
  Replace({"a.htm"}, "<B>", "<I>");
  Replace({"gone.htm"}, "<I>", "<U>");
  EXPECT_TRUE(CanUndoLastReplace(ws));
  UndoLastReplace(ws);
  EXPECT_EQ(Read("a.htm"), "<B>");
}

// The undo folder cannot be made (a file stands where its parent would be):
// no file is changed, and 150 files give one message that names the fault.
TEST_F(GlobalReplaceTest, WithoutABackupNoFileIsChangedAndOneMessageSaysWhy) {
  Texts names;
  for (int i = 0; i < 150; ++i) {
    names.push_back("p" + std::to_string(i) + ".htm");
    Write(names.back(), "<B>");
  }
  std::ofstream((dir.path() / "blocker").string()) << "in the way";
  const std::string folder = (dir.path() / "blocker" / "backup").string();
  ws.Record<GlobalReplaceState>().backupFolder = folder;
  EXPECT_EQ(Replace(names, "<B>", "<I>").filesWritten, 0);
  for (const std::string& name : names) EXPECT_EQ(Read(name), "<B>") << name;
  ASSERT_EQ(ws.prompts.messages.size(), 1u);
  EXPECT_EQ(ws.prompts.messages[0].text,
            ReplacedCountMessage(0, 150) + "\r\n\r\n" + NoBackupMessage(folder, "Not a directory"));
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
    user.Record<GlobalReplaceState>().backupFolder = out + "/backup";
    RunGlobalReplace(user, site, {"a.htm", "locked.htm", "grows.htm", "d.htm"}, "<B>", "<I>bbbb");
    std::ofstream log(out + "/messages");
    for (const auto& m : user.prompts.messages) log << m.text << '|' << static_cast<int>(m.icon) << '\n';
    return 0;
  });
  ASSERT_TRUE(run.ran) << run.error;
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(Read("a.htm"), "<I>bbbba\r\n");
  EXPECT_EQ(Read("locked.htm"), "<B>locked");
  EXPECT_EQ(Read("grows.htm"), grows);
  EXPECT_EQ(Read("d.htm"), "<I>bbbbd\r\n");
  const std::string messages = TempDir::ReadFile(dir.path() / "out" / "messages");
  EXPECT_EQ(messages, "Text has been replaced in 2 of 4 files.\r\n\r\nThese files were not changed:\r\n" +
                          Path("locked.htm") + ": it is read-only\r\n" + Path("grows.htm") + ": File too large|3\n");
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
    user.Record<GlobalReplaceState>().backupFolder = out + "/backup";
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

// One page under two names (a symbolic link, a hard link), both selected:
// it is replaced once, and Undo gives back its bytes exactly.
TEST_F(GlobalReplaceTest, APageWithTwoNamesIsReplacedOnceAndUndoneExactly) {
  Write("home.htm", "a<B>");
  fs::create_symlink("home.htm", Path("index.htm"));
  Write("main.htm", "b<B>");
  fs::create_hard_link(Path("main.htm"), Path("copy.htm"));
  const GlobalReplaceOutcome outcome = Replace({"copy.htm", "home.htm", "index.htm", "main.htm"}, "<B>", "<B><B>");
  EXPECT_EQ(outcome.filesWritten, 2);
  EXPECT_EQ(Read("home.htm"), "a<B><B>\r\n");
  EXPECT_EQ(Read("main.htm"), "b<B><B>\r\n");
  EXPECT_EQ(ws.prompts.MessageTexts(), Texts{std::string(kReplacedInAllFiles)});
  ws.prompts.messages.clear();
  EXPECT_EQ(UndoLastReplace(ws), 2);
  EXPECT_EQ(Read("home.htm"), "a<B>");
  EXPECT_EQ(Read("main.htm"), "b<B>");
  EXPECT_TRUE(fs::is_symlink(Path("index.htm")));
  EXPECT_EQ(fs::hard_link_count(Path("main.htm")), 2u);
  EXPECT_EQ(ws.prompts.MessageTexts(), Texts{ReplaceBackup::RestoredMessage(2)});
}

// Runs `body` in a forked child that ends as soon as `body` returns or calls
// _exit, as a program killed at that point would: no destructor runs.
int RunInChild(const std::function<void()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    body();
    ::_exit(0);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The program is killed right after a page was written: Undo knows the page
// all the same, and every page comes back.
TEST_F(GlobalReplaceTest, APageWrittenJustBeforeTheProgramWasKilledIsUndone) {
  Write("a.htm", "<B>a");
  Write("b.htm", "<B>b");
  Write("c.htm", "<B>c");
  const int status = RunInChild([&] {
    GlobalReplaceHooks hooks;
    hooks.pageWritten = [&](const std::string& path) {
      if (path == Path("b.htm")) ::_exit(7);
    };
    RunGlobalReplace(ws, Site(), {"a.htm", "b.htm", "c.htm"}, "<B>", "<I>", hooks);
  });
  ASSERT_EQ(status, 7);
  EXPECT_EQ(Read("b.htm"), "<I>b\r\n");
  EXPECT_EQ(Read("c.htm"), "<B>c");
  EXPECT_EQ(UndoLastReplace(ws), 2);
  EXPECT_EQ(Read("a.htm"), "<B>a");
  EXPECT_EQ(Read("b.htm"), "<B>b");
  EXPECT_EQ(ws.prompts.MessageTexts(), Texts{ReplaceBackup::RestoredMessage(2)});
}

// An Undo cut short had already put some pages back: the next Undo counts
// them as restored instead of calling them changed.
TEST_F(GlobalReplaceTest, AnUndoCutShortIsFinishedByTheNext) {
  Write("a.htm", "<B>a");
  Write("b.htm", "<B>b");
  Replace({"a.htm", "b.htm"}, "<B>", "<I>");
  Write("b.htm", "<B>b");  // where the first Undo got to
  ws.prompts.messages.clear();
  EXPECT_EQ(UndoLastReplace(ws), 2);
  EXPECT_EQ(Read("a.htm"), "<B>a");
  EXPECT_EQ(ws.prompts.MessageTexts(), Texts{ReplaceBackup::RestoredMessage(2)});
}

// Sets field `k` (from 0) of the manifest's first line after its header.
void SetField(std::string& manifest, int k, const std::string& value) {
  size_t at = manifest.find('\n') + 1;
  for (int i = 0; i < k; ++i) at = manifest.find(' ', at) + 1;
  manifest.replace(at, manifest.find(' ', at) - at, value);
}

// A backup whose manifest or data file was damaged restores nothing, ends
// nothing, says so once and is kept aside for a look.
TEST_F(GlobalReplaceTest, ADamagedBackupIsRefusedAndKeptAside) {
  struct Case {
    const char* name;
    std::function<void(std::string& manifest, std::string& data)> damage;
  };
  const Case cases[] = {
      {"a length far past the data", [](std::string& m, std::string&) { SetField(m, 1, "1000000000000000000"); }},
      {"an offset past the data", [](std::string& m, std::string&) { SetField(m, 0, "99999"); }},
      {"old bytes changed since", [](std::string&, std::string& d) { d[0] = 'X'; }},
      {"a line that makes no sense", [](std::string& m, std::string&) { m += "garbage\n"; }},
      {"a foreign header", [](std::string& m, std::string&) { m[0] = 'Q'; }},
  };
  const fs::path folder = ws.Record<GlobalReplaceState>().backupFolder;
  for (const Case& c : cases) {
    Write("a.htm", "<B>a");
    ws.prompts.messages.clear();
    Replace({"a.htm"}, "<B>", "<I>");
    std::string manifest = TempDir::ReadFile(folder / "manifest");
    std::string data = TempDir::ReadFile(folder / "old");
    c.damage(manifest, data);
    std::ofstream(folder / "manifest", std::ios::binary | std::ios::trunc) << manifest;
    std::ofstream(folder / "old", std::ios::binary | std::ios::trunc) << data;
    ws.prompts.messages.clear();
    ASSERT_TRUE(CanUndoLastReplace(ws)) << c.name;
    EXPECT_EQ(UndoLastReplace(ws), 0) << c.name;
    EXPECT_EQ(Read("a.htm"), "<I>a\r\n") << c.name;
    const std::string aside = folder.string() + ".damaged";
    EXPECT_EQ(ws.prompts.MessageTexts(), Texts{ReplaceBackup::DamagedMessage(aside)}) << c.name;
    EXPECT_EQ(TempDir::ReadFile(fs::path(aside) / "manifest"), manifest) << c.name;
    EXPECT_FALSE(CanUndoLastReplace(ws)) << c.name;
  }
}

// A backup kept by the version before, whose lines have no hash of the old
// bytes, is still undone.
TEST_F(GlobalReplaceTest, ABackupOfTheVersionBeforeIsStillUndone) {
  Write("a.htm", "<B>a");
  Replace({"a.htm"}, "<B>", "<I>");
  const fs::path manifest = fs::path(ws.Record<GlobalReplaceState>().backupFolder) / "manifest";
  std::string text = TempDir::ReadFile(manifest);
  text.replace(text.find(" 2\n"), 3, " 1\n");
  // Drop the third field, the old bytes' hash.
  const size_t line = text.find('\n') + 1;
  const size_t third = text.find(' ', text.find(' ', line) + 1) + 1;
  text.erase(third, text.find(' ', third) + 1 - third);
  std::ofstream(manifest, std::ios::binary | std::ios::trunc) << text;
  EXPECT_EQ(UndoLastReplace(ws), 1);
  EXPECT_EQ(Read("a.htm"), "<B>a");
}

// The backup of the run before cannot be removed (someone else's folder
// inside it): the new backup still takes its place, and the new run can be
// undone.
TEST_F(GlobalReplaceTest, ABackupThatCannotBeClearedNeverLosesTheUndo) {
  Write("a.htm", "<B>a");
  Write("b.htm", "<B>b");
  for (const char* name : {"a.htm", "b.htm"}) fs::permissions(Path(name), fs::perms(0666));
  fs::permissions(Site(), fs::perms(0777));
  fs::create_directory(dir.path() / "out");
  fs::permissions(dir.path() / "out", fs::perms(0777));
  LetOthersReach(dir.path());
  const std::string out = (dir.path() / "out").string();
  const std::string site = Site();
  const auto asUser = [&](const std::function<int(FakeWorkspace&)>& body) {
    const UnprivilegedRun run = RunUnprivileged([&] {
      FakeWorkspace user;
      user.Record<GlobalReplaceState>().backupFolder = out + "/backup";
      return body(user);
    });
    EXPECT_TRUE(run.ran) << run.error;
    return run.result;
  };
  EXPECT_EQ(
      asUser([&](FakeWorkspace& user) { return RunGlobalReplace(user, site, {"a.htm"}, "<B>", "<I>").filesWritten; }),
      1);
  // Root's folder in the user's backup: the user cannot empty it.
  fs::create_directory(out + "/backup/stuck");
  std::ofstream(out + "/backup/stuck/file") << "x";
  const int restored = asUser([&](FakeWorkspace& user) {
    if (RunGlobalReplace(user, site, {"b.htm"}, "<B>", "<I>").filesWritten != 1) return -1;
    return UndoLastReplace(user);
  });
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(Read("b.htm"), "<B>b");
}

// Mounts a small file system of its own for the life of the object (tmpfs;
// the test is skipped where this user may not mount).
class TinyDisk {
 public:
  TinyDisk(const fs::path& where, const char* size) : where_(where) {
    fs::create_directories(where);
    const std::string options = std::string("size=") + size + ",mode=0777";
    if (::mount("tmpfs", where.c_str(), "tmpfs", 0, options.c_str()) == 0)
      mounted_ = true;
    else
      why_ = std::string("cannot mount a small file system: ") + std::strerror(errno);
  }
  ~TinyDisk() {
    if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
  }
  TinyDisk(const TinyDisk&) = delete;
  TinyDisk& operator=(const TinyDisk&) = delete;
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }

 private:
  fs::path where_;
  bool mounted_ = false;
  std::string why_;
};

std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".quillmark-", 0) == 0) names.push_back(name);
  }
  return names;
}

// A full disk ends the run at the first file it stops, with one message that
// names the fault (never "Input/output error" for the files after it); the
// files done before can be undone, and no temporary file is left.
TEST_F(GlobalReplaceTest, AFullDiskEndsTheRunWithOneMessage) {
  // The undo backup on the full disk.
  {
    const fs::path disk = dir.path() / "backup-disk";
    TinyDisk tiny(disk, "16k");
    if (!tiny.mounted()) GTEST_SKIP() << tiny.why();
    ws.Record<GlobalReplaceState>().backupFolder = (disk / "backup").string();
    Texts names;
    for (int i = 0; i < 10; ++i) {
      names.push_back("p" + std::to_string(i) + ".htm");
      Write(names.back(), "<B>" + std::string(3000, 'x'));
    }
    const int written = Replace(names, "<B>", "<I>").filesWritten;
    EXPECT_GT(written, 0);
    EXPECT_LT(written, 10);
    ASSERT_EQ(ws.prompts.messages.size(), 1u);
    EXPECT_EQ(ws.prompts.messages[0].text,
              ReplacedCountMessage(written, 10) + "\r\n\r\n" +
                  NoBackupMessage(ws.Record<GlobalReplaceState>().backupFolder, "No space left on device"));
    EXPECT_EQ(UndoLastReplace(ws), written);
    for (const std::string& name : names) EXPECT_EQ(Read(name), "<B>" + std::string(3000, 'x')) << name;
    ws.prompts.messages.clear();
  }
  // The pages on the full disk: each 4,000 bytes grows past a page of the
  // disk, so the second one's new copy finds no room.
  {
    const fs::path disk = dir.path() / "site-disk";
    TinyDisk tiny(disk, "32k");
    ASSERT_TRUE(tiny.mounted()) << tiny.why();
    ws.Record<GlobalReplaceState>().backupFolder = (dir.path() / "backup").string();
    Texts names;
    for (int i = 0; i < 6; ++i) {
      names.push_back("p" + std::to_string(i) + ".htm");
      std::ofstream(disk / names.back(), std::ios::binary) << "<B>" + std::string(3997, 'x');
    }
    RunGlobalReplace(ws, disk.string(), names, "<B>", "<I>" + std::string(300, 'y'));
    ASSERT_EQ(ws.prompts.messages.size(), 1u);
    const std::string& text = ws.prompts.messages[0].text;
    EXPECT_NE(text.find(DiskFullMessage((disk / "p1.htm").string(), "No space left on device")), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Input/output error"), std::string::npos) << text;
    EXPECT_EQ(Leftovers(disk), std::vector<std::string>{});
    for (size_t i = 1; i < names.size(); ++i)
      EXPECT_EQ(TempDir::ReadFile(disk / names[i]), "<B>" + std::string(3997, 'x')) << names[i];
    EXPECT_EQ(UndoLastReplace(ws), 1);
  }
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
