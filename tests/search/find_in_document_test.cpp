// Searching a document: where a search starts and which match it takes, the
// end of a search, and the tags the page builders look for without a word.
#include <gtest/gtest.h>

#include "search/find_in_document.h"
#include "search/search_commands.h"
#include "search/search_state.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

// One search: from is the offset it starts at, down its direction, and expected the offset of the
// match, or -1 for none.
struct MatchCase {
  const char* name;
  const char* text;
  const char* pattern;
  long from;
  bool down;
  long expected;
};

class FindMatchTest : public ::testing::TestWithParam<MatchCase> {};

// The two directions treat from differently. Downward, the first candidate is from itself, so 4
// finds the match at 4 and 5 goes on to 8. Upward, it is from - 2: 10 finds 8, but 9 starts at 7
// and finds 4, and anything below 2 has no candidate. An upward start past the end drops to the
// last offset where the pattern fits, so 100 in a text of 4 finds 1.
TEST_P(FindMatchTest, TakesTheFirstCandidateInItsDirection) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(FindMatch(c.text, c.pattern, c.from, c.down), c.expected);
}

// "cat cat cat": matches at 0, 4 and 8.
INSTANTIATE_TEST_SUITE_P(Search, FindMatchTest,
                         ::testing::Values(MatchCase{"DownFromZero", "cat cat cat", "cat", 0, true, 0},
                                           MatchCase{"DownStartsAtFromItself", "cat cat cat", "cat", 4, true, 4},
                                           MatchCase{"DownSkipsAMatchStartedBefore", "cat cat cat", "cat", 5, true, 8},
                                           MatchCase{"DownPastTheEnd", "cat", "cat", 4, true, -1},
                                           MatchCase{"DownAtTheEnd", "cat", "cat", 3, true, -1},
                                           MatchCase{"UpTriesFromMinusTwo", "cat cat cat", "cat", 10, false, 8},
                                           MatchCase{"UpMissesAMatchAtFromMinusOne", "xcat", "cat", 2, false, -1},
                                           MatchCase{"UpFromAMatchStartPlusOneTakesThePrevious", "cat cat cat", "cat",
                                                     9, false, 4},
                                           MatchCase{"UpFromTheStartFindsNothing", "cat", "cat", 0, false, -1},
                                           MatchCase{"UpFromOneFindsNothing", "cat", "cat", 1, false, -1},
                                           MatchCase{"UpFromTwoTriesOnlyZero", "cat", "cat", 2, false, 0},
                                           MatchCase{"UpPastTheEndTriesTheLastFit", "xcat", "cat", 100, false, 1},
                                           MatchCase{"EmptyPatternFindsNothing", "cat", "", 0, true, -1},
                                           MatchCase{"LongerThanTheText", "ca", "cat", 0, true, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// E9 becomes C9, but F7 is the division sign, FF has no capital within Latin-1 and 80 is no
// letter, so those three stay.
TEST(SearchUpper, RaisesLatin1LettersOnly) { EXPECT_EQ(SearchUpper("abz<\xE9\xF7\xFF\x80>"), "ABZ<\xC9\xF7\xFF\x80>"); }

// A document window with `text` and the caret at `caret`.
struct Doc {
  // The initialiser of ed uses ws, and members are initialised in the order of their declaration,
  // so ws must stay declared before ed. The text is set before the caret so that the caret has a
  // place to go.
  explicit Doc(const std::string& text, long caret = 0) : ed(ws.CreateDocumentWindow(1, "Untitled:1")) {
    ed.SetText(text);
    ed.SetSelStart(caret);
  }
  // The workspace's own record, by reference: what a test sets here is what the search reads, and
  // what the search leaves can be checked.
  SearchState& s() { return ws.Record<SearchState>(); }
  // Start and length in one string, so "9+3" means three bytes selected from offset 9.
  std::string Selected() { return std::to_string(ed.SelStart()) + "+" + std::to_string(ed.SelLength()); }

  FakeWorkspace ws;
  EditSurface& ed;
};

TEST(FindInDocument, ThreeMatchesThenF3FourTimesEndsWithTheMessageAndClosesTheDialogs) {
  Doc d("a cat, a Cat and a CAT.");
  OpenFindDialog(d.ws);
  SearchDialogOpened(d.ws);
  // Case is ignored unless MatchCase is set, so the matches lie at 2, 9 and 19. This call takes
  // the first, the next two commands take the others, and the one after that finds nothing.
  FindClicked(d.ws, "cat");
  EXPECT_EQ(d.Selected(), "2+3");
  d.ws.Run("mnuSFindNext");
  EXPECT_EQ(d.Selected(), "9+3");
  d.ws.Run("mnuSFindNext");
  EXPECT_EQ(d.Selected(), "19+3");
  EXPECT_TRUE(d.ws.prompts.modelessOpen.count("frmFind"));
  d.ws.Run("mnuSFindNext");
  EXPECT_EQ(d.ws.prompts.MessageTexts(), std::vector<std::string>{"Quillmark has finished searching the document."});
  EXPECT_EQ(d.ws.prompts.messages[0].title, "Quillmark 97");
  EXPECT_EQ(d.ws.prompts.messages[0].buttons, MessageButtons::Ok);
  // Running out closes the modeless dialog that was still open after the third match.
  EXPECT_TRUE(d.ws.prompts.modelessOpen.empty());
  EXPECT_TRUE(d.s().SearchExhausted);
  EXPECT_EQ(d.Selected(), "19+3") << "the last match stays selected";
  EXPECT_EQ(d.s().LastFoundStart, 19);
}

TEST(FindInDocument, MatchCaseTakesOnlyTheSameLetters) {
  Doc d("a cat, a Cat and a CAT.");
  d.s().SearchDown = 1;
  d.s().MatchCase = true;
  d.s().SearchText = "Cat";
  d.s().FreshSearch = true;
  EXPECT_TRUE(FindInDocument(d.ws));
  // The lower-case word at 2 is passed over, and the capitals at 19 do not count for the second
  // search.
  EXPECT_EQ(d.Selected(), "9+3");
  EXPECT_FALSE(FindInDocument(d.ws));
}

TEST(FindInDocument, AMovedCaretStartsTheSearchThereAndAFoundMatchIsSteppedOver) {
  Doc d("catcat");
  d.s().SearchDown = 1;
  d.s().SearchText = "cat";
  // The caret is compared with LastFoundStart to tell whether it still stands on the last match.
  // 99 differs from caret 0, so the search begins at 0; after that hit both are 0, so the next
  // search steps over it and finds 3.
  d.s().LastFoundStart = 99;
  EXPECT_TRUE(FindInDocument(d.ws)) << "caret 0 is not the last match: the match at 0 counts";
  EXPECT_EQ(d.Selected(), "0+3");
  EXPECT_TRUE(FindInDocument(d.ws));
  EXPECT_EQ(d.Selected(), "3+3");
  d.ed.SetSelStart(0);
  d.s().FreshSearch = true;
  // Caret and last match agree again, which alone would step over to 3; FreshSearch overrides that
  // and takes the match at 0.
  d.s().LastFoundStart = 0;
  EXPECT_TRUE(FindInDocument(d.ws)) << "a fresh search starts at the caret itself";
  EXPECT_EQ(d.Selected(), "0+3");
}

TEST(FindInDocument, UpFindsThePreviousMatchesAndNothingFromTheStart) {
  // The caret is at 11, the end of the text, so all three matches lie before it and are taken from
  // last to first. There is no wrapping round: after the match at 0 the search ends with its one
  // message.
  Doc d("cat cat cat", 11);
  d.s().SearchText = "CAT";
  d.s().SearchDown = 0;
  d.s().FreshSearch = true;
  EXPECT_TRUE(FindInDocument(d.ws));
  EXPECT_EQ(d.Selected(), "8+3");
  EXPECT_TRUE(FindInDocument(d.ws));
  EXPECT_EQ(d.Selected(), "4+3");
  EXPECT_TRUE(FindInDocument(d.ws));
  EXPECT_EQ(d.Selected(), "0+3");
  EXPECT_FALSE(FindInDocument(d.ws));
  EXPECT_EQ(d.ws.prompts.messages.size(), 1u);
}

TEST(FindInDocument, ThePageTagsAreLookedForSilently) {
  for (const char* tag : {"<HEAD>", "<TITLE>", "<BODY"}) {
    Doc d("no tags here", 3);
    d.s().SearchText = tag;
    d.s().SearchDown = 1;
    // A value other than the caret's 3, so the check below can tell that a failed search has
    // written it.
    d.s().LastFoundStart = 7;
    EXPECT_FALSE(FindInDocument(d.ws)) << tag;
    EXPECT_TRUE(d.ws.prompts.messages.empty()) << tag;
    EXPECT_FALSE(d.s().SearchExhausted) << tag;
    EXPECT_EQ(d.s().LastFoundStart, 3) << tag << ": the caret is recorded all the same";
  }
  Doc d("no tags here");
  // Silence depends on the exact search text: this tag is missing too, yet its search ends with
  // the message.
  d.s().SearchText = "</TITLE>";  // not one of them
  FindInDocument(d.ws);
  EXPECT_EQ(d.ws.prompts.messages.size(), 1u);
}

TEST(FindInDocument, ACaretBeyond32767SearchesFromThatCaret) {
  // The matches are at 40000 and 40000 + 3 + 100 = 40103. From caret 40010 only the second lies
  // ahead, and both offsets are too large for a signed 16-bit number.
  const std::string text = std::string(40000, 'x') + "cat" + std::string(100, 'x') + "cat";
  Doc d(text, 40010);
  d.s().SearchText = "cat";
  d.s().SearchDown = 1;
  EXPECT_TRUE(FindInDocument(d.ws));
  EXPECT_EQ(d.ed.SelStart(), 40103);
  EXPECT_EQ(d.s().LastFoundStart, 40103);
  EXPECT_FALSE(FindInDocument(d.ws)) << "steps past the match it stands on";
}

TEST(FindInDocument, OddSearchTextsAreBytesLikeAnyOther) {
  Doc d("<P CLASS=\"x\">\r\nnext &#8364; \xE9t\xE9");
  d.s().SearchDown = 1;
  // The quotes and the line break are matched literally, and the reference is not decoded. The
  // last two differ from the text in case only, one of them in Latin-1 letters.
  for (const char* what : {"\"x\">\r\nn", "&#8364;", "\xC9T\xC9", "<p"}) {
    d.s().SearchText = what;
    // Each round starts again from the top, because the last text matches at 0, before the places
    // found earlier.
    d.ed.SetSelStart(0);
    d.s().FreshSearch = true;
    EXPECT_TRUE(FindInDocument(d.ws)) << what;
  }
}

TEST(SearchCommands, TheDialogsOpenWithTheSelectionOrTheLastTextAndStartFresh) {
  Doc d("one two");
  std::vector<std::pair<std::string, bool>> fills;
  for (const char* name : {"frmFind", "Replace"})
    d.ws.prompts.onModeless[name] = [&fills](const DialogModel& m) {
      // The cast to a reference throws if a dialog is opened with another kind of model, so a
      // wrong fill cannot pass unnoticed.
      const auto& fill = dynamic_cast<const SearchDialogFill&>(m);
      fills.emplace_back(fill.findText, fill.replaceFirst);
    };
  d.s().LastSearchText = "last";
  d.ws.Run("mnuSFind");
  EXPECT_TRUE(d.s().FreshSearch);
  d.ed.SetSelStart(4);
  d.ed.SetSelLength(3);
  d.ws.Run("mnuReplace");
  // With nothing selected, Find offers the last text; with "two" selected at 4, Replace offers the
  // selection instead. The flag tells the two dialogs apart.
  EXPECT_EQ(fills, (std::vector<std::pair<std::string, bool>>{{"last", false}, {"two", true}}));
  EXPECT_EQ(d.ws.prompts.modelessShown, (std::vector<std::string>{"frmFind", "Replace"}));
}

TEST(SearchCommands, F3WithoutASearchTextOpensFind) {
  Doc d("one");
  // The search text is still empty, so there is nothing to repeat and the command opens the dialog
  // instead of searching.
  d.ws.Run("mnuSFindNext");
  EXPECT_EQ(d.ws.prompts.modelessShown, std::vector<std::string>{"frmFind"});
  FakeWorkspace none;
  none.Run("mnuSFindNext");
  none.Run("mnuSFind");
  EXPECT_TRUE(none.prompts.modelessShown.empty()) << "no document, no dialog";
}

TEST(SearchCommands, CancelKeepsTheTextAndTheBoxState) {
  Doc d("one");
  // Opening the dialog sets the direction to down, which the next call then turns round.
  SearchDialogOpened(d.ws);
  EXPECT_EQ(d.s().SearchDown, 1);
  SetSearchDirection(d.ws, false);
  EXPECT_EQ(d.s().SearchDown, 0);
  d.s().MatchCase = true;
  // The typed text and the state of the case box are both stored, so the false here replaces the
  // true set just above.
  SearchCancelled(d.ws, "typed", false);
  EXPECT_EQ(d.s().SearchText, "typed");
  EXPECT_FALSE(d.s().MatchCase);
  EXPECT_EQ(d.s().LastSearchText, "") << "only a search offers its text again";
}

}  // namespace
}  // namespace qm
