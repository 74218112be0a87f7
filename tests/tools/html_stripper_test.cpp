// The stripper's text: tags, entities, dropped line ends and the 80-character
// lines with their carry-over; and three whole pages against golden files.
#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"
#include "tools/html_stripper.h"

namespace qm {
namespace {

const std::string kRule = "\r\n" + std::string(93, '-') + "\r\n";

struct StripCase {
  const char* name;
  std::string html;
  std::string text;  // without the final line end every output has
};
void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class StripHtmlTable : public testing::TestWithParam<StripCase> {};

TEST_P(StripHtmlTable, Strips) { EXPECT_EQ(StripHtml(GetParam().html), GetParam().text + "\r\n"); }

const StripCase kTags[] = {
    {"Empty", "", ""},
    {"LineBreak", "Hello<BR>World", "Hello\r\nWorld"},
    {"LineBreakWithAttributesGivesNothing", "a<BR CLEAR=ALL>b", "ab"},
    {"ParagraphsRunTogetherAndSourceLineEndsGo", "<P>One<P>Two\r\nThree", "OneTwoThree"},
    {"RuleWithAttributes", "a<HR SIZE=2 NOSHADE>b", "a" + kRule + "b"},
    {"ListItem", "<UL><LI>x<li>y</UL>", "\r\nx\r\ny"},
    {"ListItemWithAttributeGivesNothing", "<LI TYPE=disc>x", "x"},
    {"EndTagsBeginningWithH", "<H1>T</H1><HEAD></head></html>", "T\r\n\r\n\r\n"},
    {"EndOfCentre", "<CENTER>c</center>", "c\r\n"},
    {"Image", "a<img src=\"x.gif\">b", "a [IMAGE] b"},
    {"OtherTagsGiveNothing", "<B>bold</B> <A HREF=\"x\">link</A>", "bold link"},
    {"LoneCarriageReturnAndLineFeedStay", "a\rb\nc", "a\rb\nc"},
    {"NulBytesStay", std::string("a\0b", 3), std::string("a\0b", 3)},
    {"TagCutOffByTheEnd", "ab<BR", "ab"},
    {"ImageCutOffByTheEnd", "ab<IMG SRC", "ab [IMAGE] "},
    {"LessThanAtTheEnd", "ab<", "ab"},
};
INSTANTIATE_TEST_SUITE_P(Tags, StripHtmlTable, testing::ValuesIn(kTags),
                         [](const auto& info) { return std::string(info.param.name); });

// Row by row in the table's order, letter case ignored; only the matched
// characters are consumed.
const StripCase kEntities[] = {
    {"Quot", "&quot;x", "\"x"},
    {"Nbsp", "a&NBSP;b", "a b"},
    {"LtGtAroundB", "&lt;B&gt;", "<B>"},
    {"Amp", "&Amp;", "&"},
    {"Ouml", "&ouml;", "o"},
    {"Ntilde", "&ntilde;", "\xF1"},
    {"AeBeforeTheSingleA", "&aelig;", "aelig;"},
    {"SingleA", "&agrave;", "agrave;"},
    {"SingleE", "&eacute;", "eacute;"},
    {"SingleO", "&Ocirc;", "ocirc;"},
    {"SingleU", "&uuml;", "uuml;"},
    {"SingleI", "&iacute;", "iacute;"},
    {"SingleC", "&ccedil;", "ccedil;"},
    {"SingleY", "&Yacute;", "yacute;"},
    {"CopyIsTheSingleC", "&copy;", "copy;"},
    {"NoRowDropsTheAmpersand", "&reg; &#169;", "reg; #169;"},
    {"QuotWithoutSemicolon", "&quot", "quot"},
    {"AmpersandAtTheEnd", "a&", "a"},
    {"EntityCutOffByTheEnd", "&nt", "nt"},
};
INSTANTIATE_TEST_SUITE_P(Entities, StripHtmlTable, testing::ValuesIn(kEntities),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StripHtml, PlainTextComesOutInLinesOf80) {
  const std::string a80(80, 'a');
  EXPECT_EQ(StripHtml(std::string(200, 'a')), a80 + "\r\n" + a80 + "\r\n" + std::string(40, 'a') + "\r\n");
  // A line of exactly 80 is written at once; the empty rest follows it.
  EXPECT_EQ(StripHtml(a80), a80 + "\r\n\r\n");
  // Dropped source line ends do not count; line ends made from tags do.
  EXPECT_EQ(StripHtml(std::string(40, 'a') + "\r\n" + std::string(40, 'a')), a80 + "\r\n\r\n");
  EXPECT_EQ(StripHtml(std::string(39, 'a') + "<BR>" + std::string(39, 'b') + "x"),
            std::string(39, 'a') + "\r\n" + std::string(39, 'b') + "\r\n" + "x\r\n");
}

TEST(StripHtml, AnAdditionPast80CarriesTheLineToTheEnd) {
  // 75 + " [IMAGE] " is 84: the line is never exactly 80 again.
  const std::string tail(200, 'b');
  EXPECT_EQ(StripHtml(std::string(75, 'a') + "<IMG>" + tail), std::string(75, 'a') + " [IMAGE] " + tail + "\r\n");
  EXPECT_EQ(StripHtml(std::string(79, 'a') + "<BR>" + tail), std::string(79, 'a') + "\r\n" + tail + "\r\n");
  EXPECT_EQ(StripHtml(std::string(10, 'a') + "<HR>" + tail), std::string(10, 'a') + kRule + tail + "\r\n");
}

class StripperGolden : public testing::TestWithParam<const char*> {};

// Three pages as people write them.
TEST_P(StripperGolden, MatchesExpectedText) {
  const std::string page = ReadTestData(std::string("stripper/") + GetParam() + ".htm");
  ASSERT_FALSE(page.empty());
  ExpectGolden(std::string("stripper/") + GetParam() + ".txt", StripHtml(page));
}

INSTANTIATE_TEST_SUITE_P(Pages, StripperGolden, testing::Values("club", "recipe", "shop"));

}  // namespace
}  // namespace qm
