// The Frame Maker without its dialogs: how dividers make rows and columns,
// the cell tags of Frame Properties, and the framesets they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "makers/frame_layout.h"
#include "support/golden.h"

namespace qm {
namespace {

// Two divider positions, in percent, become the sizes of every part but the last, which is written
// as "*" and takes the rest. A position of 0 means that divider is not in use.
TEST(FrameDividers, MakeNoneTwoOrThreeParts) {
  struct Case {
    int first;
    int second;
    std::vector<int> parts;
    const char* list;
  };
  // The order of the two dividers does not matter: 70 and 30 are read as 30 and 70, so the parts
  // are 30 and 70 - 30 = 40, and the list is "30%,40%,*". Equal positions cancel each other even
  // at 100, while a single divider at 100 still makes a division.
  const Case cases[] = {
      {0, 0, {}, ""},
      {50, 50, {}, ""},  // on top of each other: no division
      {25, 0, {25}, "25%,*"},
      {0, 25, {25}, "25%,*"},
      {70, 30, {30, 40}, "30%,40%,*"},
      {30, 70, {30, 40}, "30%,40%,*"},
      {100, 0, {100}, "100%,*"},
      {0, 100, {100}, "100%,*"},
      {1, 100, {1, 99}, "1%,99%,*"},
      {100, 100, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << "," << c.second);
    EXPECT_EQ(DividerParts(c.first, c.second), c.parts);
    // The list is built from the expected parts, not from the result above, so a wrong split does
    // not also fail this check.
    EXPECT_EQ(DivisionList(c.parts), c.list);
  }
}

TEST(FrameDividers, CountCellsOfRowsTimesColumns) {
  struct Case {
    int r1, r2, c1, c2;
    int rows, columns, cells;
  };
  // There is one part more than there are sizes: rows 20 and 60 give three rows, column 50 gives
  // two columns, so 3 x 2 = 6 cells. With no division a direction still counts as one.
  const Case cases[] = {
      {0, 0, 0, 0, 1, 1, 1},   {25, 0, 0, 0, 2, 1, 2},   {0, 0, 0, 40, 1, 2, 2},    {20, 60, 0, 0, 3, 1, 3},
      {50, 0, 30, 0, 2, 2, 4}, {20, 60, 50, 0, 3, 2, 6}, {20, 60, 30, 70, 3, 3, 9}, {50, 50, 50, 50, 1, 1, 1},
  };
  for (const Case& c : cases) {
    const FrameGrid grid = GridFromDividers(c.r1, c.r2, c.c1, c.c2);
    EXPECT_EQ(grid.RowCount(), c.rows);
    EXPECT_EQ(grid.ColumnCount(), c.columns);
    EXPECT_EQ(grid.CellCount(), c.cells);
  }
}

TEST(FrameCellTag, WritesTheGivenAttributesInOrderWithoutQuotes) {
  EXPECT_EQ(FrameCellTag({}), "<FRAME>");
  EXPECT_EQ(FrameCellTag({"a.htm", "left", "Auto", true, "4", "6"}),
            "<FRAME SRC=a.htm NAME=left SCROLLING=Auto NORESIZE MARGINHEIGHT=4 MARGINWIDTH=6>");
  // An empty string or false leaves its attribute out altogether, and the others keep their order.
  EXPECT_EQ(FrameCellTag({"", "", "", false, "", "2"}), "<FRAME MARGINWIDTH=2>");
  EXPECT_EQ(FrameCellTag({"my page.htm", "", "No", false, "", ""}), "<FRAME SRC=my page.htm SCROLLING=No>");
}

// Each cell gets its own answers; cell n is "cell<n>.htm" named "f<n>".
std::vector<std::string> Cells(int count) {
  std::vector<std::string> tags;
  const char* scrolling[] = {"Auto", "No", "Yes", ""};
  // The remainders vary the answers: cell 1 gets "No", cell 2 "Yes" with NORESIZE, cell 3 no
  // scrolling but both margins, cell 4 "Auto" with NORESIZE.
  for (int n = 1; n <= count; ++n)
    tags.push_back(FrameCellTag({"cell" + std::to_string(n) + ".htm", "f" + std::to_string(n), scrolling[n % 4],
                                 n % 2 == 0, n % 3 == 0 ? "8" : "", n % 3 == 0 ? "10" : ""}));
  return tags;
}

struct GoldenCase {
  const char* file;
  int r1, r2, c1, c2;
  bool border;
  const char* spacing;
};
// GoogleTest finds this by argument type, so it must stay in the namespace of GoldenCase; failures
// then show the file name instead of raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.file; }

class FrameMakerGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(FrameMakerGolden, MatchesTheExpectedFrameset) {
  const GoldenCase& c = GetParam();
  const FrameGrid grid = GridFromDividers(c.r1, c.r2, c.c1, c.c2);
  ExpectGolden(std::string("frame_maker/") + c.file,
               FrameMakerFrameset(grid, c.border, c.spacing, Cells(grid.CellCount())));
}

// The names count dividers, not parts: "two_columns" has dividers at 33 and 66 and so three
// columns. In "both_ends" each direction has one divider at 100, which gives four cells.
INSTANTIATE_TEST_SUITE_P(Dividers, FrameMakerGolden,
                         testing::Values(GoldenCase{"maker_one_row.htm", 25, 0, 0, 0, false, ""},
                                         GoldenCase{"maker_two_rows.htm", 70, 30, 0, 0, true, ""},
                                         GoldenCase{"maker_one_column.htm", 0, 0, 0, 40, false, "4"},
                                         GoldenCase{"maker_two_columns.htm", 0, 0, 33, 66, true, "0"},
                                         GoldenCase{"maker_row_and_column.htm", 50, 0, 30, 0, false, ""},
                                         GoldenCase{"maker_nine_cells.htm", 20, 60, 30, 70, true, "2"},
                                         GoldenCase{"maker_both_ends.htm", 0, 100, 100, 0, false, ""}));

TEST(FrameMakerFrameset, MissingCellTagsAreWrittenEmpty) {
  // One divider makes two rows but only one tag is passed, so the second cell is left as bare
  // indentation before the blank line where the comparison ends.
  const std::string text = FrameMakerFrameset(GridFromDividers(50, 0, 0, 0), false, "", {"<FRAME>"});
  EXPECT_EQ(text.substr(0, text.find("\r\n\r\n")), "<FRAMESET ROWS=\"50%,*\" FRAMEBORDER=0>\r\n     <FRAME>\r\n     ");
}

}  // namespace
}  // namespace qm
