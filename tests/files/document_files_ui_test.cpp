/*
 * Drives the file commands through a real main window and its menus, with queued answers standing
 * in for the file dialogs and message boxes. A test queues its answers first, runs a command, then
 * compares the editor, the document state, the recorded prompts, the settings and the files on
 * disk. The window starts with one document in slot 1, so the first file loaded lands in slot 2.
 * Saved text gains a closing CR LF, which is why the expected file contents are longer than the
 * editor's text.
 */
#include <QAction>
#include <QApplication>

#include <signal.h>
#include <sys/resource.h>

#include "files/file_commands.h"
#include "shell/document_menus.h"
#include "support/shell_fixture_ui.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

class DocumentFilesTest : public ShellFixture {
 protected:
  // The setting is written before the start so that the window already finds colouring off when it
  // reads its preferences.
  void SetUp() override {
    settings.Write("Miscellaneous", "ColorTags", "off");
    StartPlain();
  }
  // The file commands on the real windows, returning the window they made.
  struct Files {
    MainWindow& w;
    // The qm:: prefix is needed here: inside the struct the member of the same name hides the free
    // function. A load that fails yields nullptr from the slot lookup, which the tests use as the
    // sign that no window was made.
    DocumentWindow* LoadDocumentFile(const std::string& path) {
      return w.DocumentInSlot(qm::LoadDocumentFile(w, path));
    }
    DocumentWindow* LoadUnixFile(const std::string& path) { return w.DocumentInSlot(qm::LoadUnixFile(w, path)); }
    void OpenDocumentDialog() { qm::OpenDocumentDialog(w); }
    void InsertFile() { qm::InsertFile(w); }
    void ExportUnixFile() { qm::ExportUnixFile(w); }
  };
  Files files() { return Files{*window}; }
  QObject* MainMenus() { return window->findChild<QWidget*>("MainMenus"); }
  QObject* DocumentMenus() { return window->documentMenus().holder(); }
  // Gathers the paths from the entries' data in menu order, skipping hidden ones, so an unused
  // entry shortens the list instead of adding a blank.
  std::vector<std::string> RecentCaptions(QObject* owner) {
    std::vector<std::string> shown;
    for (int i = 1; i <= 4; ++i) {
      auto* a = owner->findChild<QAction*>(QString("mnuRecentFile(%1)").arg(i));
      if (a && a->isVisible()) shown.push_back(a->data().toByteArray().toStdString());
    }
    return shown;
  }
  TempDir dir;
};

TEST_F(DocumentFilesTest, TheSizeLimitIs32000Bytes) {
  const auto fits = dir.WriteFile("fits.htm", std::string(32000, 'a'));
  const auto tooBig = dir.WriteFile("big.htm", std::string(32001, 'a'));
  EXPECT_EQ(files().LoadDocumentFile(tooBig.string()), nullptr);
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Quillmark cannot open documents larger than 32K."});
  EXPECT_EQ(state.DocumentStates.UpperBound(), 1) << "no window is made";
  prompts.messages.clear();
  // The earlier message is cleared first, so the one expected below can only come from this load.
  DocumentWindow* doc = files().LoadDocumentFile(fits.string());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->editor().Length(), 32000);
  // Placing more than 31990 characters already warns, once.
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Quillmark cannot edit files larger than 32K."});
}

TEST_F(DocumentFilesTest, AnOpenedFileIsCleanWithTheCaretAtTheStart) {
  const auto page = dir.WriteFile("my page.htm", "<P>x</P>\r\n");
  DocumentWindow* doc = files().LoadDocumentFile(page.string());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->Caption(), page.string());
  EXPECT_EQ(doc->SlotIndex(), 2);
  EXPECT_FALSE(state.DocumentStates[2].Dirty);
  EXPECT_EQ(doc->editor().SelStart(), 0);
  EXPECT_FALSE(doc->editor().CanUndo()) << "loading is not an edit to undo";
}

