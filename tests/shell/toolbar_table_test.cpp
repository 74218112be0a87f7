// The toolbar as tables: which command each button runs, which tooltip it
// has and where that tooltip goes, and which clicks put the tooltip away.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/toolbar_buttons.h"
#include "shell/tooltip_table.h"
#include "support/golden.h"
#include "tags/command_table.h"

namespace qm {
namespace {

std::vector<CommandRow> Buttons() {
  std::vector<CommandRow> buttons;
  for (const CommandRow& row : CommandRowsOf(CommandBar::Toolbar))
    if (row.kind == RowKind::Action) buttons.push_back(row);
  return buttons;
}

// The rows and pages in their order, each button with the command it runs
// and its tooltip (number, text, width in twips, side, which height the
// placement steps over), kept as a reviewed rendering.
TEST(ToolbarTable, RowsButtonsCommandsAndTooltipsAsReviewed) {
  std::string out;
  for (const CommandRow& row : CommandRowsOf(CommandBar::Toolbar)) {
    if (row.kind == RowKind::Submenu) {
      out += std::string(row.name) + " \"" + std::string(row.caption) + "\"\n";
      continue;
    }
    if (row.kind != RowKind::Action) continue;
    out += "  " + std::string(row.name) + " -> " + std::string(row.command);
    if (const TooltipRow* tip = FindTooltip(row.name)) {
      out += "  tooltip " + std::to_string(tip->number) + " \"" + std::string(tip->text) + "\" " +
             std::to_string(tip->widthTwips) + (tip->side == TooltipSide::Below ? " below" : " above") +
             (tip->heightOf == TooltipHeightOf::Button ? " button-height" : " tooltip-height");
    }
    out += "\n";
  }
  ExpectGolden("toolbar/buttons.txt", out);
}

TEST(ToolbarTable, EnablingReachesExactlyTheButtons) {
  // Every button follows EnableToolbarButtons and DisableToolbarButtons, and
  // those name no button that is not there.
  std::set<std::string> rows;
  for (const CommandRow& row : Buttons()) rows.insert(std::string(row.name));
  const ToolbarButtons state;
  EXPECT_EQ(rows, std::set<std::string>(state.names().begin(), state.names().end()));
}

TEST(TooltipTable, OneTooltipForEveryButtonButTheUserButtons) {
  EXPECT_EQ(TooltipRows().size(), 55u);
  std::set<int> numbers;
  for (const TooltipRow& tip : TooltipRows()) {
    EXPECT_TRUE(numbers.insert(tip.number).second) << tip.number;
    EXPECT_EQ(FindTooltip(tip.button), &tip);
    EXPECT_EQ(TooltipByNumber(tip.number), &tip);
  }
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 56);
  EXPECT_EQ(numbers.count(31), 0u);
  for (const CommandRow& row : Buttons()) {
    const bool user = row.name.starts_with("Command1(");
    EXPECT_EQ(FindTooltip(row.name) == nullptr, user) << row.name;
  }
}

TEST(TooltipTable, PlacementFromTheButtonsGeometry) {
  // A button at left 1200, top 600, 390 wide and 420 high; the box is 300 high.
  const TwipsRect button{1200, 600, 390, 420};
  const struct {
    const char* button;
    TwipsRect want;
  } cases[] = {
      {"SSCommand13", {1395, 600 + 420 + 35, 450, 300}},   // below, the button's height
      {"SSCommand28", {1395, 600 + 300 + 35, 1200, 300}},  // below, the box's height
      {"SSCommand7", {1395, 600 - 420 - 35, 450, 300}},    // above, the button's height
      {"SSCommand18", {1395, 600 - 300 - 35, 1200, 300}},  // above, the box's height
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    const TwipsRect got = PlaceTooltip(*FindTooltip(c.button), button, 300);
    EXPECT_EQ(got.left, c.want.left);
    EXPECT_EQ(got.top, c.want.top);
    EXPECT_EQ(got.width, c.want.width);
    EXPECT_EQ(got.height, c.want.height);
  }
}

TEST(TooltipTable, ClicksThatPutTheTooltipAway) {
  const std::set<std::string> hiding = {"SSCommand18", "SSCommand19", "SSCommand20", "SSCommand24",
                                        "SSCommand27", "SSCommand32", "SSCommand38", "SSCommand39"};
  for (const CommandRow& row : Buttons()) {
    const std::string name(row.name);
    const bool array =
        name.starts_with("SSCommand22(") || name.starts_with("SSCommand25(") || name.starts_with("SSCommand26(");
    EXPECT_EQ(ClickHidesTooltip(name), array || hiding.count(name) > 0) << name;
  }
  // Bold, New and the list builders outside the arrays keep it.
  for (const char* keeps : {"SSCommand7", "SSCommand13", "SSCommand17", "SSCommand21", "Command1(0)"})
    EXPECT_FALSE(ClickHidesTooltip(keeps)) << keeps;
}

}  // namespace
}  // namespace qm
