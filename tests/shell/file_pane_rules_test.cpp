// The file pane's rules, headless: what a double-click, "&Open Web Page" and
// a drop do with a file name, how paths are joined and what a folder lists.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "base/memory_edit_surface.h"
#include "files/recent_files.h"
#include "shell/file_pane_rules.h"
#include "support/fake_workspace.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

// One file name with the outcome of the three ways to use it. The label becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct NameCase {
  const char* label;
  const char* name;
  FileChoice doubleClick;  // endings without regard to case
  FileChoice drop;         // endings exactly as written
  bool openButtonOpens;    // an ending of "htm" or "html", any case
};

using C = FileChoice;
// The endings differ in small ways. "xhtml" has no dot yet opens, as "html" is enough for a
// double-click and a drop, but "a.shtm" does nothing there because the short form needs ".htm".
// The open button takes both, since it looks for just "htm" or "html" at the end.
const NameCase kNames[] = {
    {"html", "page.html", C::OpenPage, C::Link, true},
    {"htm", "page.htm", C::OpenPage, C::Link, true},
    {"upperHtm", "PAGE.HTM", C::OpenPage, C::Nothing, true},
    {"dotlessHtml", "xhtml", C::OpenPage, C::Link, true},
    {"shtm", "a.shtm", C::Nothing, C::Nothing, true},
    {"gif", "pic.gif", C::InsertImage, C::InsertImage, false},
    {"upperGif", "PIC.GIF", C::InsertImage, C::Nothing, false},
    {"jpg", "pic.jpg", C::InsertImage, C::InsertImage, false},
    {"jpeg", "pic.jpeg", C::Nothing, C::Nothing, false},
    {"text", "notes.txt", C::Nothing, C::Nothing, false},
    {"none", "", C::Nothing, C::Nothing, false},
};

class FilePaneNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FilePaneNameTest, DoubleClickDropAndOpenButton) {
  const NameCase& c = GetParam();
  EXPECT_EQ(DoubleClickChoice(c.name), c.doubleClick);
  EXPECT_EQ(DropChoice(c.name), c.drop);
  EXPECT_EQ(OpenWebPageOpens(c.name), c.openButtonOpens);
}

INSTANTIATE_TEST_SUITE_P(Names, FilePaneNameTest, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.label); });

// A drop on the text "see word", where position 4 is just before "word". A selection length of 0
// means a plain caret.
struct DropCase {
  const char* label;
  const char* name;
  long selStart;
  long selLength;
  const char* text;  // "see word" after the drop
  long caret;
};

// The caret ends after what went in, except for a link without text, where it waits between the
// tags. For a.htm over "word" that is 4 + 16 + 4 + 4 = 28; for a.html at the caret it is 4 + 17 =
// 21, just before the closing tag. A refused file leaves text and caret as they were.
const DropCase kDrops[] = {
    {"pageOnSelectedWord", "a.htm", 4, 4, "see <A HREF=\"a.htm\">word</A>", 28},
    {"pageAtCaret", "a.html", 4, 0, "see <A HREF=\"a.html\"></A>word", 21},
    {"imageAtCaret", "b.gif", 4, 0, "see <IMG SRC=\"b.gif\">word", 21},
    {"imageOverSelection", "b.jpg", 4, 4, "see <IMG SRC=\"b.jpg\">", 21},
    {"upperCaseImage", "B.GIF", 4, 0, "see word", 4},
    {"otherFile", "c.txt", 4, 4, "see word", 4},
};

class FileDropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(FileDropTest, GoesInAtTheCaretOrOverTheSelection) {
  const DropCase& c = GetParam();
  MemoryEditSurface ed;
  ed.SetText("see word");
  ed.SetSelStart(c.selStart);
  ed.SetSelLength(c.selLength);
  DropFileOnEditor(ed, c.name);
  EXPECT_EQ(ed.Text(), c.text);
  EXPECT_EQ(ed.SelStart(), c.caret);
  // The editor is asked to take the focus once in every case, including the files that insert
  // nothing.
  EXPECT_EQ(ed.focusRequests(), 1);
}