TEST_F(DocumentFilesTest, EveryByteSurvivesOpenAndSave) {
  // The bytes run from 0 to 255, so text handling that stops at a NUL would lose everything, and
  // the LF at 10 and CR at 13 stand alone for newline translation to trip over.
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const auto file = dir.WriteFile("bytes.bin", all);
  DocumentWindow* doc = files().LoadDocumentFile(file.string());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->editor().Text(), all);
  SaveActive(*window, false);
  EXPECT_EQ(TempDir::ReadFile(file), all + "\r\n");
}

TEST_F(DocumentFilesTest, ATemplateOpensUntitledAndStaysUntouched) {
  const auto tmpl = dir.WriteFile("page.QmT", "<HTML></HTML>");
  DocumentWindow* doc = files().LoadDocumentFile(tmpl.string());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->Caption(), "Untitled:2");
  doc->editor().SetText("<HTML>changed</HTML>");
  const std::string saved = (dir.path() / "new.htm").string();
  // The untitled caption makes Save ask for a name; this queued answer sends the text to a new
  // file and leaves the template as it was.
  prompts.files.push_back(saved);
  SaveActive(*window, false);
  EXPECT_EQ(TempDir::ReadFile(tmpl), "<HTML></HTML>");
  EXPECT_EQ(TempDir::ReadFile(saved), "<HTML>changed</HTML>\r\n");
}

TEST_F(DocumentFilesTest, WhatCannotBeOpenedSaysSoAndMakesNoWindow) {
  std::filesystem::create_directories(dir.path() / "folder.htm");
  const std::string cases[] = {
      (dir.path() / "folder.htm").string(),
      (dir.path() / "missing.htm").string(),
      (dir.path() / "it's \"quoted\" \xE9.htm").string(),
  };
  for (const std::string& path : cases) {
    prompts.messages.clear();
    EXPECT_EQ(files().LoadDocumentFile(path), nullptr);
    // The whole path must appear in the message byte for byte, including the quotes and the \xE9,
    // which is not valid UTF-8 by itself.
    EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Can't open file: " + path});
  }
  EXPECT_EQ(state.DocumentStates.UpperBound(), 1);
}

TEST_F(DocumentFilesTest, OddNamesOpenAndSaveUnderTheirOwnName) {
  const auto odd = dir.WriteFile("a b; 'c' \"d\" \xE9.htm", "x");
  DocumentWindow* doc = files().LoadDocumentFile(odd.string());
  ASSERT_NE(doc, nullptr);
  doc->editor().SetText("y");
  SaveActive(*window, false);
  EXPECT_EQ(TempDir::ReadFile(odd), "y\r\n");
}

TEST_F(DocumentFilesTest, SavingOverAReadOnlyFileChangesNothing) {
  const auto locked = dir.WriteFile("locked.htm", "old");
  DocumentWindow* doc = files().LoadDocumentFile(locked.string());
  ASSERT_NE(doc, nullptr);
  // Locked only after loading, so the failure belongs to the save. The call replaces all
  // permission bits, leaving read for the owner and nothing else.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
  doc->editor().SetText("new");
  SaveActive(*window, false);
  EXPECT_EQ(prompts.MessageTexts().back(), "Read only file.  Use Save As to save the file.");
  EXPECT_EQ(TempDir::ReadFile(locked), "old");
  // The document must stay dirty after a failed save, or closing it could drop the edit without
  // asking.
  EXPECT_TRUE(state.DocumentStates[doc->SlotIndex()].Dirty);
}

TEST_F(DocumentFilesTest, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
  const auto file = dir.WriteFile("page.htm", "the old contents");
  DocumentWindow* doc = files().LoadDocumentFile(file.string());
  ASSERT_NE(doc, nullptr);
  // 4096 bytes is well past the 1000-byte limit set below, so the write cannot finish.
  doc->editor().SetText(std::string(4096, 'n'));
  // A file size limit makes the write fail part way, as a full disk would.
  struct sigaction ignore {
  }, old{};
  // By default SIGXFSZ ends the process; with it ignored, the write past the limit fails with
  // EFBIG instead, which the save can report.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &old);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  // Only the soft limit is lowered. The hard limit stays, so an ordinary user may raise the soft
  // one again afterwards.
  small.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &small);
  SaveActive(*window, false);
  // The limit and the signal handler are put back before any assertion, because a failing ASSERT
  // returns at once and would leave both in force for the tests that follow.
  setrlimit(RLIMIT_FSIZE, &before);
  sigaction(SIGXFSZ, &old, nullptr);

  ASSERT_FALSE(prompts.messages.empty());
  EXPECT_EQ(prompts.messages.back().icon, MessageIcon::Exclamation);
  EXPECT_EQ(prompts.messages.back().text, std::error_code(EFBIG, std::generic_category()).message());
  // The old contents and a folder holding one entry together show that the failed write neither
  // touched the target nor left a partial file beside it.
  EXPECT_EQ(TempDir::ReadFile(file), "the old contents");
  EXPECT_TRUE(state.DocumentStates[doc->SlotIndex()].Dirty);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary left";
}

