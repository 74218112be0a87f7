// The generator's output for whole tables, kept as files under
// tests/data/table_maker/. A mismatch writes the actual text beside the
// expected file as <name>.actual for review.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "makers/table_generator.h"
#include "makers/table_grid.h"
#include "makers/table_properties.h"
#include "makers/table_settings.h"
#include "support/golden.h"

namespace qm {
namespace {

using Scope = TableGrid::Scope;
using P = TableSizeModel;

// Settings as Table Properties gives them for the fields set in `fill`.
TableSettings FromProperties(const std::function<void(TableSizeModel&)>& fill) {
  TableSizeModel model;
  fill(model);
  EXPECT_FALSE(model.Check());
  return model.Settings();
}

void Text(TableGrid& grid, CellPos cell, const std::string& text) {
  grid.SetCurrent(cell);
  grid.SetCurrentText(text);
}

struct GoldenCase {
  const char* file;
  std::function<std::string()> make;
};
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.file; }

const GoldenCase kCases[] = {
    {"example_1x2.htm",
     [] {
       // One row, two columns, border 1: a header cell and a centred cell
       // with a font size.
       const TableSettings s = FromProperties([](TableSizeModel& m) {
         m.SetField(P::kRows, "1");
         m.SetField(P::kColumns, "2");
         m.SetField(P::kBorder, "1");
         m.SetField(P::kBorderSize, "1");
       });
       TableGrid grid(s.rows, s.columns);
       Text(grid, {1, 1}, "Name");
       grid.SetProp(CellProp::Header, "1", Scope::Selection);
       Text(grid, {1, 2}, "x");
       grid.SetProp(CellProp::Align, "Center", Scope::Selection);
       grid.SetProp(CellProp::FontSize, "3", Scope::Selection);
       return GenerateTable(s, grid);
     }},
    {"empty_1x1.htm",
     [] {
       const TableSettings s = FromProperties([](TableSizeModel& m) {
         m.SetField(P::kRows, "1");
         m.SetField(P::kColumns, "1");
       });
       return GenerateTable(s, TableGrid(s.rows, s.columns));
     }},
    {"default_10x10.htm",
     [] {
       // Both counts empty: ten by ten, every cell empty.
       const TableSettings s = FromProperties([](TableSizeModel&) {});
       return GenerateTable(s, TableGrid(s.rows, s.columns));
     }},
    {"one_cell_everything.htm",
     [] {
       // Every table attribute, and every cell property on one cell: spans,
       // header, the four cell colours and a font face with blanks.
       const TableSettings s = FromProperties([](TableSizeModel& m) {
         m.SetField(P::kRows, "2");
         m.SetField(P::kColumns, "2");
         m.SetField(P::kBorder, "1");
         m.SetField(P::kBorderSize, "2");
         m.SetField(P::kCellSpacing, "3");
         m.SetField(P::kCellPadding, "4");
         m.SetField(P::kWidth, "50%");
         m.SetField(P::kHeight, "200");
         m.SetField(P::kBgColor, "FFFFCC");
         m.SetField(P::kBorderColor, "000080");
         m.SetField(P::kBorderLight, "C0C0C0");
         m.SetField(P::kBorderDark, "404040");
       });
       TableGrid grid(s.rows, s.columns);
       Text(grid, {1, 1}, "All");
       const std::pair<CellProp, const char*> props[] = {{CellProp::ColSpan, "2"},
                                                         {CellProp::RowSpan, "2"},
                                                         {CellProp::Align, "Right"},
                                                         {CellProp::VAlign, "Bottom"},
                                                         {CellProp::BgColor, "FF0000"},
                                                         {CellProp::BorderColor, "00FF00"},
                                                         {CellProp::BorderColorLight, "0000FF"},
                                                         {CellProp::BorderColorDark, "123456"},
                                                         {CellProp::Header, "1"},
                                                         {CellProp::FontFace, "Times New Roman"},
                                                         {CellProp::FontSize, "7"},
                                                         {CellProp::FontColor, "ABCDEF"}};
       for (const auto& [prop, value] : props) grid.SetProp(prop, value, Scope::Selection);
       Text(grid, {2, 2}, "face only");
       grid.SetProp(CellProp::FontFace, "Courier New", Scope::Selection);
       Text(grid, {2, 1}, "header off");
       grid.SetProp(CellProp::Header, "0", Scope::Selection);
       return GenerateTable(s, grid);
     }},
    {"range_3x3.htm",
     [] {
       // A 4 x 4 table with the top left 3 x 3 cells selected: the colour and
       // the row span reach all nine, the typed font name only the current.
       const TableSettings s = FromProperties([](TableSizeModel& m) {
         m.SetField(P::kRows, "4");
         m.SetField(P::kColumns, "4");
       });
       TableGrid grid(s.rows, s.columns);
       grid.Select({1, 1, 3, 3}, {2, 2});
       grid.SetProp(CellProp::BgColor, "00FFFF", Scope::Selection);
       grid.SetProp(CellProp::RowSpan, "2", Scope::Selection);
       grid.SetProp(CellProp::FontFace, "Arial", Scope::CurrentCell);
       return GenerateTable(s, grid);
     }},
    {"caption_attributes.htm",
     [] {
       const TableSettings s = FromProperties([](TableSizeModel& m) {
         m.SetField(P::kRows, "1");
         m.SetField(P::kColumns, "1");
         m.SetField(P::kCaption, "Prices for 1997");
         m.SetField(P::kAlignBottom, "1");
       });
       return GenerateTable(s, TableGrid(s.rows, s.columns));
     }},
    {"caption_plain.htm",
     [] {
       // No alignment chosen; border ticked without a size, its colours
       // kept while unticked are not written.
       const TableSettings s = FromProperties([](TableSizeModel& m) {
         m.SetField(P::kRows, "1");
         m.SetField(P::kColumns, "1");
         m.SetField(P::kCaption, "Plain");
         m.SetField(P::kBorder, "1");
       });
       TableSettings unticked = FromProperties([](TableSizeModel& m) {
         m.SetField(P::kBorderColor, "FF0000");
         m.SetField(P::kBorderSize, "5");
       });
       EXPECT_EQ(unticked.border + unticked.borderColor, "");
       return GenerateTable(s, TableGrid(s.rows, s.columns));
     }},
    {"bad_input.htm",
     [] {
       // Texts go in as typed: angle brackets, quotes, a line end; a text
       // of 300 characters keeps 255; a colour that is no colour is
       // written as typed.
       const TableSettings s = FromProperties([](TableSizeModel& m) {
         m.SetField(P::kRows, "2");
         m.SetField(P::kColumns, "2");
         m.SetField(P::kBgColor, "GGGGGG");
       });
       TableGrid grid(s.rows, s.columns);
       Text(grid, {1, 1}, "a < b & \"quoted\"");
       Text(grid, {1, 2}, "line\r\nbreak");
       Text(grid, {2, 1}, std::string(300, 'x'));
       grid.SetCurrent({2, 2});
       grid.SetProp(CellProp::BgColor, "GGGGGG", Scope::Selection);
       return GenerateTable(s, grid);
     }},
};

class TableGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(TableGolden, MatchesTheExpectedFile) {
  ExpectGolden(std::string("table_maker/") + GetParam().file, GetParam().make());
}

INSTANTIATE_TEST_SUITE_P(Tables, TableGolden, testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.file;
  return name.substr(0, name.find('.'));
});

TEST(TableGenerator, AFiftyByFiftyTableHasFiftyRowBlocksOfFiftyCellLines) {
  TableGrid grid(50, 50);
  const std::string table = GenerateTable(TableSettings{}, grid);
  size_t rows = 0, cells = 0;
  for (size_t at = 0; (at = table.find("        <TR>\r\n", at)) != std::string::npos; ++at) ++rows;
  for (size_t at = 0; (at = table.find("                <TD></TD>\r\n", at)) != std::string::npos; ++at) ++cells;
  EXPECT_EQ(rows, 50u);
  EXPECT_EQ(cells, 2500u);
}

}  // namespace
}  // namespace qm