INSTANTIATE_TEST_SUITE_P(Drops, FileDropTest, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(FilePaneRules, PathsJoinWithOneSeparator) {
  EXPECT_EQ(FilePanePath("/srv/www", "a.htm"), "/srv/www/a.htm");
  EXPECT_EQ(FilePanePath("/", "a.htm"), "/a.htm") << "a root gives no doubled separator";
  EXPECT_EQ(FilePanePath("/srv/www/", "a.htm"), "/srv/www/a.htm");
  EXPECT_EQ(BareFileName("/srv/www/a.htm"), "a.htm");
  EXPECT_EQ(BareFileName("a.htm"), "a.htm");
  // The chain runs from the root down to the folder itself, each entry a full path, and the root
  // alone gives a single entry.
  EXPECT_EQ(FolderChain("/srv/www"), (std::vector<std::string>{"/", "/srv", "/srv/www"}));
  EXPECT_EQ(FolderChain("/"), (std::vector<std::string>{"/"}));
}

TEST(FilePaneRules, ThePatternsTrailingBlankStillListsGifImages) {
  // The blank at the end of the pattern text must be dropped, or the last pattern would ask for
  // names ending in "gif " and find none.
  EXPECT_EQ(FilePanePatterns(kFilePanePattern), (std::vector<std::string>{"*.jpg", "*.html", "*.htm", "*.gif"}));
  const std::vector<std::string> names = {"a.gif", "b.GIF", "c.htm", "d.html", "e.jpg", "f.txt", "g.jpeg", "h.htm.bak"};
  // Case doesn't matter, so b.GIF is listed. A pattern has to match up to the end of the name,
  // which leaves out h.htm.bak, and g.jpeg isn't covered by "*.jpg".
  EXPECT_EQ(FilesMatching(names, kFilePanePattern),
            (std::vector<std::string>{"a.gif", "b.GIF", "c.htm", "d.html", "e.jpg"}));
}

TEST(FilePaneRules, NamesBecomeDocumentText) {
  // The two bytes C3 A9 are one character, E9, which fits in a single byte. A character beyond
  // that range becomes a numeric reference: E2 82 AC is code 8364. Bytes that don't form valid
  // UTF-8 are kept as they are, so no name is lost.
  EXPECT_EQ(FileNameAsDocumentText("caf\xC3\xA9.htm"), "caf\xE9.htm") << "UTF-8 shows as the character";
  EXPECT_EQ(FileNameAsDocumentText("caf\xE9.htm"), "caf\xE9.htm") << "other bytes go in unchanged";
  EXPECT_EQ(FileNameAsDocumentText("\xE2\x82\xAC.htm"), "&#8364;.htm");
  EXPECT_EQ(FileNameAsDocumentText("a\xC3"), "a\xC3") << "a cut-off sequence is not UTF-8";
}

TEST(FilePaneRules, LayoutFollowsThePaneAndNeverGoesBelowZero) {
  // At 6000 the list is 2475 less than the pane and the button stands 450 above its bottom. Taking
  // the same amounts from 1000 and 100 would give -1475 and -350, and both are held at 0.
  EXPECT_EQ(LayOutFilePane(6000).fileListHeight, 3525);
  EXPECT_EQ(LayOutFilePane(6000).buttonTop, 5550);
  EXPECT_EQ(LayOutFilePane(1000).fileListHeight, 0);
  EXPECT_EQ(LayOutFilePane(100).buttonTop, 0);
}

TEST(FilePaneRules, AFolderListsItsSubfoldersAndMatchingFilesByName) {
  TempDir dir;
  // c.txt fails the pattern and .hidden.htm is left out although its ending matches. The name with
  // the lone E9 byte isn't valid UTF-8 and must still come back byte for byte.
  for (const char* name : {"b.htm", "A.GIF", "c.txt", ".hidden.htm", "caf\xE9.html"}) dir.WriteFile(name, "x");
  std::filesystem::create_directory(dir.path() / "sub");
  std::filesystem::create_directory(dir.path() / "Images");
  const PaneFolder listing = ReadPaneFolder(dir.path().native(), kFilePanePattern);
  EXPECT_FALSE(listing.error);
  EXPECT_EQ(listing.folders, (std::vector<std::string>{"Images", "sub"}));
  EXPECT_EQ(listing.files, (std::vector<std::string>{"A.GIF", "b.htm", "caf\xE9.html"}));

  std::filesystem::remove_all(dir.path() / "sub");
  // A folder that has gone is reported through the error flag, not by an exception, so callers
  // have to look at the flag.
  EXPECT_TRUE(ReadPaneFolder((dir.path() / "sub").native(), kFilePanePattern).error) << "a folder removed";
}

TEST(FilePaneRules, TenThousandFilesListQuickly) {
  TempDir dir;
  // Each temporary stream creates an empty file and closes it at once, so no handles pile up. The
  // clock starts after this loop, and only the listing is timed.
  for (int i = 0; i < 10000; ++i) std::ofstream((dir.path() / ("p" + std::to_string(i) + ".htm")).native());
  const auto start = std::chrono::steady_clock::now();
  const PaneFolder listing = ReadPaneFolder(dir.path().native(), kFilePanePattern);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(listing.files.size(), 10000u);
  EXPECT_LT(took, std::chrono::seconds(1));
}

class FilePaneCommands : public ::testing::Test {
 protected:
  FakeWorkspace ws;
  TempDir dir;
};

TEST_F(FilePaneCommands, DoubleClickOpensAPageAndRecordsIt) {
  dir.WriteFile("page.htm", "<P>hi</P>");
  EditSurface& first = ws.CreateDocumentWindow(ws.state().DocumentStates.FindFreeDocumentSlot(), "Untitled:1");
  FilePaneDoubleClick(ws, dir.path().native(), "page.htm");
  const std::string path = (dir.path() / "page.htm").native();
  // The page must open in a window of its own. Stopping here keeps the later checks from reading
  // the first window's editor by mistake; that window is checked at the end to be still empty.
  ASSERT_NE(ws.ActiveSlot(), 1);
  EXPECT_EQ(ws.Caption(ws.ActiveSlot()), path);
  EXPECT_EQ(ws.ActiveEditor()->Text(), "<P>hi</P>");
  EXPECT_EQ(ReadRecentFiles(ws.settings)[0], path);
  EXPECT_EQ(first.Text(), "");
}

TEST_F(FilePaneCommands, DoubleClickOnAnUpperCaseImageInsertsItsTag) {
  EditSurface& ed = ws.CreateDocumentWindow(ws.state().DocumentStates.FindFreeDocumentSlot(), "Untitled:1");
  ed.SetText("ab");
  ed.SetSelStart(1);
  // The count is taken after the window is set up, so that only the double-clicks are measured.
  const int focusBefore = ws.Doc(1)->editor.focusRequests();
  // No such file was written to the folder: the tag is made from the name alone, without the
  // folder, and goes in at the caret between "a" and "b".
  FilePaneDoubleClick(ws, dir.path().native(), "PIC.GIF");
  EXPECT_EQ(ed.Text(), "a<IMG SRC=\"PIC.GIF\">b");
  FilePaneDoubleClick(ws, dir.path().native(), "notes.txt");
  EXPECT_EQ(ed.Text(), "a<IMG SRC=\"PIC.GIF\">b");
  EXPECT_EQ(ws.Doc(1)->editor.focusRequests(), focusBefore + 2) << "each double-click hands the keyboard back";
}

TEST_F(FilePaneCommands, OpenWebPageOpensOnlyPages) {
  dir.WriteFile("a.HTM", "A");
  EditSurface& ed = ws.CreateDocumentWindow(ws.state().DocumentStates.FindFreeDocumentSlot(), "Untitled:1");
  // An image is ignored by this command, although a double-click would insert it, so the active
  // window and its text stay the same.
  FilePaneOpenWebPage(ws, dir.path().native(), "pic.gif");
  EXPECT_EQ(ws.ActiveSlot(), 1);
  EXPECT_EQ(ed.Text(), "");
  FilePaneOpenWebPage(ws, dir.path().native(), "a.HTM");
  EXPECT_NE(ws.ActiveSlot(), 1);
  EXPECT_EQ(ws.ActiveEditor()->Text(), "A");
}

TEST_F(FilePaneCommands, NothingBreaksWithoutADocumentOrAFile) {
  FilePaneDoubleClick(ws, dir.path().native(), "pic.gif");
  FilePaneOpenWebPage(ws, dir.path().native(), "");
  // Slot 0 means that no document is active: neither the image nor the empty name may create one.
  EXPECT_EQ(ws.ActiveSlot(), 0);
  // The name passes the page rule, so an open is really attempted; it fails on the missing file
  // and must end in a message.
  FilePaneDoubleClick(ws, dir.path().native(), "gone.htm");
  EXPECT_FALSE(ws.prompts.MessageTexts().empty()) << "the open failure is reported";
}

}  // namespace
}  // namespace qm
