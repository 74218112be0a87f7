// "Frame Ma&ker..." from its menu item to the text, headless: the frameset
// page, the chooser, and both makers with their dialogs' answers scripted.
#include <gtest/gtest.h>

#include <string>

#include "base/app_state.h"
#include "base/builder_model.h"
#include "files/document_commands.h"
#include "files/page_skeleton.h"
#include "makers/frame_chooser.h"
#include "makers/frame_custom.h"
#include "makers/frame_layout.h"
#include "makers/frame_maker.h"
#include "makers/frame_maker_state.h"
#include "makers/frame_props.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

// Runs the menu command against a fake workspace whose dialogs are closures queued by name in
// `ws.prompts.dialogs`. A test queues its answers first and then calls `ws.Run`, which hands each
// closure the dialog's model partway through the command; the closure's return value says whether
// the dialog was accepted or closed. The expected text is built separately by `Page` and
// `PageWith`, then compared with the active editor. The dialog order, shared maker state and
// messages are read from the same workspace afterwards.
class FrameMakerCommand : public testing::Test {
 protected:
  FrameMakerCommand() {
    first = NewDocument(ws);
    ws.SetToolboxChecked(first, true);
    ws.appState.ToolboxShown = 1;
  }

  // The page the command makes, before any maker writes into it.
  std::string Page() const {
    // The text depends on the stored title and the clock at the moment of the call, so the
    // comparison holds only if neither has changed since the command made the page.
    return PageSkeleton(SkeletonForm::Frameset, ws.appState.newPage.NewPageTitle, "", ws.clock.Now());
  }
  // The page with `frameset` at the caret it leaves.
  std::string PageWith(const std::string& frameset) const {
    std::string page = Page();
    // The caret is counted back from the end, so it doesn't move with the title's length. The tail
    // it leaves is four line breaks and `</HTML>`, 15 characters, and the frameset goes in front
    // of them.
    return page.insert(page.size() - kFramesetCaretBack, frameset);
  }
  void Choose(bool doItYourself) {
    // The flag is captured by value because the closure runs after `Choose` has returned.
    ws.prompts.dialogs["Frames"].push_back([doItYourself](DialogModel& m) {
      auto& chooser = dynamic_cast<FramesChooserModel&>(m);
      if (doItYourself)
        chooser.ChooseDoItYourself();
      else
        chooser.ChooseCustomMade();
      return true;
    });
  }
  // Frame Properties answered for each cell: "c<n>.htm", named "f<n>",
  // scroll bars "No" chosen once for the first cell.
  void AnswerEveryCell() {
    ws.prompts.dialogs["FrameProps"].push_back([this](DialogModel& m) {
      auto& props = dynamic_cast<FramePropsModel&>(m);
      props.SetField(FramePropsModel::kScrolling, "No");
      // `EnterFrameProperties` returns true after the last cell. Before that it moves on to the
      // next cell and empties the URL and name, so both are set again on each pass, while the
      // scroll bar choice carries over. The cell number has to be read before that call.
      while (true) {
        const std::string n = std::to_string(props.CurrentCell());
        props.SetField(FramePropsModel::kUrl, "c" + n + ".htm");
        props.SetField(FramePropsModel::kName, "f" + n);
        if (props.EnterFrameProperties(ws.Record<FrameMakerState>())) return true;
        EXPECT_EQ(props.Field(FramePropsModel::kUrl), "");
        EXPECT_EQ(props.Field(FramePropsModel::kName), "");
      }
    });
  }
  EditSurface& Editor() { return *ws.ActiveEditor(); }

  FakeWorkspace ws;
  int first = 0;
};

