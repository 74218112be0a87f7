// The toolbox's buttons, headless: what each one does to an empty selection
// and to a selected word in the active document.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/builder_model.h"
#include "shell/toolbox_table.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

// A miss records a non-fatal failure and returns the first row, so the caller still gets a valid
// reference and runs on with the wrong button. The table must not be empty.
const ToolboxButtonRow& Button(std::string_view name) {
  for (const ToolboxButtonRow& b : ToolboxButtons())
    if (b.name == name) return b;
  ADD_FAILURE() << "no button " << name;
  return ToolboxButtons().front();
}

// What one button is expected to do. The caption is kept apart from the tag because the two can
// differ: tbListing is captioned LIST but inserts LISTING.
struct Case {
  const char* name;
  const char* caption;
  const char* overWord;  // "say word now" with "word" selected
  const char* atCaret;   // "say word now", caret before "word"
  // Counted from 0. The caret starts at 4, after "say ", and ends past the opening tag: 4 + 3 = 7
  // for tbP, 4 + 4 = 8 for tbHR.
  long caretAfter;       // where the caret ends in the empty case
};

// Wrapped: the word stays selected between the tags; empty: the caret goes
// between them. Inserted: the text replaces the word.
const Case kCases[] = {
    {"tbP", "<P>", "say <P>word</P> now", "say <P></P>word now", 7},
    {"tbHR", "<HR>", "say <HR> now", "say <HR>word now", 8},
    {"tbBR", "<BR>", "say <BR> now", "say <BR>word now", 8},
    {"tbAddress", "<ADDRESS>", "say <ADDRESS>word</ADDRESS> now", "say <ADDRESS></ADDRESS>word now", 13},
    {"tbComment", "<!-- -->", "say <!--word--> now", "say <!---->word now", 8},
    {"tbListing", "<LIST>", "say <LISTING>word</LISTING> now", "say <LISTING></LISTING>word now", 13},
    {"tbPre", "<PRE>", "say <PRE>word</PRE> now", "say <PRE></PRE>word now", 9},
    {"tbParagraphHR", "<HR>", "say <HR> now", "say <HR>word now", 8},
    {"tbCode", "<CODE>", "say <CODE>word</CODE> now", "say <CODE></CODE>word now", 10},
    {"tbEm", "<EM>", "say <EM>word</EM> now", "say <EM></EM>word now", 8},
    {"tbFn", "<FN>", "say <FN>word</FN> now", "say <FN></FN>word now", 8},
    {"tbKbd", "<KBD>", "say <KBD>word</KBD> now", "say <KBD></KBD>word now", 9},
    {"tbSamp", "<SAMP>", "say <SAMP>word</SAMP> now", "say <SAMP></SAMP>word now", 10},
    {"tbStrong", "<STRONG>", "say <STRONG>word</STRONG> now", "say <STRONG></STRONG>word now", 12},
    {"tbVar", "<VAR>", "say <VAR>word</VAR> now", "say <VAR></VAR>word now", 9},
    {"tbS", "<S>", "say <S>word</S> now", "say <S></S>word now", 7},
    {"tbSub", "<SUB>", "say <SUB>word</SUB> now", "say <SUB></SUB>word now", 9},
    {"tbSup", "<SUP>", "say <SUP>word</SUP> now", "say <SUP></SUP>word now", 9},
    {"tbTT", "<TT>", "say <TT>word</TT> now", "say <TT></TT>word now", 8},
    {"tbBlink", "<BLINK>", "say <BLINK>word</BLINK> now", "say <BLINK></BLINK>word now", 11},
    {"tbCenter", "<CENTER>", "say <CENTER>word</CENTER> now", "say <CENTER></CENTER>word now", 12},
    {"tbNobr", "<NOBR>", "say <NOBR>word</NOBR> now", "say <NOBR></NOBR>word now", 10},
    {"tbWbr", "<WBR>", "say <WBR> now", "say <WBR>word now", 9},
    {"tbTable", "<TABLE>", "say <TABLE>word</TABLE> now", "say <TABLE></TABLE>word now", 11},
    {"tbTD", "<TD>", "say <TD>word</TD> now", "say <TD></TD>word now", 8},
    {"tbTH", "<TH>", "say <TH>word</TH> now", "say <TH></TH>word now", 8},
    {"tbTR", "<TR>", "say <TR>word</TR> now", "say <TR></TR>word now", 8},
};

// Holds no state: the test body builds its own workspace, so one button's edits cannot reach the
// next case.
class ToolboxButtonTest : public ::testing::TestWithParam<Case> {};

