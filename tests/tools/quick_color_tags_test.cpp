/*
 * Runs the quick tag colouring over short texts in a MemoryEditSurface and compares the colour of
 * each byte with a picture string of the same length. Paint reads the colours back as letters, and
 * the QuickCase rows supply text and picture. Two further tests check that earlier colours outside
 * tags survive and that the runs carry start, length and colour.
 */
#include "tools/quick_color_tags.h"

#include <gtest/gtest.h>

#include "base/memory_edit_surface.h"

namespace qm {
namespace {

// One letter per byte: . black (or untouched), t tag, q quote, g table.
std::string Paint(const EditSurface& editor) {
  std::string out;
  for (long pos = 0; pos < editor.Length(); ++pos) {
    const Rgb c = editor.ColorAt(pos);
    // No expected picture contains a question mark, so a byte in a fifth colour fails the
    // comparison.
    out.push_back(c == kTagColor ? 't' : c == kQuoteColor ? 'q' : c == kTableTagColor ? 'g' : c == kBlack ? '.' : '?');
  }
  return out;
}

struct QuickCase {
  const char* name;
  std::string text;
  std::string paint;
};
void PrintTo(const QuickCase& c, std::ostream* os) { *os << c.name; }

class QuickColorTagsPaint : public testing::TestWithParam<QuickCase> {};

TEST_P(QuickColorTagsPaint, ColoursEachByteAndLeavesTheCaretAtZero) {
  MemoryEditSurface editor(GetParam().text);
  // Starts from a selection away from zero, so the checks for caret 0 and length 0 cannot pass
  // just because nothing moved.
  editor.SetSelStart(2);
  editor.SetSelLength(1);
  QuickColorTags(editor);
  EXPECT_EQ(Paint(editor), GetParam().paint);
  EXPECT_EQ(editor.SelStart(), 0);
  EXPECT_EQ(editor.SelLength(), 0);
  EXPECT_TRUE(editor.Visible());
  EXPECT_EQ(editor.Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Walk, QuickColorTagsPaint,
                         testing::Values(QuickCase{"Link", "<A HREF=\"x.htm\">", "ttttttttqqqqqqqt"},
                                         QuickCase{"TableTagsTakeTheTagColour", "<TD>x</TD>", "tttt.ttttt"},
                                         QuickCase{"LtInsideQuoteStartsNoTag", "<A B=\"<I>\">x", "tttttqqqqqt."},
                                         QuickCase{"GtInsideQuoteDoesNotEndTag", "<A B=\"a>b\">x", "tttttqqqqqt."},
                                         QuickCase{"LtInsideTagIsPartOfIt", "<B <I>x", "tttttt."},
                                         QuickCase{"UnclosedTagToTheEnd", "x<B y", ".tttt"},
                                         QuickCase{"UnclosedQuoteToTheEnd", "<A B=\"x>y", "tttttqqqq"},
                                         QuickCase{"QuoteOutsideTagsUntouched", "\"a\" <B>", "....ttt"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuickColorTags, KeepsTheColourOfTextOutsideTags) {
  MemoryEditSurface editor("ab<B>");
  editor.SetSelStart(0);
  editor.SetSelLength(2);
  editor.SetSelColor(kQuoteColor);
  QuickColorTags(editor);
  EXPECT_EQ(Paint(editor), "qqttt");
}

TEST(QuickColorTagRuns, GivesOneRunPerColouredPart) {
  // The tag up to its equals sign is 8 bytes, the value with both quote marks is 7, and the
  // closing sign stands alone at 15.
  const std::vector<ColorRun> expected = {{0, 8, kTagColor}, {8, 7, kQuoteColor}, {15, 1, kTagColor}};
  EXPECT_EQ(QuickColorTagRuns("<A HREF=\"x.htm\">"), expected);
}

}  // namespace
}  // namespace qm
