/*
 * Turns divider positions and per-cell answers into frameset HTML. Four divider values become a
 * grid of percent sizes, DivisionList writes such sizes as a ROWS or COLS value, and
 * FrameMakerFrameset puts the ready-made cell tags inside the set. The functions keep no state and
 * touch no document; inserting the returned text is up to the caller.
 */
#include "makers/frame_layout.h"

#include <algorithm>

namespace qm {
namespace {

constexpr const char* kCrLf = "\r\n";
const std::string kIndent(5, ' ');
constexpr const char* kNoFramesText = "Enter HTML code and text here to be read by browsers that can't display frames";

}  // namespace

std::vector<int> DividerParts(int first, int second) {
  if (first == second) return {};  // both unused, or on top of each other
  if (first == 0) return {second};
  if (second == 0) return {first};
  // 70 and 30 give {30, 40}: sizes are counted from the lower divider, whichever of the two it is,
  // and the remaining 30 percent goes to the star.
  const int low = std::min(first, second);
  const int high = std::max(first, second);
  return {low, high - low};
}

std::string DivisionList(const std::vector<int>& parts) {
  std::string list;
  for (int part : parts) list += std::to_string(part) + "%,";
  return parts.empty() ? list : list + "*";
}

FrameGrid GridFromDividers(int row1, int row2, int column1, int column2) {
  return FrameGrid{DividerParts(row1, row2), DividerParts(column1, column2)};
}

std::string FrameCellTag(const FrameCellProps& cell) {
  std::string tag = "<FRAME";
  if (!cell.url.empty()) tag += " SRC=" + cell.url;
  if (!cell.name.empty()) tag += " NAME=" + cell.name;
  if (!cell.scrolling.empty()) tag += " SCROLLING=" + cell.scrolling;
  if (cell.noResize) tag += " NORESIZE";
  if (!cell.marginHeight.empty()) tag += " MARGINHEIGHT=" + cell.marginHeight;
  if (!cell.marginWidth.empty()) tag += " MARGINWIDTH=" + cell.marginWidth;
  return tag + ">";
}

std::string FrameMakerFrameset(const FrameGrid& grid, bool frameBorder, const std::string& spacing,
                               const std::vector<std::string>& cellTags) {
  // A list shorter than the grid yields an empty line for the cell instead of a read past the end.
  const auto cellTag = [&cellTags](int cell) {
    return cell < static_cast<int>(cellTags.size()) ? cellTags[cell] : std::string();
  };
  std::string text = "<FRAMESET";
  if (!grid.rows.empty())
    text += " ROWS=\"" + DivisionList(grid.rows) + "\"";
  else
    text += " COLS=\"" + DivisionList(grid.columns) + "\"";
  text += frameBorder ? " FRAMEBORDER=1" : " FRAMEBORDER=0";
  if (!spacing.empty()) text += " FRAMESPACING=" + spacing + " BORDER=" + spacing;
  text += ">";
  text += kCrLf;

  if (grid.rows.empty() || grid.columns.empty()) {
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
      if (cell > 0) text += kCrLf;
      text += kIndent + cellTag(cell);
    }
  } else {
    // Each row gets an inner set with the same columns. Tags are taken row by row: with three
    // columns, row 1 and column 2, both counted from 0, use tag 1 * 3 + 2 = 5.
    const std::string columns = DivisionList(grid.columns);
    for (int row = 0; row < grid.RowCount(); ++row) {
      if (row > 0) text += kCrLf;
      text += kIndent + "<FRAMESET COLS=\"" + columns + "\">" + kCrLf;
      for (int column = 0; column < grid.ColumnCount(); ++column)
        text += kIndent + kIndent + cellTag(row * grid.ColumnCount() + column) + kCrLf;
      text += kIndent + "</FRAMESET>";
    }
  }

  text += std::string(kCrLf) + kCrLf + "<NOFRAMES>" + kCrLf + "<BODY>" + kCrLf + kIndent + kNoFramesText + kCrLf +
          "</BODY>" + kCrLf + "</NOFRAMES>" + kCrLf + kCrLf + "</FRAMESET>";
  return text;
}

}  // namespace qm
