#pragma once

#include <span>
#include <string_view>

namespace qm {

// Where a toolbar tooltip stands relative to its button.
enum class TooltipSide { Below, Above };
// Which height the placement steps over: the button's or the tooltip box's.
enum class TooltipHeightOf { Button, Tooltip };

// One toolbar tooltip: its number (the value of TooltipTarget), the button
// it belongs to, its text and the box's width in twips, and its placement.
struct TooltipRow {
  int number = 0;
  std::string_view button;
  std::string_view text;
  int widthTwips = 0;
  TooltipSide side = TooltipSide::Above;
  TooltipHeightOf heightOf = TooltipHeightOf::Tooltip;
};

// A rectangle inside the toolbar strip, in twips.
struct TwipsRect {
  long left = 0;
  long top = 0;
  long width = 0;
  long height = 0;
};

// Every tooltip of the toolbar, by number (31 has none).
std::span<const TooltipRow> TooltipRows();
// The tooltip of a button ("SSCommand13", "SSCommand26(4)"), or nullptr for
// a button without one (the user buttons of the Custom page).
const TooltipRow* FindTooltip(std::string_view button);
const TooltipRow* TooltipByNumber(int number);

// The box of `row` for a button at `button`, both inside the toolbar strip:
// left at the button's horizontal centre; top below the button (its top plus
// the chosen height plus 35) or above it (its top less the height less 35).
TwipsRect PlaceTooltip(const TooltipRow& row, const TwipsRect& button, long tooltipHeightTwips);

// Whether clicking the button puts the tooltip away (the buttons that open
// a dialog, a browser or a new page, and the tag buttons of the palettes'
// button arrays).
bool ClickHidesTooltip(std::string_view button);

}  // namespace qm
