/*
 * Supplies the toolbar's tooltip data and the arithmetic that places a tooltip box. A row is found
 * by button name or by number, then PlaceTooltip combines it with the button's rectangle and the
 * box height that the caller passes in. ClickHidesTooltip is a separate test on the button name
 * and does not consult the tooltip table. Everything works on constant tables without changing
 * state, so the calls need no particular order.
 */
#include "shell/tooltip_table.h"

#include <algorithm>
#include <array>

namespace qm {
namespace {

// Short names that keep each table row on one line.
constexpr TooltipSide kBelow = TooltipSide::Below;
constexpr TooltipSide kAbove = TooltipSide::Above;
constexpr TooltipHeightOf kButton = TooltipHeightOf::Button;
constexpr TooltipHeightOf kBox = TooltipHeightOf::Tooltip;

// The gap between a button and its tooltip, in twips.
constexpr long kGapTwips = 35;

// The number is a key, not an index: 31 is skipped, so number 32 sits at index 30 and lookups have
// to search. Numbers and button names are unique here, and a duplicate would be hidden behind the
// first match. The width is stored per row and not measured from the text, so a changed text may
// need a new width.
constexpr TooltipRow kTooltips[] = {
    {1, "SSCommand13", "New", 450, kBelow, kButton},
    {2, "SSCommand14", "Open", 470, kBelow, kButton},
    {3, "SSCommand16", "Save", 470, kBelow, kButton},
    {4, "SSCommand15", "Print", 450, kBelow, kButton},
    {5, "SSCommand11", " Cut", 440, kBelow, kButton},
    {6, "SSCommand10", "Copy", 450, kBelow, kButton},
    {7, "SSCommand12", "Paste", 480, kBelow, kButton},
    {8, "SSCommand17", "Bulleted List", 1000, kAbove, kButton},
    {9, "SSCommand21", "Numbered List", 1100, kAbove, kButton},
    {10, "SSCommand22(0)", "Descriptive List", 1200, kAbove, kButton},
    {11, "SSCommand7", "Bold", 450, kAbove, kButton},
    {12, "SSCommand8", "Italic", 450, kAbove, kButton},
    {13, "SSCommand9", "Underline", 745, kAbove, kButton},
    {14, "SSCommand29", "Paragraph", 810, kAbove, kButton},
    {15, "SSCommand30", "Line Break", 820, kAbove, kButton},
    {16, "SSCommand1", "Heading 1 - Large Font", 1750, kAbove, kButton},
    {17, "SSCommand2", "Heading 2", 820, kAbove, kButton},
    {18, "SSCommand3", "Heading 3", 820, kAbove, kButton},
    {19, "SSCommand4", "Heading 4", 820, kAbove, kButton},
    {20, "SSCommand5", "Heading 5", 820, kAbove, kButton},
    {21, "SSCommand6", "Heading 6 - Small Font", 1750, kAbove, kButton},
    {22, "SSCommand18", "Insert Hypertext", 1200, kAbove, kBox},
    {23, "SSCommand19", "Insert Inline Image", 1400, kAbove, kBox},
    {24, "SSCommand20", "Insert Anchor/Bookmark", 1500, kAbove, kBox},
    {25, "SSCommand25(0)", "Opens Table Maker", 1500, kAbove, kBox},
    {26, "SSCommand26(0)", "Opens Form Maker", 1500, kAbove, kBox},
    {27, "SSCommand28", "Opens Toolbox", 1200, kBelow, kBox},
    {28, "SSCommand24", "Opens Browser to view document", 2500, kAbove, kBox},
    {29, "SSCommand23", "Inserts Horizontal Rule", 1800, kAbove, kBox},
    {30, "SSCommand27", "Opens 2nd Browser to view document", 2850, kAbove, kBox},
    {32, "SSCommand32", "Page Properties", 1250, kAbove, kBox},
    {33, "SSCommand33", "Align Left", 800, kAbove, kBox},
    {34, "SSCommand34", "Align Center", 1000, kAbove, kBox},
    {35, "SSCommand35", "Align Right", 900, kAbove, kBox},
    {36, "SSCommand36", "Indent", 600, kAbove, kBox},
    {37, "SSCommand37", "Format Characters", 1400, kAbove, kBox},
    {38, "SSCommand38", "Refresh Tag Colors", 1500, kAbove, kBox},
    {39, "SSCommand39", "Opens Frame Maker", 1550, kAbove, kBox},
    {40, "SSCommand25(1)", "Inserts Table tags", 1350, kAbove, kBox},
    {41, "SSCommand25(2)", "Inserts Table Row tags", 1750, kAbove, kBox},
    {42, "SSCommand25(3)", "Inserts Table Header tags", 1950, kAbove, kBox},
    {43, "SSCommand25(4)", "Inserts Table Data tags", 1750, kAbove, kBox},
    {44, "SSCommand22(1)", "Inserts List item tag", 1475, kAbove, kBox},
    {45, "SSCommand22(2)", "Inserts Unordered List tags", 2000, kAbove, kBox},
    {46, "SSCommand22(3)", "Inserts Ordered List tags", 1800, kAbove, kBox},
    {47, "SSCommand22(4)", "Inserts Definition List tags", 1900, kAbove, kBox},
    {48, "SSCommand26(1)", "Inserts Form Textbox", 1650, kAbove, kBox},
    {49, "SSCommand26(2)", "Inserts Form Textarea", 1650, kAbove, kBox},
    {50, "SSCommand26(3)", "Inserts Form Checkbox", 1750, kAbove, kBox},
    {51, "SSCommand26(4)", "Inserts Form Radio Button", 1950, kAbove, kBox},
    {52, "SSCommand26(5)", "Inserts Form Dropdown box", 2100, kAbove, kBox},
    {53, "SSCommand26(6)", "Inserts Form Image", 1500, kAbove, kBox},
    {54, "SSCommand26(7)", "Inserts Form button", 1500, kAbove, kBox},
    {55, "SSCommand26(8)", "Inserts Form Password box", 2000, kAbove, kBox},
    {56, "SSCommand31", "Comment", 750, kAbove, kBox},
};

// The buttons whose click puts the tooltip away; the arrays SSCommand22, 25
// and 26 are matched by their base name.
constexpr std::array<std::string_view, 8> kHidingButtons = {"SSCommand18", "SSCommand19", "SSCommand20", "SSCommand24",
                                                            "SSCommand27", "SSCommand32", "SSCommand38", "SSCommand39"};
// The opening bracket is part of the prefix: SSCommand22( matches SSCommand22(3) but not a plain
// SSCommand22 or a longer number such as SSCommand221.
constexpr std::array<std::string_view, 3> kHidingArrays = {"SSCommand22(", "SSCommand25(", "SSCommand26("};

}  // namespace

// The rows come in table order, which is ascending by number.
std::span<const TooltipRow> TooltipRows() { return kTooltips; }

// Compares the whole name, index included: SSCommand26(4) finds number 51, while SSCommand26 alone
// finds nothing.
const TooltipRow* FindTooltip(std::string_view button) {
  const auto it = std::find_if(std::begin(kTooltips), std::end(kTooltips),
                               [button](const TooltipRow& row) { return row.button == button; });
  // Turns the iterator into a plain pointer into the static table, which the caller may keep but
  // does not own.
  return it == std::end(kTooltips) ? nullptr : &*it;
}

// Returns nullptr for 0, for 31 and for numbers past the end of the table, so callers must check
// before using the row.
const TooltipRow* TooltipByNumber(int number) {
  const auto it = std::find_if(std::begin(kTooltips), std::end(kTooltips),
                               [number](const TooltipRow& row) { return row.number == number; });
  return it == std::end(kTooltips) ? nullptr : &*it;
}

// Nothing is clamped to the strip: a box above a button near the top edge gets a negative top.
// With a button at top 60 and a box 240 high, the Comment row gives 60 - 240 - 35 = -215.
TwipsRect PlaceTooltip(const TooltipRow& row, const TwipsRect& button, long tooltipHeightTwips) {
  // For a row above its button, stepping over the box's height puts the box's bottom exactly 35
  // twips above the button. Stepping over the button's height fixes the box's top instead, so the
  // visible gap depends on both heights: button top 500, height 330 and box height 240 give top
  // 135 and bottom 375, a gap of 125.
  const long height = row.heightOf == TooltipHeightOf::Button ? button.height : tooltipHeightTwips;
  TwipsRect box;
  // Whole-number division drops an odd twip: a button 375 wide at left 100 gives 100 + 187 = 287.
  // The box starts there and extends to the right; it is not centred on the button.
  box.left = button.left + button.width / 2;
  // For New, a button at top 60 with height 330 gives 60 + 330 + 35 = 425.
  box.top = row.side == TooltipSide::Below ? button.top + height + kGapTwips : button.top - height - kGapTwips;
  // The width comes from the row but the height from the caller, whichever height was used for the
  // step above.
  box.width = row.widthTwips;
  box.height = tooltipHeightTwips;
  return box;
}

bool ClickHidesTooltip(std::string_view button) {
  // Single buttons must match in full; array elements are left to the prefix test below.
  // SSCommand39 is found here, SSCommand26(4) by its prefix, and SSCommand28 by neither, so its
  // click leaves the tooltip up.
  if (std::find(kHidingButtons.begin(), kHidingButtons.end(), button) != kHidingButtons.end()) return true;
  return std::any_of(kHidingArrays.begin(), kHidingArrays.end(),
                     [button](std::string_view array) { return button.starts_with(array); });
}

}  // namespace qm
