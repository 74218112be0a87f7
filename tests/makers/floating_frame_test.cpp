// The Floating Frame without its dialog: the IFRAME element's attribute
// order, its two checks, and its menu item.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/builder_model.h"
#include "makers/floating_frame.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

using M = FloatingFrameModel;

TEST(FloatingFrame, WritesTheAttributesInTheirOrder) {
  struct Case {
    const char* name;
    // Set on top of a source, width and height that already pass the check. An empty list
    // therefore gives the shortest element, with SCROLLING=NO although nothing set it.
    std::vector<std::pair<std::string_view, std::string>> fields;
    const char* frame;
  };
  const Case cases[] = {
      {"the example", {}, "<IFRAME SRC=\"page.htm\" HEIGHT=100 WIDTH=200 SCROLLING=NO>\r\n\r\n</IFRAME>"},
      {"everything",
       {{M::kAltText, "No frames here."},
        {M::kHSpace, "4"},
        {M::kVSpace, "3"},
        {M::kBorder, "0"},
        {M::kScrolling, "1"},
        {M::kAlign, "Right"}},
       "<IFRAME SRC=\"page.htm\" HEIGHT=100 WIDTH=200 VSPACE=3 HSPACE=4 FRAMEBORDER=0 SCROLLING=YES ALIGN=Right>\r\n"
       "No frames here.\r\n</IFRAME>"},
      {"None", {{M::kAlign, "None"}}, "<IFRAME SRC=\"page.htm\" HEIGHT=100 WIDTH=200 SCROLLING=NO>\r\n\r\n</IFRAME>"},
      {"none in any case",
       {{M::kAlign, "nONE"}},
       "<IFRAME SRC=\"page.htm\" HEIGHT=100 WIDTH=200 SCROLLING=NO>\r\n\r\n</IFRAME>"},
      {"left typed in lower case",
       {{M::kAlign, "left"}},
       "<IFRAME SRC=\"page.htm\" HEIGHT=100 WIDTH=200 SCROLLING=NO ALIGN=left>\r\n\r\n</IFRAME>"},
      {"sizes as typed",
       {{M::kWidth, "50%"}, {M::kHeight, "abc"}, {M::kBorder, "-1"}},
       "<IFRAME SRC=\"page.htm\" HEIGHT=abc WIDTH=50% FRAMEBORDER=-1 SCROLLING=NO>\r\n\r\n</IFRAME>"},
      {"markup in the alternative text",
       {{M::kAltText, "<B>\"x\"</B>"}},
       "<IFRAME SRC=\"page.htm\" HEIGHT=100 WIDTH=200 SCROLLING=NO>\r\n<B>\"x\"</B>\r\n</IFRAME>"},
  };
  for (const Case& c : cases) {
    M model;
    model.SetField(M::kSource, "page.htm");
    model.SetField(M::kWidth, "200");
    model.SetField(M::kHeight, "100");
    // Applied after the defaults, so a case can replace them: "sizes as typed" turns 200 and 100
    // into 50% and abc.
    for (const auto& [field, value] : c.fields) model.SetField(field, value);
    // The check has to pass for abc and -1 too, because sizes are not tested for being numbers.
    // They reach the element as typed.
    EXPECT_EQ(model.Check(), std::nullopt) << c.name;
    EXPECT_EQ(model.Generate(), c.frame) << c.name;
  }
}

TEST(FloatingFrame, ChecksTheSourceThenBothSizes) {
  // The second string names the field to return to; the source comes first, so three empty fields
  // report the source and not the sizes.
  const BuilderMessage needSource{"Please enter Source URL in the box below.", "Combo1"};
  const BuilderMessage needSize{"Please enter Frame width and height in the appropriate box below.", "Text1"};
  struct Case {
    const char* source;
    const char* width;
    const char* height;
    // No value means the check passes. A single blank counts as filled in, so " " is accepted for
    // the source and for the sizes, while an empty string is not.
    std::optional<BuilderMessage> failure;
  };
  const Case cases[] = {
      {"", "", "", needSource},      {"p", "", "1", needSize},      {"p", "1", "", needSize},
      {"p", " ", " ", std::nullopt}, {" ", "1", "1", std::nullopt},
  };
  for (const Case& c : cases) {
    M model;
    model.SetField(M::kSource, c.source);
    model.SetField(M::kWidth, c.width);
    model.SetField(M::kHeight, c.height);
    EXPECT_EQ(model.Check(), c.failure) << c.source << "|" << c.width << "|" << c.height;
  }
}

TEST(FloatingFrame, TheMenuItemWritesAtTheCaret) {
  FakeWorkspace ws;
  EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
  ed.SetText("ab");
  ed.SetSelStart(1);
  // Plays the user's part: the callback gets the model that the menu item opened, fills it and
  // runs the OK step on it.
  ws.prompts.dialogs["Float"].push_back([&ws](DialogModel& opened) {
    // A cast to a reference throws if another kind of model was opened, so a wrong dialog cannot
    // pass unnoticed.
    auto& model = dynamic_cast<M&>(opened);
    EXPECT_EQ(model.Field(M::kSource), "");
    // Scrolling starts as an empty string rather than "0", and the element still says
    // SCROLLING=NO.
    EXPECT_EQ(model.Field(M::kScrolling), "");
    model.SetField(M::kSource, "p.htm");
    model.SetField(M::kWidth, "1");
    model.SetField(M::kHeight, "2");
    return !RunBuilderOk(ws, model);
  });
  EXPECT_TRUE(ws.Run("mnuFloatFrame"));
  EXPECT_EQ(ed.Text(), "a<IFRAME SRC=\"p.htm\" HEIGHT=2 WIDTH=1 SCROLLING=NO>\r\n\r\n</IFRAME>b");
  // The "b" is the one character left after the caret, hence the length less 1.
  EXPECT_EQ(ed.SelStart(), static_cast<long>(ed.Text().size()) - 1) << "the caret after </IFRAME>";
}

}  // namespace
}  // namespace qm
