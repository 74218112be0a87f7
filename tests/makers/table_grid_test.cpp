/*
 * Drives a table held as a grid of cells numbered from 1, together with a reader of hex colours.
 * The grid tests place the current cell or a range, write through it, then read single cells back
 * by position. Text goes to the current cell, while a property goes to that cell or to the whole
 * range, as the scope passed says. A range the grid cannot hold is refused and the old one stays,
 * whereas an oversized text or table is cut down to fit.
 */
#include "makers/table_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "makers/table_generator.h"

namespace qm {
namespace {

using Scope = TableGrid::Scope;

TEST(TableGrid, APropertyReachesTheCurrentCellOrTheWholeRange) {
  TableGrid grid(4, 4);
  grid.SetCurrent({2, 2});
  grid.SetProp(CellProp::RowSpan, "2", Scope::Selection);
  EXPECT_EQ(grid.Props({2, 2})[CellProp::RowSpan], "2");
  EXPECT_EQ(grid.Props({2, 3})[CellProp::RowSpan], "");

  // The current cell is one corner of the range, which tells the two scopes apart: ColSpan must
  // reach the four cells of rows 2 to 3 and columns 2 to 3, FontFace (3, 3) alone.
  grid.Select({2, 2, 3, 3}, {3, 3});
  grid.SetProp(CellProp::ColSpan, "3", Scope::Selection);
  grid.SetProp(CellProp::FontFace, "Times New Roman", Scope::CurrentCell);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c) {
      const bool inside = r >= 2 && r <= 3 && c >= 2 && c <= 3;
      EXPECT_EQ(grid.Props({r, c})[CellProp::ColSpan], inside ? "3" : "") << r << "," << c;
      EXPECT_EQ(grid.Props({r, c})[CellProp::FontFace], r == 3 && c == 3 ? "Times New Roman" : "") << r << "," << c;
    }
}

TEST(TableGrid, ASelectionIsNormalisedAndKeepsItsCurrentCellInside) {
  TableGrid grid(5, 5);
  grid.Select({4, 4, 2, 1}, {2, 1});  // dragged up and to the left
  EXPECT_EQ(grid.Selection(), (CellRange{2, 1, 4, 4}));
  EXPECT_EQ(grid.Current(), (CellPos{2, 1}));
  grid.Select({1, 1, 2, 2}, {5, 5});  // a current cell outside is refused
  EXPECT_EQ(grid.Selection(), (CellRange{2, 1, 4, 4}));
  grid.Select({1, 1, 6, 2}, {1, 1});  // beyond the table likewise
  EXPECT_EQ(grid.Selection(), (CellRange{2, 1, 4, 4}));
  grid.CollapseSelection();
  EXPECT_TRUE(grid.Selection().IsSingleCell());
  EXPECT_EQ(grid.Current(), (CellPos{2, 1}));
}

TEST(TableGrid, MovingDownStopsOnTheLastRowAndDropsTheRange) {
  TableGrid grid(2, 2);
  grid.Select({1, 1, 2, 2}, {1, 2});
  grid.MoveDown();
  EXPECT_EQ(grid.Current(), (CellPos{2, 2}));
  EXPECT_TRUE(grid.Selection().IsSingleCell());
  grid.MoveDown();
  EXPECT_EQ(grid.Current(), (CellPos{2, 2}));
}

TEST(TableGrid, ShrinkingDropsTextsButTheStoreKeepsProperties) {
  TableGrid grid(3, 3);
  grid.SetCurrent({3, 2});
  grid.SetCurrentText("gone");
  grid.SetProp(CellProp::BgColor, "FF0000", Scope::Selection);
  grid.SetCurrent({1, 1});
  grid.SetCurrentText("kept");
  // Rows 2 and 3 go and come back. The text of (3, 2) is lost on the way, but its colour outlives
  // both calls until ClearProps removes it.
  grid.Resize(1, 3);
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(grid.Current(), (CellPos{1, 1}));
  grid.Resize(3, 3);
  EXPECT_EQ(grid.Text({1, 1}), "kept");
  EXPECT_EQ(grid.Text({3, 2}), "");
  EXPECT_EQ(grid.Props({3, 2})[CellProp::BgColor], "FF0000");
  grid.ClearProps();
  EXPECT_EQ(grid.Props({3, 2})[CellProp::BgColor], "");
}

TEST(TableGrid, ACellKeepsAtMost255Characters) {
  TableGrid grid(1, 1);
  // The result says whether text was cut: exactly 255 characters pass whole, 300 lose their last
  // 45.
  EXPECT_FALSE(grid.SetCurrentText(std::string(255, 'a')));
  EXPECT_EQ(grid.Text({1, 1}).size(), 255u);
  EXPECT_TRUE(grid.SetCurrentText(std::string(300, 'b')));
  EXPECT_EQ(grid.Text({1, 1}), std::string(255, 'b'));
}

TEST(TableGrid, ACutNeverEndsInsideACharacterReference) {
  const std::string a254(254, 'a');
  // The euro reference is 7 characters long. After 248 others it ends on character 255 and stays;
  // after 249 its semicolon would be character 256, so the whole reference goes and 249 characters
  // are left. An ampersand that starts no reference counts as one plain character, so after 254
  // others it is kept as the 255th.
  const struct {
    const char* label;
    std::string text;
    std::string kept;
  } cases[] = {
      {"254 characters and a euro sign", a254 + "&#8364;", a254},
      {"the reference just fits", std::string(248, 'a') + "&#8364;", std::string(248, 'a') + "&#8364;"},
      {"the cut falls on its semicolon", std::string(249, 'a') + "&#8364;", std::string(249, 'a')},
      {"a hexadecimal reference", std::string(250, 'a') + "&#x20AC;b", std::string(250, 'a')},
      {"a named reference", std::string(252, 'a') + "&amp;", std::string(252, 'a')},
      {"a reference before the cut stays", std::string(240, 'a') + "&#8364;" + std::string(20, 'b'),
       std::string(240, 'a') + "&#8364;" + std::string(8, 'b')},
      {"a lone ampersand is a character", a254 + "& b", a254 + "&"},
      {"an ampersand far back starts nothing", std::string(200, 'a') + "&" + std::string(100, 'b'),
       std::string(200, 'a') + "&" + std::string(54, 'b')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TableGrid grid(1, 1);
    EXPECT_EQ(grid.SetCurrentText(c.text), c.kept != c.text) << "says whether it cut";
    EXPECT_EQ(grid.Text({1, 1}), c.kept);
  }
}

TEST(TableGrid, SizesOutsideTheStoreAreHeldToOneToFifty) {
  // Each dimension is held on its own: 0 rows become 1 while 80 columns become 50.
  TableGrid grid(0, 80);
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(grid.Columns(), 50);
  grid.Resize(-4, 51);
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(grid.Columns(), 50);
}

TEST(HexColorToRgb, ReadsSixDigitsAndCountsEverythingElseAsZero) {
  // Digits are read in pairs, and a missing or invalid one counts as 0, so a single F reads as F0,
  // which is 240. Digits past the sixth are ignored. An empty text is the exception and gives a
  // grey of 192 in each part.
  const struct {
    const char* text;
    Rgb rgb;
  } cases
      [] =
          {
              {"FF0000", {255, 0, 0}},    {"00ff80", {0, 255, 128}}, {"", {192, 192, 192}},
              {"GGGGGG", {0, 0, 0}},      {"F", {240, 0, 0}},        {"12345678", {0x12, 0x34, 0x56}},
              {"#FF00FF", {15, 240, 15}},  // the "#" is a digit 0, shifting the others
          };
  for (const auto& c : cases) EXPECT_EQ(HexColorToRgb(c.text), c.rgb) << c.text;
}

}  // namespace
}  // namespace qm
