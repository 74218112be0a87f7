// Custom-Made Frames without its dialog: the ten layouts' framesets, which
// frames each shows, and the three steps.
#include <gtest/gtest.h>

#include <string>

#include "makers/frame_custom.h"
#include "makers/frame_custom_layouts.h"
#include "support/golden.h"

namespace qm {
namespace {

using M = CustomFramesModel;

// Checks the functions that turn a layout number and four URLs into frameset text, then the model
// that collects those choices in three steps. URLs are held by frame role in the order top, main,
// bottom, side menu, and a layout uses just the entries for the frames it shows. Stored files pin
// the full text of each layout, while the other tests cover which roles a layout has, where its
// preview boxes lie and how the steps stop at both ends. Here each role gets a different name, so
// a swapped URL shows up in the comparison.
CustomFrameUrls ExampleUrls() { return {"top.htm", "home.htm", "bottom.htm", "menu.htm"}; }

class CustomLayoutGolden : public testing::TestWithParam<int> {};

TEST_P(CustomLayoutGolden, MatchesTheExpectedFrameset) {
  const int layout = GetParam();
  ExpectGolden("frame_maker/custom_layout_" + std::to_string(layout) + ".htm",
               CustomFramesFrameset(layout, ExampleUrls()));
}

// The range excludes its end, so the layouts run from 0 to one below the count. Raising the count
// adds a case that needs its own expected file.
INSTANTIATE_TEST_SUITE_P(TenLayouts, CustomLayoutGolden, testing::Range(0, kCustomLayoutCount));

TEST(CustomFrames, SideMenuExampleAsWritten) {
  CustomFrameUrls urls;
  // Entries are addressed by role, so the order of these assignments doesn't matter. The output
  // follows the columns instead: the side menu comes first although its role index is higher than
  // Main's.
  urls[static_cast<size_t>(FrameRole::SideMenu)] = "menu.htm";
  urls[static_cast<size_t>(FrameRole::Main)] = "home.htm";
  EXPECT_EQ(CustomFramesFrameset(3, urls),
            "<FRAMESET COLS=\"20%,*\">\r\n"
            "        <FRAME SRC=\"menu.htm\" NAME=SideMenu>\r\n"
            "        <FRAME SRC=\"home.htm\" NAME=Main>\r\n"
            "\r\n<NOFRAMES>\r\n<BODY>\r\n"
            "        Enter HTML code and text here to be read by browsers that can't display frames\r\n"
            "</BODY>\r\n</NOFRAMES>\r\n</FRAMESET>");
}

TEST(CustomFrames, EmptyUrlsAndOddTextGoInAsTyped) {
  const std::string text = CustomFramesFrameset(0, {"", "my \"home\" page.htm", "", ""});
  EXPECT_NE(text.find("        <FRAME SRC=\"\" NAME=Top>\r\n"), std::string::npos);
  EXPECT_NE(text.find("        <FRAME SRC=\"my \"home\" page.htm\" NAME=Main>\r\n"), std::string::npos);
}

TEST(CustomFrames, ShowsTheUrlListsOfTheLayoutsFrames) {
  using R = FrameRole;
  // Top, Main, Bottom, SideMenu for each layout.
  const bool shown[kCustomLayoutCount][4] = {
      {true, true, false, false}, {false, true, true, false}, {true, true, true, false}, {false, true, false, true},
      {true, true, false, true},  {true, true, false, true},  {false, true, true, true}, {false, true, true, true},
      {true, true, true, true},   {true, true, true, true},
  };
  // The role's numeric value picks the column, so the table depends on the order of `FrameRole`. A
  // layout added without a row here would read as all false and fail as soon as it shows a frame.
  for (int layout = 0; layout < kCustomLayoutCount; ++layout)
    for (R role : {R::Top, R::Main, R::Bottom, R::SideMenu})
      EXPECT_EQ(CustomLayoutHasRole(layout, role), shown[layout][static_cast<int>(role)])
          << "layout " << layout << " role " << FrameRoleName(role);
}

TEST(CustomFrames, PreviewBannersSpanTheWidthOnlyWhenFull) {
  auto boxOf = [](int layout, FrameRole role) {
    for (const PreviewBox& box : CustomLayoutPreview(layout))
      if (box.role == role) return box;
    // `ADD_FAILURE` is used because the fatal assertions can't return from a lambda that yields a
    // value. The -1 edges then fail the caller's comparison as well.
    ADD_FAILURE() << "no box";
    return PreviewBox{role, -1, -1, -1, -1};
  };
  // In layout 4 the side menu takes the full height, so the top banner starts at 20. In layout 5
  // the banner starts at 0 and the side menu begins below it at 20.
  EXPECT_EQ(boxOf(4, FrameRole::Top).left, 20);
  EXPECT_EQ(boxOf(5, FrameRole::Top).left, 0);
  EXPECT_EQ(boxOf(5, FrameRole::SideMenu).top, 20);
  EXPECT_EQ(boxOf(6, FrameRole::Bottom).left, 20);
  EXPECT_EQ(boxOf(7, FrameRole::Bottom).left, 0);
  EXPECT_EQ(boxOf(9, FrameRole::SideMenu).bottom, 80);
  EXPECT_EQ(boxOf(0, FrameRole::Top).left, 0);
  for (int layout = 0; layout < kCustomLayoutCount; ++layout) {
    int frames = 0;
    for (FrameRole role : {FrameRole::Top, FrameRole::Main, FrameRole::Bottom, FrameRole::SideMenu})
      frames += CustomLayoutHasRole(layout, role) ? 1 : 0;
    // One box is expected for each role shown, so layout 7, with main, bottom and side menu, must
    // give three.
    EXPECT_EQ(CustomLayoutPreview(layout).size(), static_cast<size_t>(frames)) << "layout " << layout;
  }
}

TEST(CustomFrames, StepsThroughLayoutUrlsAndNote) {
  M model;
  EXPECT_EQ(model.Step(), 1);
  EXPECT_FALSE(model.PreviousEnabled());
  EXPECT_EQ(model.NextCaption(), "&Next >");
  EXPECT_EQ(model.Description(), CustomLayoutDescription(0));
  model.SetLayout(8);
  // Layouts 8 and 9 share one description, so the text for 9 is expected while 8 is chosen.
  EXPECT_EQ(model.Description(), CustomLayoutDescription(9));
  model.SetLayout(42);  // not a layout: the choice stays
  EXPECT_EQ(model.Layout(), 8);
  model.Next();
  EXPECT_EQ(model.Step(), 2);
  EXPECT_TRUE(model.PreviousEnabled());
  EXPECT_EQ(model.Description(), M::kUrlsDescription);
  model.Next();
  EXPECT_EQ(model.NextCaption(), "Done");
  EXPECT_EQ(model.Description(), "");
  // `Next` on the last step changes nothing; the model stays at 3, just as an extra `Previous`
  // below stays at 1.
  model.Next();
  EXPECT_EQ(model.Step(), 3);
  model.Previous();
  EXPECT_EQ(model.NextCaption(), "&Next >");
  model.Previous();
  model.Previous();
  EXPECT_EQ(model.Step(), 1);
}

TEST(CustomFrames, GeneratesFromTheLayoutsUrlFields) {
  M model;
  model.SetLayout(0);
  model.SetField(M::kTopUrl, "logo.htm");
  model.SetField(M::kMainUrl, "main.htm");
  model.SetField(M::kSideUrl, "never.htm");  // not in layout 0
  // The side URL must leave no trace, so the expected text is built with that entry empty.
  // `Generate` needs no stepping first.
  EXPECT_EQ(model.Generate(), CustomFramesFrameset(0, {"logo.htm", "main.htm", "", ""}));
}

}  // namespace
}  // namespace qm
