// Web Page Properties and META Tags without their dialogs: the attributes
// and tags they build, and where they write them into a page.
#include <gtest/gtest.h>

#include "builders/page_properties.h"
#include "search/find_in_document.h"
#include "search/search_state.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

using P = PagePropertiesModel;

// One field of the model with the text it adds to the BODY tag. Each expected text begins with a
// blank, so it can go straight after "<BODY" or after another attribute.
struct AttributeCase {
  const char* name;
  std::string_view field;
  const char* value;
  const char* expected;
};

class BodyAttributes : public ::testing::TestWithParam<AttributeCase> {};

// The other fields stay empty and must add nothing, since the whole result is compared.
TEST_P(BodyAttributes, EachFieldAloneGivesItsAttribute) {
  P model;
  model.SetField(GetParam().field, GetParam().value);
  EXPECT_EQ(model.BodyAttributes(), GetParam().expected);
}

// An attribute is written when its field is not empty, whatever the value: a top margin of "0"
// still gives TOPMARGIN="0". Colours get a # in front and are otherwise passed on as typed, so
// "zz" gives "#zz". The watermark's "1" is a switch and does not appear in the output.
INSTANTIATE_TEST_SUITE_P(
    Page, BodyAttributes,
    ::testing::Values(AttributeCase{"Background", P::kBackgroundImage, "tile.gif", " BACKGROUND=\"tile.gif\""},
                      AttributeCase{"BackgroundColor", P::kBackgroundColor, "FFFFFF", " BGCOLOR=\"#FFFFFF\""},
                      AttributeCase{"Text", P::kTextColor, "000000", " TEXT=\"#000000\""},
                      AttributeCase{"Link", P::kLinkColor, "0000FF", " LINK=\"#0000FF\""},
                      AttributeCase{"VisitedLink", P::kVisitedColor, "800080", " VLINK=\"#800080\""},
                      AttributeCase{"ActiveLink", P::kActiveColor, "FF0000", " ALINK=\"#FF0000\""},
                      AttributeCase{"LeftMargin", P::kLeftMargin, "10", " LEFTMARGIN=\"10\""},
                      AttributeCase{"TopMargin", P::kTopMargin, "0", " TOPMARGIN=\"0\""},
                      AttributeCase{"WatermarkWithoutAnImage", P::kWatermark, "1", " BGPROPERTIES=FIXED"},
                      AttributeCase{"ColoursAreNotChecked", P::kTextColor, "zz", " TEXT=\"#zz\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BodyAttributes, AllTogetherInTheirFixedOrder) {
  P model;
  // The fields are filled in an order unlike that of the output, so the result shows that the
  // model sets the order and not the calls.
  for (std::string_view f : {P::kActiveColor, P::kVisitedColor, P::kLinkColor, P::kTextColor, P::kBackgroundColor})
    model.SetField(f, "123456");
  model.SetField(P::kTopMargin, "2");
  model.SetField(P::kLeftMargin, "1");
  model.SetField(P::kBackgroundImage, "b.gif");
  model.SetField(P::kWatermark, "1");
  EXPECT_EQ(model.BodyAttributes(),
            " BACKGROUND=\"b.gif\" BGCOLOR=\"#123456\" TEXT=\"#123456\" LINK=\"#123456\" VLINK=\"#123456\""
            " ALINK=\"#123456\" LEFTMARGIN=\"1\" TOPMARGIN=\"2\" BGPROPERTIES=FIXED");
}

TEST(MetaTags, BuildsEachTagFromItsFields) {
  FakeWorkspace ws;
  MetaTagsModel meta;
  // The quotes inside the description go into the tag as they are, without escaping.
  meta.SetField(MetaTagsModel::kDescription, "About \"us\"");
  // Seconds and address are treated differently: "  5 " loses its blanks and becomes 5, while "
  // next.htm" keeps its leading one, which gives "5;URL= next.htm" below.
  meta.SetField(MetaTagsModel::kSeconds, "  5 ");
  meta.SetField(MetaTagsModel::kUrl, " next.htm");
  ApplyMetaTags(ws, meta);
  // A reference to the workspace's own state, so the checks after the second ApplyMetaTags read
  // the new tags through it.
  const NewPageState& page = ws.appState.newPage;
  EXPECT_EQ(page.MetaDescriptionTag, "<META Name=\"description\" Content=\"About \"us\"\">");
  EXPECT_EQ(page.MetaKeywordsTag, "");
  EXPECT_EQ(page.MetaRefreshTag, "") << "the splash box is not ticked";
  // The same model is used again. Seconds and address are still in it, so ticking the splash box
  // is enough to produce the refresh tag, while the emptied description must take its old tag
  // away.
  meta.SetField(MetaTagsModel::kDescription, "");
  meta.SetField(MetaTagsModel::kKeywords, "a, b");
  meta.SetField(MetaTagsModel::kSplash, "1");
  ApplyMetaTags(ws, meta);
  EXPECT_EQ(page.MetaDescriptionTag, "") << "each OK starts from nothing";
  EXPECT_EQ(page.MetaKeywordsTag, "<META Name=\"keywords\" Content=\"a, b\">");
  EXPECT_EQ(page.MetaRefreshTag, "<META HTTP-EQUIV=\"Refresh\" Content=\"5;URL= next.htm\">");
}

const char kPage[] = "<HTML>\r\n<HEAD>\r\n<TITLE>Old</TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>";

// A document window holding `text`, and Page Properties' OK over it.
struct Edit {
  // The undo buffer is emptied after the text is set, so the starting page is the furthest Undo
  // can go back and CanUndo is false until OK edits something.
  explicit Edit(const std::string& text) : ed(ws.CreateDocumentWindow(1, "Untitled:1")) {
    ed.SetText(text);
    ed.EmptyUndoBuffer();
  }
  std::string Ok(const P& model) {
    ApplyPageProperties(ws, model);
    return ed.Text();
  }
  // Must stay declared before ed: members are built in this order, and ed is bound to a window
  // that ws creates.
  FakeWorkspace ws;
  EditSurface& ed;
};

TEST(PageProperties, TheExampleWritesTitleAttributesAndTheDescription) {
  Edit e(kPage);
  MetaTagsModel meta;
  meta.SetField(MetaTagsModel::kDescription, "Mine");
  // Stores the finished tags in the workspace's state, from where ApplyPageProperties takes them.
  // It therefore has to run before Ok, as the META dialog's OK comes before that of the page.
  ApplyMetaTags(e.ws, meta);
  P model;
  model.SetField(P::kTitle, "Home");
  model.SetField(P::kBackgroundColor, "FFFFFF");
  model.SetField(P::kTextColor, "000000");
  EXPECT_EQ(e.Ok(model),
            "<HTML>\r\n<HEAD>\r\n<META Name=\"description\" Content=\"Mine\">\r\n\r\n\r\n<TITLE>Home</TITLE>\r\n"
            "</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">\r\n\r\n</BODY>\r\n</HTML>");
  // The META block is written last, after the title and the attributes, although it stands first
  // in the page. The caret follows it: 8 for "<HTML>" and its line break, 6 for "<HEAD>", 2 for a
  // line break, 40 for the tag and 4 for the two line breaks after it make 60.
  EXPECT_EQ(e.ed.SelStart(), 60) << "the caret after the last insertion";
  EXPECT_TRUE(e.ws.prompts.messages.empty());
  e.ed.Undo();
  EXPECT_EQ(e.ed.Text(), kPage) << "one undo step";
}

TEST(PageProperties, EmptyFieldsChangeNothingAndRunningTwiceWritesTwice) {
  Edit e(kPage);
  // With an empty title the page keeps "Old", while the stored NewPageTitle reads as the
  // placeholder text.
  EXPECT_EQ(e.Ok(P{}), kPage);
  EXPECT_EQ(e.ws.appState.newPage.NewPageTitle, "Document Title should be typed here");
  P model;
  model.SetField(P::kWatermark, "1");
  e.Ok(model);
  // The attributes go in directly after "<BODY" without a look at those already there, so a second
  // OK repeats them.
  const std::string twice = e.Ok(model);
  EXPECT_NE(twice.find("<BODY BGPROPERTIES=FIXED BGPROPERTIES=FIXED>"), std::string::npos);
  EXPECT_EQ(twice.find("META"), std::string::npos) << "no META block without META tags";
}

TEST(PageProperties, NewPageModeOnlyStoresTheAnswers) {
  Edit e(kPage);
  // In this mode OK leaves the open document alone. The attributes are kept in the state instead,
  // and the empty undo buffer shows that no edit was made and taken back.
  e.ws.appState.newPage.NewPageMode = 1;
  P model;
  model.SetField(P::kBackgroundColor, "C0C0C0");
  EXPECT_EQ(e.Ok(model), kPage);
  EXPECT_EQ(e.ws.appState.newPage.NewPageTitle, "Document Title should be typed here");
  EXPECT_EQ(e.ws.appState.newPage.NewPageBodyAttributes, " BGCOLOR=\"#C0C0C0\"");
  EXPECT_FALSE(e.ed.CanUndo());
}

TEST(PageProperties, ALowerCaseBodyIsFoundUnlessMatchCaseIsOn) {
  P model;
  model.SetField(P::kTextColor, "000000");
  // The tag is looked for under the user's own search options. Only the attributes are inserted,
  // so the tag keeps its lower case.
  Edit off("<html><body>\r\n</body></html>");
  EXPECT_EQ(off.Ok(model), "<html><body TEXT=\"#000000\">\r\n</body></html>");
  Edit on("<html><body>\r\n</body></html>");
  on.ws.Record<SearchState>().MatchCase = true;
  EXPECT_EQ(on.Ok(model), "<html><body>\r\n</body></html>");
  // Only "<BODY" is named as missing. This page has no TITLE or HEAD tag either, but with no title
  // and no META tags to write, those are not asked for.
  EXPECT_EQ(on.ws.prompts.MessageTexts(), std::vector<std::string>{MissingTagsMessage("<BODY")});
}

TEST(PageProperties, ATagAtTheCaretOrAtTheVeryEndIsFound) {
  P model;
  model.SetField(P::kLeftMargin, "4");
  Edit start("<BODY>");
  // The tag starts at 0, the same place as the last match. A search that steps past its last match
  // would miss it.
  start.ws.Record<SearchState>().LastFoundStart = 0;  // a search ended at the caret before
  EXPECT_EQ(start.Ok(model), "<BODY LEFTMARGIN=\"4\">");
  Edit end("text then <BODY");
  // The tag begins at 10 and the caret is at 15, the end of the text, so the search has to start
  // from the top and accept a match that ends with the document. The attribute needs no closing
  // ">" to follow.
  end.ed.SetSelStart(end.ed.Length());
  EXPECT_EQ(end.Ok(model), "text then <BODY LEFTMARGIN=\"4\"");
}

// `missing` is what MissingTagsMessage is given: one tag, or several joined by commas.
struct MissingCase {
  const char* name;
  const char* text;
  const char* expectedText;
  const char* missing;  // empty: no message
};

class MissingTags : public ::testing::TestWithParam<MissingCase> {};

// Keywords, title and top margin are all set, so each of the three steps has something to write. A
// tag that is not found must stop its own step only, and all missing tags share one message.
TEST_P(MissingTags, SkipTheirStepsAndSaySoOnce) {
  const MissingCase& c = GetParam();
  Edit e(c.text);
  MetaTagsModel meta;
  meta.SetField(MetaTagsModel::kKeywords, "k");
  ApplyMetaTags(e.ws, meta);
  P model;
  model.SetField(P::kTitle, "T");
  model.SetField(P::kTopMargin, "1");
  EXPECT_EQ(e.Ok(model), c.expectedText);
  // Looks at the first character of `missing`: an empty string means that no message at all is
  // expected.
  const std::vector<std::string> messages =
      *c.missing ? std::vector<std::string>{MissingTagsMessage(c.missing)} : std::vector<std::string>{};
  EXPECT_EQ(e.ws.prompts.MessageTexts(), messages);
}

// The title needs both its tags: without "<TITLE>" or without "</TITLE>" the old text stays, and
// only the absent one is reported. The blank line before the keywords tag is the place of the
// empty description. The empty document names the tags in the order of the steps: title, body,
// head.
INSTANTIATE_TEST_SUITE_P(
    Page, MissingTags,
    ::testing::Values(
        MissingCase{"AllThere", "<HEAD><TITLE>x</TITLE><BODY>",
                    "<HEAD>\r\n\r\n<META Name=\"keywords\" Content=\"k\">\r\n<TITLE>T</TITLE><BODY TOPMARGIN=\"1\">",
                    ""},
        MissingCase{"NoTitle", "<HEAD></TITLE><BODY>",
                    "<HEAD>\r\n\r\n<META Name=\"keywords\" Content=\"k\">\r\n</TITLE><BODY TOPMARGIN=\"1\">",
                    "<TITLE>"},
        MissingCase{"NoTitleEnd", "<HEAD><TITLE>x<BODY>",
                    "<HEAD>\r\n\r\n<META Name=\"keywords\" Content=\"k\">\r\n<TITLE>x<BODY TOPMARGIN=\"1\">",
                    "</TITLE>"},
        MissingCase{"NoBody", "<HEAD><TITLE>x</TITLE>",
                    "<HEAD>\r\n\r\n<META Name=\"keywords\" Content=\"k\">\r\n<TITLE>T</TITLE>", "<BODY"},
        MissingCase{"NoHead", "<TITLE>x</TITLE><BODY>", "<TITLE>T</TITLE><BODY TOPMARGIN=\"1\">", "<HEAD>"},
        MissingCase{"EmptyDocument", "", "", "<TITLE>, <BODY, <HEAD>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageProperties, TheUsersSearchGoesOnAfterwards) {
  Edit e(kPage);
  // OK searches for the tags with the same record that holds the user's search, so text, direction
  // and exhausted flag must be back in place when it is done.
  SearchState& s = e.ws.Record<SearchState>();
  s.SearchText = "Old";
  s.SearchDown = 1;
  P model;
  model.SetField(P::kTitle, "New");
  e.Ok(model);
  EXPECT_EQ(s.SearchText, "Old");
  EXPECT_EQ(s.SearchDown, 1);
  EXPECT_FALSE(s.SearchExhausted);
}

TEST(PageProperties, TheMenuItemOpensItWithTheMetaTagsEmptied) {
  FakeWorkspace ws;
  // A tag left from an earlier use. Opening the dialog has to clear it, or the next OK would write
  // it into a page that never asked for it.
  ws.appState.newPage.MetaRefreshTag = "<META old>";
  ws.Run("mnuPageProps");
  EXPECT_TRUE(ws.prompts.dialogsRun.empty()) << "no document, no dialog";
  ws.CreateDocumentWindow(1, "Untitled:1");
  // Stands in for the dialog and answers true only if the model handed to it is a
  // PagePropertiesModel.
  ws.prompts.dialogs["BGCOLOR"].push_back([](DialogModel& m) { return dynamic_cast<P*>(&m) != nullptr; });
  ws.Run("mnuPageProps");
  // One entry only: the run without a document added none.
  EXPECT_EQ(ws.prompts.dialogsRun, std::vector<std::string>{"BGCOLOR"});
  EXPECT_EQ(ws.appState.newPage.MetaRefreshTag, "");
}

}  // namespace
}  // namespace qm
