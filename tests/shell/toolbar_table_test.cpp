// The toolbar as tables: which command each button runs, which tooltip it
// has and where that tooltip goes, and which clicks put the tooltip away.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "base/toolbar_buttons.h"
#include "shell/tooltip_table.h"
#include "tags/command_table.h"

namespace qm {
namespace {

std::vector<CommandRow> Buttons() {
  std::vector<CommandRow> buttons;
  for (const CommandRow& row : CommandRowsOf(CommandBar::Toolbar))
    if (row.kind == RowKind::Action) buttons.push_back(row);
  return buttons;
}

TEST(ToolbarTable, EveryButtonRunsItsCommand) {
  const std::map<std::string, std::string> want = {
      // Upper fixed row.
      {"SSCommand13", "toolbar.new"}, {"SSCommand14", "toolbar.open"}, {"SSCommand16", "toolbar.save"},
      {"SSCommand15", "print"}, {"SSCommand11", "edit.cut"}, {"SSCommand10", "edit.copy"},
      {"SSCommand12", "edit.paste"}, {"SSCommand28", "options.toolbox"},
      // Lower fixed row.
      {"SSCommand32", "BGCOLOR"}, {"SSCommand18", "LINKTEXT"}, {"SSCommand19", "LinkGraph"},
      {"SSCommand20", "Anchor1"}, {"SSCommand39", "Frames"}, {"SSCommand24", "browser1"},
      {"SSCommand27", "browser2"}, {"SSCommand38", "options.colorize"},
      // Palette buttons that open a dialog; the rest are tag edits.
      {"SSCommand37", "FormatChar"}, {"SSCommand25(0)", "TableSizeForm"}, {"SSCommand26(0)", "FormElement"},
      {"SSCommand26(1)", "FormStuff"}, {"SSCommand26(2)", "FormStuff"}, {"SSCommand26(3)", "FormStuff"},
      {"SSCommand26(4)", "FormStuff"}, {"SSCommand26(5)", "FormStuff"}, {"SSCommand26(6)", "FormStuff"},
      {"SSCommand26(7)", "FormStuff"}, {"SSCommand26(8)", "FormStuff"}, {"SSCommand17", "Bulleted"},
      {"SSCommand21", "Numbered"}, {"SSCommand22(0)", "Descriptive"},
  };
  for (const CommandRow& row : Buttons()) {
    const auto it = want.find(std::string(row.name));
    EXPECT_EQ(row.command, it == want.end() ? kTagCommand : std::string_view(it->second)) << row.name;
  }
}

TEST(ToolbarTable, RowsAndPagesInTheirOrder) {
  std::vector<std::string> holders;
  std::map<std::string, std::vector<std::string>> inside;
  for (const CommandRow& row : CommandRowsOf(CommandBar::Toolbar)) {
    if (row.kind == RowKind::Submenu) holders.push_back(std::string(row.name) + " " + std::string(row.caption));
    else inside[std::string(row.parent)].push_back(std::string(row.name));
  }
  EXPECT_EQ(holders, (std::vector<std::string>{"rowUpper ", "rowLower ", "pageCharacter Character",
                                               "pageParagraph Paragraph", "pageTables Tables", "pageForms Forms",
                                               "pageLists Lists", "pageCustom Custom"}));
  EXPECT_EQ(inside["rowUpper"], (std::vector<std::string>{"SSCommand13", "SSCommand14", "SSCommand16", "SSCommand15",
                                                          "SSCommand11", "SSCommand10", "SSCommand12", "SSCommand28"}));
  EXPECT_EQ(inside["rowLower"], (std::vector<std::string>{"SSCommand32", "SSCommand18", "SSCommand19", "SSCommand20",
                                                          "SSCommand39", "SSCommand24", "SSCommand27", "SSCommand38"}));
  EXPECT_EQ(inside["pageCustom"], (std::vector<std::string>{"Command1(0)", "Command1(1)", "Command1(2)",
                                                            "Command1(3)", "Command1(4)"}));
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

TEST(TooltipTable, TextsWidthsAndPlacements) {
  const struct {
    const char* button;
    int number;
    const char* text;
    int width;
    TooltipSide side;
    TooltipHeightOf heightOf;
  } rows[] = {
      {"SSCommand13", 1, "New", 450, TooltipSide::Below, TooltipHeightOf::Button},
      {"SSCommand11", 5, " Cut", 440, TooltipSide::Below, TooltipHeightOf::Button},
      {"SSCommand22(0)", 10, "Descriptive List", 1200, TooltipSide::Above, TooltipHeightOf::Button},
      {"SSCommand6", 21, "Heading 6 - Small Font", 1750, TooltipSide::Above, TooltipHeightOf::Button},
      {"SSCommand18", 22, "Insert Hypertext", 1200, TooltipSide::Above, TooltipHeightOf::Tooltip},
      {"SSCommand28", 27, "Opens Toolbox", 1200, TooltipSide::Below, TooltipHeightOf::Tooltip},
      {"SSCommand27", 30, "Opens 2nd Browser to view document", 2850, TooltipSide::Above,
       TooltipHeightOf::Tooltip},
      {"SSCommand32", 32, "Page Properties", 1250, TooltipSide::Above, TooltipHeightOf::Tooltip},
      {"SSCommand39", 39, "Opens Frame Maker", 1550, TooltipSide::Above, TooltipHeightOf::Tooltip},
      {"SSCommand22(1)", 44, "Inserts List item tag", 1475, TooltipSide::Above, TooltipHeightOf::Tooltip},
      {"SSCommand26(5)", 52, "Inserts Form Dropdown box", 2100, TooltipSide::Above, TooltipHeightOf::Tooltip},
      {"SSCommand31", 56, "Comment", 750, TooltipSide::Above, TooltipHeightOf::Tooltip},
  };
  for (const auto& want : rows) {
    SCOPED_TRACE(want.button);
    const TooltipRow* tip = FindTooltip(want.button);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->number, want.number);
    EXPECT_EQ(tip->text, want.text);
    EXPECT_EQ(tip->widthTwips, want.width);
    EXPECT_EQ(tip->side, want.side);
    EXPECT_EQ(tip->heightOf, want.heightOf);
  }
}

TEST(TooltipTable, PlacementFromTheButtonsGeometry) {
  // A button at left 1200, top 600, 390 wide and 420 high; the box is 300 high.
  const TwipsRect button{1200, 600, 390, 420};
  const struct {
    const char* button;
    TwipsRect want;
  } cases[] = {
      {"SSCommand13", {1395, 600 + 420 + 35, 450, 300}},    // below, the button's height
      {"SSCommand28", {1395, 600 + 300 + 35, 1200, 300}},   // below, the box's height
      {"SSCommand7", {1395, 600 - 420 - 35, 450, 300}},     // above, the button's height
      {"SSCommand18", {1395, 600 - 300 - 35, 1200, 300}},   // above, the box's height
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
    const bool array = name.starts_with("SSCommand22(") || name.starts_with("SSCommand25(") ||
                       name.starts_with("SSCommand26(");
    EXPECT_EQ(ClickHidesTooltip(name), array || hiding.count(name) > 0) << name;
  }
  // Bold, New and the list builders outside the arrays keep it.
  for (const char* keeps : {"SSCommand7", "SSCommand13", "SSCommand17", "SSCommand21", "Command1(0)"})
    EXPECT_FALSE(ClickHidesTooltip(keeps)) << keeps;
}

}  // namespace
}  // namespace qm