// The page is made before the chooser opens, so closing the chooser leaves a new, unmodified page
// in its own slot and the command still reports success.
TEST_F(FrameMakerCommand, MakesTheFramesetPageAndShowsTheChooser) {
  ws.prompts.dialogs["Frames"].push_back([](DialogModel&) { return false; });  // closed by its frame
  ASSERT_TRUE(ws.Run("mnuFrameMaker"));
  const int slot = ws.ActiveSlot();
  EXPECT_NE(slot, first);
  EXPECT_EQ(Editor().Text(), Page());
  EXPECT_NE(Editor().Text().find("<TITLE></TITLE>"), std::string::npos);
  EXPECT_EQ(Editor().Text().find("<BODY"), std::string::npos);
  EXPECT_EQ(Editor().SelStart(), Editor().Length() - kFramesetCaretBack);
  EXPECT_EQ(Editor().Text().substr(static_cast<size_t>(Editor().SelStart())), "\r\n\r\n\r\n\r\n</HTML>");
  EXPECT_FALSE(ws.appState.DocumentStates[slot].Dirty);
  EXPECT_EQ(ws.appState.newPage.NewPageMode, 0);
  EXPECT_EQ(ws.appState.ToolboxShown, 0);
  // The constructor turned the toolbox on for the first document, so this shows that opening the
  // frameset page switched it off there too.
  EXPECT_FALSE(ws.Doc(first)->toolboxChecked);
  EXPECT_EQ(Editor().ColorAt(0), (Rgb{255, 0, 50}));  // quickly coloured, whatever ColorTags says
  EXPECT_EQ(ws.prompts.dialogsRun, std::vector<std::string>{"Frames"});
}

TEST_F(FrameMakerCommand, UsesTheStoredTitle) {
  ws.appState.newPage.NewPageTitle = "My frames";
  ws.prompts.dialogs["Frames"].push_back([](DialogModel&) { return false; });
  ASSERT_TRUE(ws.Run("mnuFrameMaker"));
  EXPECT_NE(Editor().Text().find("<TITLE>My frames</TITLE>"), std::string::npos);
}

TEST_F(FrameMakerCommand, DoItYourselfAsksEveryCellAndWritesAtTheCaret) {
  Choose(true);
  AnswerEveryCell();
  ws.prompts.dialogs["FrameMaker"].push_back([this](DialogModel& m) {
    // `RunOk` returns a value when the dialog must stay open and nothing when it may close.
    auto& maker = dynamic_cast<FrameMakerModel&>(m);
    // No divider yet: the message, and the dialog stays.
    EXPECT_TRUE(maker.RunOk(ws).has_value());
    EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{std::string(FrameMakerModel::kNoFrames)});
    maker.SetField(FrameMakerModel::kRow1, "25");
    // The column dividers are given out of order on purpose: 60 and 30 still cut three columns,
    // and with the one row divider at 25 that makes 2 x 3 = 6 cells.
    maker.SetField(FrameMakerModel::kColumn1, "60");
    maker.SetField(FrameMakerModel::kColumn2, "30");
    maker.SetField(FrameMakerModel::kSpacing, "4");
    // Frame Properties opens inside this call, so its queued answer has filled all six cells by
    // the time it returns.
    EXPECT_FALSE(maker.RunOk(ws).has_value());
    return true;
  });
  ASSERT_TRUE(ws.Run("mnuFrameMaker"));
  EXPECT_EQ(ws.prompts.dialogsRun, (std::vector<std::string>{"Frames", "FrameMaker", "FrameProps"}));
  EXPECT_EQ(ws.Record<FrameMakerState>().FrameCellCount, 6);
  std::vector<std::string> tags;
  for (int n = 1; n <= 6; ++n) {
    const std::string cell = std::to_string(n);
    tags.push_back("<FRAME SRC=c" + cell + ".htm NAME=f" + cell + " SCROLLING=No>");
    // `FrameCellTags` is indexed by cell number from 1, while `tags` starts at 0, so cell 1 is
    // `tags[0]`.
    EXPECT_EQ(ws.Record<FrameMakerState>().FrameCellTags[static_cast<size_t>(n)], tags.back());
  }
  const std::string frameset = FrameMakerFrameset(GridFromDividers(25, 0, 60, 30), false, "4", tags);
  EXPECT_NE(frameset.find("<FRAMESET ROWS=\"25%,*\" FRAMEBORDER=0 FRAMESPACING=4 BORDER=4>"), std::string::npos);
  EXPECT_EQ(Editor().Text(), PageWith(frameset));
  // The snapshot holds the page as it stood before the frameset went in.
  EXPECT_EQ(ws.appState.snapshot.CapturedText, Page());
}

