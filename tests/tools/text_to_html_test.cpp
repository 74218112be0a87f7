// Selected text to a bulleted list or a table.
#include <gtest/gtest.h>

#include <string>

#include "tools/text_to_html.h"

namespace qm {
namespace {

// One selection and the whole text expected for it, line ends included.
struct ListCase {
  const char* name;
  std::string selection;
  std::string html;
};
// GoogleTest finds this through the argument's namespace and shows the row's name in failures.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ListTable : public testing::TestWithParam<ListCase> {};
TEST_P(ListTable, Converts) { EXPECT_EQ(ConvertTextToList(GetParam().selection), GetParam().html); }

// Only CR LF separates items; a lone CR or LF stays in its item. So the four characters of
// LoneCarriageReturnsStayInTheItem make one item, and its own CR comes right before the CR LF that
// ends the item. An empty selection gives no item, but a single CR LF gives one empty item. No
// line end follows the closing tag.
const ListCase kLists[] = {
    {"TwoLines", "Dog\r\nCat", "<UL>\r\n<LI>Dog\r\n<LI>Cat\r\n</UL>"},
    {"TrailingLineEndAddsNoItem", "Dog\r\nCat\r\n", "<UL>\r\n<LI>Dog\r\n<LI>Cat\r\n</UL>"},
    {"EmptyLineGivesEmptyItem", "Dog\r\n\r\nCat", "<UL>\r\n<LI>Dog\r\n<LI>\r\n<LI>Cat\r\n</UL>"},
    {"Empty", "", "<UL>\r\n</UL>"},
    {"OneCharacter", "A", "<UL>\r\n<LI>A\r\n</UL>"},
    {"OnlyALineEnd", "\r\n", "<UL>\r\n<LI>\r\n</UL>"},
    {"LoneCarriageReturnsStayInTheItem", "a\rb\r", "<UL>\r\n<LI>a\rb\r\r\n</UL>"},
    {"LoneLineFeedStays", "a\nb", "<UL>\r\n<LI>a\nb\r\n</UL>"},
};
INSTANTIATE_TEST_SUITE_P(Cases, ListTable, testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

// Like ListCase, with the single character that separates the cells.
struct TableCase {
  const char* name;
  std::string selection;
  char delimiter;
  std::string html;
};
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class TableTable : public testing::TestWithParam<TableCase> {};
TEST_P(TableTable, Converts) {
  EXPECT_EQ(ConvertTextToTable(GetParam().selection, GetParam().delimiter), GetParam().html);
}

// A line with n delimiters gives n + 1 cells: two blanks in a row give three cells, the middle one
// empty, and a lone comma gives two empty ones. Cells are not trimmed, so a blank after a comma
// stays. A CR LF at the very end adds no row, while an empty line in the middle gives a row with
// one empty cell. The row's end tag follows its last cell on the same line.
const TableCase kTables[] = {
    {"SpaceDelimited", "Dog Cat", ' ', "<TABLE>\r\n<TR>\r\n<TD>Dog</TD>\r\n<TD>Cat</TD></TR>\r\n</TABLE>"},
    {"TwoRows", "a b\r\nc d", ' ',
     "<TABLE>\r\n<TR>\r\n<TD>a</TD>\r\n<TD>b</TD></TR>\r\n<TR>\r\n<TD>c</TD>\r\n<TD>d</TD></TR>\r\n</TABLE>"},
    {"TabDelimited", "Dog\tCat", '\t', "<TABLE>\r\n<TR>\r\n<TD>Dog</TD>\r\n<TD>Cat</TD></TR>\r\n</TABLE>"},
    {"CommaKeepsTheBlankAfterIt", "Dog, Cat", ',', "<TABLE>\r\n<TR>\r\n<TD>Dog</TD>\r\n<TD> Cat</TD></TR>\r\n</TABLE>"},
    {"TwoDelimitersGiveAnEmptyCell", "a  b", ' ',
     "<TABLE>\r\n<TR>\r\n<TD>a</TD>\r\n<TD></TD>\r\n<TD>b</TD></TR>\r\n</TABLE>"},
    {"Empty", "", ' ', "<TABLE>\r\n</TABLE>"},
    {"TrailingLineEndAddsNoRow", "a b\r\n", ' ', "<TABLE>\r\n<TR>\r\n<TD>a</TD>\r\n<TD>b</TD></TR>\r\n</TABLE>"},
    {"LineEndingInTheDelimiter", "a,\r\nb", ',',
     "<TABLE>\r\n<TR>\r\n<TD>a</TD>\r\n<TD></TD></TR>\r\n<TR>\r\n<TD>b</TD></TR>\r\n</TABLE>"},
    // The last line keeps its row, ending in an empty cell like any line
    // ending in the delimiter.
    {"SelectionEndingInTheDelimiter", "a b\r\nc ", ' ',
     "<TABLE>\r\n<TR>\r\n<TD>a</TD>\r\n<TD>b</TD></TR>\r\n<TR>\r\n<TD>c</TD>\r\n<TD></TD></TR>\r\n</TABLE>"},
    {"OnlyTheDelimiter", ",", ',', "<TABLE>\r\n<TR>\r\n<TD></TD>\r\n<TD></TD></TR>\r\n</TABLE>"},
    {"EmptyLineGivesAnEmptyRow", "a\r\n\r\nb", ' ',
     "<TABLE>\r\n<TR>\r\n<TD>a</TD></TR>\r\n<TR>\r\n<TD></TD></TR>\r\n<TR>\r\n<TD>b</TD></TR>\r\n</TABLE>"},
};
// The prefix Cases can be used again because the fixture differs from the one for lists.
INSTANTIATE_TEST_SUITE_P(Cases, TableTable, testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
