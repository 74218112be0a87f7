// Replace and Replace All: what is replaced, how the run ends, its message
// byte for byte, and one undo step for the whole run.
#include <gtest/gtest.h>

#include "search/find_in_document.h"
#include "search/search_commands.h"
#include "search/search_state.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

// The two spaces before the number belong to the message, and the tests compare it whole.
const char kCount3[] = "Quillmark has completed searching the document.  A total of  3 replacements were made";

// One document window with the Replace dialog opened over it. ws is declared before ed because ed
// refers to a surface that ws creates, and members are initialised in the order of their
// declaration.
struct Page {
  explicit Page(const std::string& text, long caret = 0) : ed(ws.CreateDocumentWindow(1, "Untitled:1")) {
    ed.SetText(text);
    // Emptied so that CanUndo later tells only of what the replace did, not of loading the text.
    ed.EmptyUndoBuffer();
    ed.SetSelStart(caret);
    ws.Run("mnuReplace");
    SearchDialogOpened(ws);
  }
  // Returns a reference, so a test can change the record through it as well as read it.
  SearchState& s() { return ws.Record<SearchState>(); }

  FakeWorkspace ws;
  EditSurface& ed;
};

TEST(ReplaceAll, ThreeMatchesReportTheCountAndUndoAsOneStep) {
  Page p("The cat saw a Cat\r\nand a CAT.");
  ReplaceAllClicked(p.ws, "cat", "dog");
  EXPECT_EQ(p.ed.Text(), "The dog saw a dog\r\nand a dog.");
  EXPECT_EQ(p.ws.prompts.MessageTexts(), std::vector<std::string>{kCount3});
  EXPECT_TRUE(p.ws.prompts.modelessOpen.empty());
  EXPECT_EQ(p.s().ReplaceCount, 0);
  EXPECT_FALSE(p.s().SearchExhausted);
  EXPECT_EQ(p.s().LastSearchText, "cat");
  // The first line takes 17 characters and its CR LF two more, so the last "dog" starts at 25 and
  // ends at 28.
  EXPECT_EQ(p.ed.SelStart(), 28) << "the caret after the last replacement";
  // A single Undo brings back all three matches, and CanUndo is then false because the run left no
  // further step.
  p.ed.Undo();
  EXPECT_EQ(p.ed.Text(), "The cat saw a Cat\r\nand a CAT.");
  EXPECT_FALSE(p.ed.CanUndo());
}

TEST(ReplaceAll, NoMatchSaysTheSearchFinished) {
  Page p("nothing here");
  ReplaceAllClicked(p.ws, "cat", "dog");
  EXPECT_EQ(p.ws.prompts.MessageTexts(), std::vector<std::string>{"Quillmark has finished searching the document."});
  EXPECT_FALSE(p.ed.CanUndo());
  // A later search that runs out is a plain search again.
  p.s().SearchText = "zebra";
  FindInDocument(p.ws);
  EXPECT_EQ(p.ws.prompts.MessageTexts().back(), "Quillmark has finished searching the document.");
}

// The caret is an offset from 0, and down gives the direction of the run from there. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct RunCase {
  const char* name;
  const char* text;
  long caret;
  bool down;
  bool matchCase;
  const char* find;
  const char* replace;
  const char* expected;
};

class ReplaceAllRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(ReplaceAllRuns, EndAndNeverTouchTheirOwnReplacements) {
  const RunCase& c = GetParam();
  Page p(c.text, c.caret);
  SetSearchDirection(p.ws, c.down);
  SetMatchCase(p.ws, c.matchCase);
  ReplaceAllClicked(p.ws, c.find, c.replace);
  EXPECT_EQ(p.ed.Text(), c.expected);
  // However many matches there were, the user gets a single message at the end.
  EXPECT_EQ(p.ws.prompts.messages.size(), 1u);
}