TEST_F(FrameMakerCommand, CancelledFramePropertiesWritesNothingAndKeepsTheMakerOpen) {
  Choose(true);
  // Two answers are queued because each `RunOk` below opens Frame Properties once and uses one up.
  for (int closedBy = 0; closedBy < 2; ++closedBy)
    ws.prompts.dialogs["FrameProps"].push_back([this, closedBy](DialogModel& m) {
      auto& props = dynamic_cast<FramePropsModel&>(m);
      // The second time the first of two cells is answered before the frame
      // is closed: the half-filled run still writes nothing.
      if (closedBy == 1) props.EnterFrameProperties(ws.Record<FrameMakerState>());
      return false;
    });
  ws.prompts.dialogs["FrameMaker"].push_back([this](DialogModel& m) {
    auto& maker = dynamic_cast<FrameMakerModel&>(m);
    maker.SetField(FrameMakerModel::kRow1, "50");
    maker.SetField(FrameMakerModel::kRow2, "50");  // on top of each other: no rows
    // A column divider at 100 still counts as a divider, so the single row has two cells.
    maker.SetField(FrameMakerModel::kColumn2, "100");
    for (int attempt = 0; attempt < 2; ++attempt) {
      const auto failed = maker.RunOk(ws);
      EXPECT_TRUE(failed.has_value());
      EXPECT_EQ(ws.Record<FrameMakerState>().FramePropsCancelled, 1);
      EXPECT_EQ(ws.Record<FrameMakerState>().FrameCellCount, 2);
    }
    return false;
  });
  ASSERT_TRUE(ws.Run("mnuFrameMaker"));
  EXPECT_EQ(Editor().Text(), Page());
  // Cancelling is silent, unlike pressing OK with no divider placed.
  EXPECT_TRUE(ws.prompts.MessageTexts().empty());
}

TEST_F(FrameMakerCommand, CustomMadeWritesTheChosenLayout) {
  Choose(false);
  ws.prompts.dialogs["CstmFrame"].push_back([this](DialogModel& m) {
    auto& custom = dynamic_cast<CustomFramesModel&>(m);
    custom.SetLayout(7);
    // The first `Next` leads from the layout list to the URLs, and the one after the fields leads
    // to the last step.
    custom.Next();
    custom.SetField(CustomFramesModel::kMainUrl, "home.htm");
    custom.SetField(CustomFramesModel::kSideUrl, "menu.htm");
    custom.Next();
    EXPECT_FALSE(custom.RunOk(ws).has_value());
    return true;
  });
  ASSERT_TRUE(ws.Run("mnuFrameMaker"));
  EXPECT_EQ(ws.prompts.dialogsRun, (std::vector<std::string>{"Frames", "CstmFrame"}));
  // The URLs stand in the order top, main, bottom, side menu. Layout 7 has no top frame, and its
  // bottom URL was left blank, which still gives a frame with an empty SRC.
  EXPECT_EQ(Editor().Text(), PageWith(CustomFramesFrameset(7, {"", "home.htm", "", "menu.htm"})));
  EXPECT_NE(Editor().Text().find("\r\n<FRAME SRC=\"\" NAME=Bottom>\r\n"), std::string::npos);
}

TEST_F(FrameMakerCommand, CancelledCustomMadeLeavesThePage) {
  Choose(false);
  ws.prompts.dialogs["CstmFrame"].push_back([](DialogModel&) { return false; });
  ASSERT_TRUE(ws.Run("mnuFrameMaker"));
  EXPECT_EQ(Editor().Text(), Page());
  EXPECT_EQ(ws.prompts.dialogsRun, (std::vector<std::string>{"Frames", "CstmFrame"}));
}

}  // namespace
}  // namespace qm