TEST_F(DocumentFilesTest, RecentFilesNewestFirstInEveryFileMenu) {
  std::vector<std::string> paths;
  for (const char* name : {"a.htm", "b.htm", "c.htm", "d.htm", "e.htm"})
    paths.push_back(dir.WriteFile(name, name).string());
  EXPECT_TRUE(RecentCaptions(MainMenus()).empty()) << "an empty store shows no entries";
  for (int i = 0; i < 3; ++i) {
    prompts.files.push_back(paths[static_cast<size_t>(i)]);
    files().OpenDocumentDialog();
  }
  EXPECT_EQ(RecentCaptions(MainMenus()), (std::vector<std::string>{paths[2], paths[1], paths[0]}));
  prompts.files.push_back(paths[1]);  // opening B again keeps the order
  files().OpenDocumentDialog();
  EXPECT_EQ(RecentCaptions(MainMenus()), (std::vector<std::string>{paths[2], paths[1], paths[0]}));
  for (int i = 3; i < 5; ++i) {
    prompts.files.push_back(paths[static_cast<size_t>(i)]);
    files().OpenDocumentDialog();
  }
  // The list holds four entries, so the fifth file pushes out the oldest, paths[0]. Both menus
  // must agree with each other and with the stored settings.
  const std::vector<std::string> want = {paths[4], paths[3], paths[2], paths[1]};
  EXPECT_EQ(RecentCaptions(MainMenus()), want);
  EXPECT_EQ(RecentCaptions(DocumentMenus()), want);
  EXPECT_EQ(settings.Read("Startup", "RecentFile4", ""), paths[1]);
  // The working directory follows the opened file's folder and is kept with a trailing slash.
  EXPECT_EQ(state.preferences.WorkingDirectory, dir.path().string() + "/");
}

TEST_F(DocumentFilesTest, AMissingRecentFileSaysSoAndStaysListed) {
  const auto gone = dir.WriteFile("gone.htm", "x");
  prompts.files.push_back(gone.string());
  files().OpenDocumentDialog();
  std::filesystem::remove(gone);
  auto* entry = window->ActiveDocument()->item("mnuRecentFile(1)");
  ASSERT_NE(entry, nullptr);
  // The entry is triggered with the file already removed; clearing the messages first ties the one
  // below to that click.
  prompts.messages.clear();
  entry->trigger();
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Can't open file: " + gone.string()});
  EXPECT_EQ(settings.Read("Startup", "RecentFile1", ""), gone.string());
}

TEST_F(DocumentFilesTest, ACancelledOpenReappliesTheMenuLevel) {
  settings.Write("Menu", "MenuSystem", "beginner");
  // The level takes effect only once the preferences are read again, so the setting has to be
  // written first.
  window->LoadPreferences();
  const auto page = dir.WriteFile("p.htm", "x");
  prompts.files.push_back(page.string());
  files().OpenDocumentDialog();
  DocumentWindow* doc = window->ActiveDocument();
  ASSERT_NE(doc->item("mnuBanner"), nullptr);
  EXPECT_TRUE(doc->item("mnuBanner")->isVisible()) << "an opened document shows every item";
  // An empty optional in the queue stands for the user cancelling the dialog. No document is
  // opened, yet the active one must return to the beginner menus.
  prompts.files.push_back(std::nullopt);
  files().OpenDocumentDialog();
  EXPECT_FALSE(doc->item("mnuBanner")->isVisible());
}