// The direction decides which characters are left over. In "aaaaa" a run down takes the pairs at 0
// and 2 and leaves the last letter, giving "bba", while a run up takes those at 3 and 1 and leaves
// the first, giving "abb". A caret at 4 in "cat cat cat" stands at the second word, so a run down
// leaves the first alone.
INSTANTIATE_TEST_SUITE_P(
    Search, ReplaceAllRuns,
    ::testing::Values(RunCase{"DownWithTheFindTextInTheReplacement", "a a a", 0, true, false, "a", "aa", "aa aa aa"},
                      RunCase{"UpWithTheFindTextInTheReplacement", "a a a ", 6, false, false, "a", "aa", "aa aa aa "},
                      RunCase{"DownToNothingLeavesNoMatchBehind", "aaa", 0, true, false, "a", "", ""},
                      RunCase{"UpToNothingLeavesNoMatchBehind", "aaaa ", 5, false, false, "a", "", " "},
                      RunCase{"DownFromTheCaretOnly", "cat cat cat", 4, true, false, "cat", "dog", "cat dog dog"},
                      RunCase{"UpBeforeTheCaretOnly", "cat cat cat", 8, false, false, "cat", "dog", "dog dog cat"},
                      RunCase{"MatchesDoNotOverlap", "aaaaa", 0, true, false, "aa", "b", "bba"},
                      RunCase{"UpMatchesDoNotOverlap", "aaaaa", 5, false, false, "aa", "b", "abb"},
                      RunCase{"MatchCaseKeepsOtherLetters", "Cat cat CAT", 0, true, true, "cat", "dog", "Cat dog CAT"},
                      RunCase{"LineEndsAndQuotes", "<A\r\nHREF=\"x\"> <A\r\nHREF=\"x\">", 0, true, false,
                              "\r\nHREF=\"x\"", " HREF='y'", "<A HREF='y'> <A HREF='y'>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceAll, TheTextBetweenTheMatchesKeepsItsColours) {
  Page p("<B>cat</B> cat <I>");
  const Rgb red{255, 0, 50};
  // The tags are coloured and the words are not. Each "tiger" is two longer than "cat", so the
  // closing tag moves from 6 to 8 and the last tag from 15 to 19, and their colours must move with
  // them.
  p.ed.ColorRange(0, 3, red);
  p.ed.ColorRange(6, 4, red);
  p.ed.ColorRange(15, 3, red);
  ReplaceAllClicked(p.ws, "cat", "tiger");
  ASSERT_EQ(p.ed.Text(), "<B>tiger</B> tiger <I>");
  std::string shades;
  for (long i = 0; i < p.ed.Length(); ++i) shades += p.ed.ColorAt(i) == red ? 'r' : '.';
  EXPECT_EQ(shades, "rrr.....rrrr.......rrr");
}

TEST(ReplaceAll, ASelectedMatchIsReplacedToo) {
  Page p("cat cat");
  // Find leaves the first "cat" selected. A run that started after the selection would miss it and
  // give "cat dog".
  FindClicked(p.ws, "cat");
  ASSERT_EQ(p.ed.SelStart(), 0);
  ReplaceAllClicked(p.ws, "cat", "dog");
  EXPECT_EQ(p.ed.Text(), "dog dog");
}

TEST(ReplaceAll, APageGrownPast32KSaysSoOnceAndKeepsEverything) {
  // The page starts at 31,016 characters, below 32K. The first replacement adds 9,999 and takes it
  // past the limit, and the second grows it again without another warning.
  const std::string page = "<P>x</P>" + std::string(31000, ' ') + "<P>x</P>";
  Page p(page);
  const std::string longText(10000, 'y');
  ReplaceAllClicked(p.ws, "x", longText);
  EXPECT_EQ(p.ed.Text(), "<P>" + longText + "</P>" + std::string(31000, ' ') + "<P>" + longText + "</P>");
  const std::vector<std::string> expected{"Quillmark cannot edit files larger than 32K.",
                                          "Quillmark has completed searching the document.  A total of  2 "
                                          "replacements were made"};
  EXPECT_EQ(p.ws.prompts.MessageTexts(), expected);
}

TEST(Replace, ReplacesTheSelectionOnlyWhenItIsAMatch) {
  Page p("one cat, one Cat");
  p.ed.SetSelStart(0);
  p.ed.SetSelLength(3);  // "one": not what is searched for
  ReplaceClicked(p.ws, "cat", "dog");
  EXPECT_EQ(p.ed.Text(), "one cat, one Cat") << "acts as Find Next instead";
  EXPECT_EQ(p.ed.SelStart(), 4);
  // The click before selected "cat" at 4, so this one replaces it and leaves the caret at 7, after
  // "dog".
  ReplaceClicked(p.ws, "cat", "dog");
  EXPECT_EQ(p.ed.Text(), "one dog, one Cat");
  EXPECT_EQ(p.ed.SelStart(), 7) << "no search follows a replacement";
  // Nothing is selected now, so this click only finds the next match, and "Cat" counts as one
  // while Match Case is off.
  ReplaceClicked(p.ws, "cat", "dog");
  EXPECT_EQ(p.ed.SelText(), "Cat");
  SetMatchCase(p.ws, true);
  ReplaceClicked(p.ws, "cat", "dog");
  EXPECT_EQ(p.ed.Text(), "one dog, one Cat") << "with Match Case, Cat is no match";
}

}  // namespace
}  // namespace qm
