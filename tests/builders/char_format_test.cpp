// Format Characters without its dialog: the tag pair it builds and how it
// goes around the selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builders/char_format.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

// Looks each tag up in kCharStyles and sets the flag at the same index, so a case can name tags
// and not positions. The order of the arguments is lost: With({"EM", "B"}) gives the same model as
// With({"B", "EM"}). A tag that matches no row sets nothing and raises no error.
CharFormatModel With(std::initializer_list<std::string_view> styleTags) {
  CharFormatModel m;
  for (std::string_view tag : styleTags)
    for (std::size_t i = 0; i < kCharStyles.size(); ++i)
      if (kCharStyles[i].tag == tag) m.styles[i] = true;
  return m;
}

TEST(CharFormat, FontPartsSizesAndPositions) {
  struct Case {
    const char* name;
    CharFormatModel model;
    std::string open;
    std::string close;
  };
  // Hands a default model to the given lambda and returns it changed, so each case spells out just
  // the fields that differ from an untouched dialog.
  auto m = [](auto change) {
    CharFormatModel model;
    change(model);
    return model;
  };
  const std::vector<Case> cases{
      {"nothing chosen", CharFormatModel(), "", ""},
      {"face", m([](auto& x) { x.face = "Arial"; }), "<FONT FACE=\"Arial\">", "</FONT>"},
      {"colour", m([](auto& x) { x.color = "FF0000"; }), "<FONT COLOR=FF0000>", "</FONT>"},
      {"1 - small", m([](auto& x) { x.size = "1 - small"; }), "<FONT SIZE=1>", "</FONT>"},
      {"7 - large", m([](auto& x) { x.size = "7 - large"; }), "<FONT SIZE=7>", "</FONT>"},
      {"4 typed", m([](auto& x) { x.size = "4"; }), "<FONT SIZE=4>", "</FONT>"},
      {"size box emptied", m([](auto& x) { x.size = ""; }), "", ""},
      {"Subscript", m([](auto& x) { x.position = "Subscript"; }), "<SUB>", "</SUB>"},
      {"Superscript", m([](auto& x) { x.position = "Superscript"; }), "<SUP>", "</SUP>"},
      {"another position typed", m([](auto& x) { x.position = "superscript"; }), "", ""},
      {"a colour typed as zz is written as typed", m([](auto& x) {
         // The colour is set before the face, yet FACE comes first in the expected tag: the order
         // of the attributes is fixed by the builder, not by the order of assignment.
         x.color = "zz";
         x.face = "Times New Roman";
       }),
       "<FONT FACE=\"Times New Roman\" COLOR=zz>", "</FONT>"},
      {"the example",
       [] {
         // The nesting to keep: FONT outermost, then the styles in table order, then the position
         // innermost. The closing half runs backwards through the same list, and the FONT
         // attributes are not repeated there.
         CharFormatModel x = With({"B", "EM"});
         x.face = "Arial";
         x.color = "FF0000";
         x.size = "1 - small";
         x.position = "Superscript";
         return x;
       }(),
       "<FONT FACE=\"Arial\" COLOR=FF0000 SIZE=1><B><EM><SUP>", "</SUP></EM></B></FONT>"},
      {"only blink", With({"BLINK"}), "<BLINK>", "</BLINK>"},
      {"every style with a subscript",
       [] {
         CharFormatModel x = With({"B", "I", "U", "S", "TT", "CITE", "CODE", "DFN", "EM", "KBD", "PERSON", "SAMP",
                                   "STRONG", "VAR", "BLINK"});
         x.position = "Subscript";
         return x;
       }(),
       "<B><I><U><S><TT><CITE><CODE><DFN><EM><KBD><PERSON><SAMP><STRONG><VAR><BLINK><SUB>",
       "</SUB></BLINK></VAR></STRONG></SAMP></PERSON></KBD></EM></DFN></CODE></CITE></TT></S></U></I></B>"},
  };
  for (const Case& c : cases) {
    const TagPair tags = c.model.Tags();
    // The case name goes into the failure text because one loop runs the whole table.
    EXPECT_EQ(tags.OpenTag, c.open) << c.name;
    EXPECT_EQ(tags.CloseTag, c.close) << c.name;
  }
}

// Start 4 and length 3 select "two" in "one two three", which leaves text on both sides to show
// that it stays as it was.
class CharFormatCommand : public ::testing::Test {
 protected:
  CharFormatCommand() {
    EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
    ed.SetText("one two three");
    ed.SetSelStart(4);
    ed.SetSelLength(3);
  }
  EditSurface& Ed() { return *ws.ActiveEditor(); }
  FakeWorkspace ws;
};

TEST_F(CharFormatCommand, OkWrapsTheSelectionAndKeepsItSelected) {
  // The queued function answers in place of the dialog: it gets the model as the command opened
  // it, and returning true stands for OK. The cast to a reference throws if another kind of model
  // arrives.
  ws.prompts.dialogs["FormatChar"].push_back([](DialogModel& opened) {
    auto& model = dynamic_cast<CharFormatModel&>(opened);
    EXPECT_EQ(model.size, "Default");
    EXPECT_EQ(model.position, "Normal");
    model.styles[14] = true;  // Blink
    return true;
  });
  EXPECT_TRUE(ws.Run("mnuFormatChar"));
  EXPECT_EQ(Ed().Text(), "one <BLINK>two</BLINK> three");
  // The selection has to move with the text: the 7 characters of <BLINK> push "two" from 4 to 11.
  EXPECT_EQ(Ed().SelText(), "two");
  EXPECT_EQ(ws.appState.tags.OpenTag, "<BLINK>");
  // The snapshot holds the text from before the wrap.
  EXPECT_EQ(ws.appState.snapshot.CapturedText, "one two three");
}

TEST_F(CharFormatCommand, OkWithNothingChosenWrapsInNothingAndCancelChangesNothing) {
  // A pair from earlier is put in first, so that a cancel, which keeps it, can be told from an OK,
  // which replaces it even with two empty strings.
  ws.appState.tags = {"<B>", "</B>"};
  ws.prompts.dialogs["FormatChar"].push_back([](DialogModel&) { return false; });
  ws.Run("mnuFormatChar");
  EXPECT_EQ(ws.appState.tags.OpenTag, "<B>") << "a cancelled dialog leaves the pending pair";
  ws.prompts.dialogs["FormatChar"].push_back([](DialogModel&) { return true; });
  ws.Run("mnuFormatChar");
  EXPECT_EQ(Ed().Text(), "one two three");
  EXPECT_EQ(Ed().SelText(), "two");
  EXPECT_EQ(ws.appState.tags.OpenTag, "");
  EXPECT_EQ(ws.appState.tags.CloseTag, "");
}

}  // namespace
}  // namespace qm
