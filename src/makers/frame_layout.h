#pragma once

#include <string>
#include <vector>

namespace qm {

// The parts one pair of Frame Maker dividers makes, as the sizes of all but
// the last part in percent: none (no division), one size (two parts) or two
// sizes (three parts). Divider values run from 0 to 100; 0 is "not used".
std::vector<int> DividerParts(int first, int second);

// "25%,*" for two parts, "30%,40%,*" for three; empty for no division.
std::string DivisionList(const std::vector<int>& parts);

// The cells the four dividers make.
struct FrameGrid {
  std::vector<int> rows;     // DividerParts of the two row dividers
  std::vector<int> columns;  // DividerParts of the two column dividers

  int RowCount() const { return rows.empty() ? 1 : static_cast<int>(rows.size()) + 1; }
  int ColumnCount() const { return columns.empty() ? 1 : static_cast<int>(columns.size()) + 1; }
  // 1 when nothing is divided, else 2, 3, 4, 6 or 9.
  int CellCount() const { return RowCount() * ColumnCount(); }
};

FrameGrid GridFromDividers(int row1, int row2, int column1, int column2);

// One cell's answers in Frame Properties, each written only when given.
struct FrameCellProps {
  std::string url;
  std::string name;
  std::string scrolling;
  bool noResize = false;
  std::string marginHeight;
  std::string marginWidth;
};

// <FRAME SRC=.. NAME=.. SCROLLING=.. NORESIZE MARGINHEIGHT=.. MARGINWIDTH=..>,
// values as typed and without quotes.
std::string FrameCellTag(const FrameCellProps& cell);

// The Frame Maker's frameset: ROWS when rows are divided (each row then an
// inner FRAMESET COLS when columns are too), else COLS; the border and
// spacing attributes; one line per cell tag in cell order (row by row, each
// left to right), the NOFRAMES block and "</FRAMESET>" without a line end.
// `cellTags` holds at least grid.CellCount() tags; missing ones are empty.
std::string FrameMakerFrameset(const FrameGrid& grid, bool frameBorder, const std::string& spacing,
                               const std::vector<std::string>& cellTags);

}  // namespace qm