TEST_F(DocumentFilesTest, SaveAsAddsTheFileToTheRecentList) {
  const std::string path = (dir.path() / "saved.htm").string();
  prompts.files.push_back(path);
  SaveActiveAs(*window);
  EXPECT_EQ(settings.Read("Startup", "RecentFile1", ""), path);
  prompts.files.push_back(std::nullopt);
  SaveActiveAs(*window);  // cancelled: nothing changes
  // "Not Used" is also the fallback passed to Read, so an entry that was never written gives the
  // expected value.
  EXPECT_EQ(settings.Read("Startup", "RecentFile2", "Not Used"), "Not Used");
}

TEST_F(DocumentFilesTest, InsertFilePutsTheBytesAtTheCaret) {
  // The length is given because the constructor would otherwise stop at the NUL: four characters
  // of <HR>, the NUL and \xFF make 6.
  const auto part = dir.WriteFile("part.htm", std::string("<HR>\0\xFF", 6));
  EditSurface& ed = window->ActiveDocument()->editor();
  ed.SetText("ab");
  ed.SetSelStart(1);
  prompts.files.push_back(part.string());
  files().InsertFile();
  // The literal is split because b is a hex digit and would be read as part of the \xFF escape.
  // The length is 1 + 6 + 1 = 8.
  EXPECT_EQ(ed.Text(), std::string("a<HR>\0\xFF"
                                   "b",
                                   8));
  // The caret ends after the inserted bytes: 1 + 6 = 7.
  EXPECT_EQ(ed.SelStart(), 7);
  EXPECT_EQ(prompts.fileRequests.back().title, "Insert File...");
  prompts.files.push_back(std::nullopt);
  files().InsertFile();
  EXPECT_EQ(prompts.fileRequests.back().fileName, part.string()) << "the last name stays preset";
  prompts.files.push_back((dir.path() / "nothing.htm").string());
  files().InsertFile();  // cannot be opened: no message
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(DocumentFilesTest, UnixFilesGainCarriageReturnsAndLoseThemOnExport) {
  const auto lf = dir.WriteFile("lf.htm", "one\ntwo\nthree");
  const auto crlf = dir.WriteFile("crlf.htm", "a\r\nb");
  DocumentWindow* doc = files().LoadUnixFile(lf.string());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->editor().Text(), "one\r\ntwo\r\nthree");
  EXPECT_FALSE(state.DocumentStates[doc->SlotIndex()].Dirty);
  const std::string out = (dir.path() / "out.htm").string();
  prompts.files.push_back(out);
  files().ExportUnixFile();
  // Export drops the carriage returns inside the text, but the closing line end is still CR LF.
  EXPECT_EQ(TempDir::ReadFile(out), "one\ntwo\nthree\r\n");
  EXPECT_EQ(doc->Caption(), lf.string()) << "export keeps the caption";
  EXPECT_EQ(prompts.fileRequests.back().title, "Save UNIX File As...");

  DocumentWindow* twice = files().LoadUnixFile(crlf.string());
  ASSERT_NE(twice, nullptr);
  // The import puts a CR before each LF without looking for one already there, so a file with CR
  // LF ends up with two.
  EXPECT_EQ(twice->editor().Text(), "a\r\r\nb");
  const auto tmpl = dir.WriteFile("t.qmt", "x\n");
  DocumentWindow* untitled = files().LoadUnixFile(tmpl.string());
  ASSERT_NE(untitled, nullptr);
  EXPECT_EQ(untitled->Caption(), "Untitled:" + std::to_string(untitled->SlotIndex()));
}

TEST_F(DocumentFilesTest, AFailedExportSaysSo) {
  // The parent folders do not exist, so the file cannot be created and the export stops at opening
  // it.
  prompts.files.push_back((dir.path() / "no" / "such" / "folder.htm").string());
  files().ExportUnixFile();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Error encountered while trying to open file.");
  EXPECT_EQ(prompts.messages[0].title, "Open Error");
}

}  // namespace
}  // namespace qm