TEST_P(ToolboxButtonTest, ActsOnASelectedWordAndOnAnEmptySelection) {
  const Case& c = GetParam();
  const ToolboxButtonRow& button = Button(c.name);
  EXPECT_EQ(button.caption, c.caption);

  FakeWorkspace ws;
  EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
  ed.SetText("say word now");
  // The word starts at offset 4 and is 4 characters long, so the selection runs from offset 4 up
  // to 8.
  ed.SetSelStart(4);
  ed.SetSelLength(4);
  RunToolboxButton(ws, ws.handlers, button);
  EXPECT_EQ(ed.Text(), c.overWord);
  EXPECT_GT(ws.Doc(1)->editor.focusRequests(), 0) << "the keyboard goes back to the document";

  // The same surface is used again, so the text is put back first. Only the start is set here: the
  // case counts on the selection being empty after these two calls, and a leftover one would show
  // up as a wrong text.
  ed.SetText("say word now");
  ed.SetSelStart(4);
  RunToolboxButton(ws, ws.handlers, button);
  EXPECT_EQ(ed.Text(), c.atCaret);
  EXPECT_EQ(ed.SelStart(), c.caretAfter);
  EXPECT_EQ(ed.SelLength(), 0);
}

// The button's name becomes the last part of the test's name, so case names must be unique and
// keep to characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(EveryTagButton, ToolboxButtonTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToolboxTable, EveryButtonIsCoveredOnceAndNamedUniquely) {
  std::set<std::string_view> names;
  // Groups and buttons go into one set, so a group may not share a button's name either. The
  // second member of insert's result is false for a name already present.
  for (const ToolboxGroupRow& g : ToolboxGroups()) EXPECT_TRUE(names.insert(g.name).second) << g.name;
  for (const ToolboxButtonRow& b : ToolboxButtons()) EXPECT_TRUE(names.insert(b.name).second) << b.name;
  EXPECT_EQ(ToolboxGroups().size(), 5u);
  // 27 cases plus tbRule and tbMailto make 29. A button added to the table without a case breaks
  // this count; a case without a button fails in the lookup instead.
  EXPECT_EQ(ToolboxButtons().size(), std::size(kCases) + 2) << "the cases and the two dialog buttons";
}

TEST(ToolboxTable, TheTableButtonDescribesTheTableElement) {
  EXPECT_EQ(Button("tbTable").status, "Defines a table");
  EXPECT_EQ(Button("tbListing").status, "Indicates that text appears as an example computer listing");
}

TEST(ToolboxTable, OpenTagButtonsTakeTheUndoSnapshotAndSetTheOpenTag) {
  FakeWorkspace ws;
  EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
  ed.SetText("a b");
  ed.SetSelStart(1);
  RunToolboxButton(ws, ws.handlers, Button("tbWbr"));
  EXPECT_EQ(ws.state().tags.OpenTag, "<WBR>");
  // The snapshot has to be taken before the tag goes in: it holds the old text and the caret at 1,
  // not the text with WBR in it.
  EXPECT_EQ(ws.state().snapshot.CapturedText, "a b");
  EXPECT_EQ(ws.state().snapshot.CapturedSelStart, 1);
}

TEST(ToolboxTable, DialogButtonsOpenTheirBuildersAndNothingRunsWithoutADocument) {
  FakeWorkspace ws;
  // No document window exists yet, so the dialog buttons too have to return without opening
  // anything.
  for (const ToolboxButtonRow& b : ToolboxButtons()) RunToolboxButton(ws, ws.handlers, b);
  EXPECT_TRUE(ws.prompts.dialogsRun.empty());

  EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
  ed.SetText("x");
  // Both answers return false and leave the model alone. The text check below expects such a run
  // to insert nothing.
  ws.prompts.dialogs["HRForm"].push_back([](DialogModel&) { return false; });
  ws.prompts.dialogs["MailToForm"].push_back([](DialogModel&) { return false; });
  RunToolboxButton(ws, ws.handlers, Button("tbRule"));
  RunToolboxButton(ws, ws.handlers, Button("tbMailto"));
  EXPECT_EQ(ws.prompts.dialogsRun, (std::vector<std::string>{"HRForm", "MailToForm"}));
  EXPECT_EQ(ed.Text(), "x");
  // Focus returns to the document even though neither dialog changed it.
  EXPECT_GT(ws.Doc(1)->editor.focusRequests(), 0);
}

}  // namespace
}  // namespace qm
