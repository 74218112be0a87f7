// The checker's walk over a text: what it pushes, ends, leaves open and
// reports, position by position (1-based, as the list lines show them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/html_checker.h"

namespace qm {
namespace {

using K = TagErrorKind;

}  // namespace

void PrintTo(const TagError& e, std::ostream* os) { *os << TagErrorLine(e); }

namespace {

struct CheckCase {
  const char* name;
  std::string text;
  std::vector<TagError> errors;
  std::string pushed;
  std::string ended;
  std::vector<std::string> open;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckHtmlTagsTable : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckHtmlTagsTable, ReportsAndStacks) {
  const CheckCase& c = GetParam();
  const TagCheck check = CheckHtmlTags(c.text);
  EXPECT_EQ(check.errors, c.errors);
  EXPECT_EQ(check.pushed, c.pushed);
  EXPECT_EQ(check.ended, c.ended);
  EXPECT_EQ(check.open, c.open);
}

const CheckCase kCases[] = {
    {"BoldInsideItalicInOrder", "<I><B>x</B></I>", {}, ", I, B", ", B, I", {}},
    // The italic entry below the top matches: it goes, the bold stays open
    // until its own end tag.
    {"BoldInsideItalicOutOfOrder", "<I><B>x</I></B>", {{K::OutOfOrder, 11}}, ", I, B", ", I, B", {}},
    {"CaseAndBlanksIgnoredAtTheTop", "<b>x</ B\r\n>", {}, ", B", ",  B\r\n", {}},
    // A paragraph is never pushed; its end tag meets the only open tag,
    // which goes without a word, and the bold's end tag finds nothing open.
    {"ParagraphDropsTheOnlyOpenTag", "<B><P>x</P></B>", {{K::NoStartTag, 15}}, ", B", ", P, B", {}},
    {"ListItemEndComparedBelowTheTop",
     "<I><B><BR><LI>x</LI></B></I>",
     {{K::NoStartTag, 20}},
     ", I, B",
     ", LI, B, I",
     {}},
    {"ParagraphsWithAndWithoutAttributes", "<p><P ALIGN=left><PRE>", {}, ", PRE", "", {"PRE"}},
    // The heading is pushed with its attribute, so its plain end tag
    // matches nothing, and BODY below it is then out of order.
    {"HeadingWithAttribute",
     "<BODY><H1 ALIGN=center>T</H1></BODY>",
     {{K::NoStartTag, 29}, {K::OutOfOrder, 36}},
     ", H1 ALIGN=CENTER",
     ", H1, BODY",
     {"H1 ALIGN=CENTER"}},
    // The slash of the URL makes the rest of the start tag an end tag.
    {"UrlWithASlash",
     "<A HREF=\"http://x.org\">go</A>",
     {{K::NoStartTag, 23}, {K::NoStartTag, 29}},
     "",
     ", /x.org\", A",
     {}},
    {"LinksAndFontsPushedByName",
     "<FONT SIZE=2><A NAME=\"x\">y</A></FONT><A HREF=#z>",
     {},
     ", FONT, A, A",
     ", A, FONT",
     {"A"}},
    {"BodyTableAndCellsPushedUnlisted",
     "<BODY><TABLE><TR><TD>x</TD></TR></TABLE></BODY>",
     {},
     ", TR",
     ", TD, TR, TABLE, BODY",
     {}},
    {"NeverPushed", "<BR><HR SIZE=2><DT><DD><LI><IMG SRC=a.gif><LINK>", {}, "", "", {}},
    {"StrayGreaterThanSkipsTheNextCharacter", "a>>b", {{K::MissingLessThan, 2}}, "", "", {}},
    {"StrayGreaterThanSkipsALessThan", "a><B>", {{K::MissingLessThan, 2}, {K::MissingLessThan, 5}}, "", "", {}},
    // The character before the unexpected "<" is not part of the tag.
    {"MissingGreaterThan", "<EM<I>x", {{K::MissingGreaterThan, 4}}, ", E, I", "", {"E", "I"}},
    {"MissingGreaterThanRightAfterTheLessThan", "<<B>", {{K::MissingGreaterThan, 2}}, ", , B", "", {"", "B"}},
    {"MissingGreaterThanInAnEndTag", "<B></B<I>", {{K::MissingGreaterThan, 7}}, ", B, I", ", ", {"I"}},
    {"EndTagWithNothingOpen", "</B>x</I>", {{K::NoStartTag, 4}, {K::NoStartTag, 9}}, "", ", B, I", {}},
    {"CommentsAndDeclarationsNotExamined", "<!DOCTYPE html><!-- <B -->x", {}, "", "", {}},
    {"OpenTagsOutermostFirst", "<HTML><B><I>", {}, ", HTML, B, I", "", {"HTML", "B", "I"}},
    // A tag the end of the text cuts off is not examined.
    {"EndsInsideAStartTag", "<B>x<I", {}, ", B", "", {"B"}},
    {"EndsInsideAnEndTag", "<B>x</B", {}, ", B", "", {"B"}},
    {"EndsInsideAComment", "<B><!-- x", {}, ", B", "", {"B"}},
    {"EndsAfterAStrayGreaterThan", "x>", {{K::MissingLessThan, 2}}, "", "", {}},
    {"EndsRightAfterALessThan", "<", {}, "", "", {}},
    {"NulBytesAreText", std::string("<B>\0</B>\0>", 10), {{K::MissingLessThan, 10}}, ", B", ", B", {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CheckHtmlTagsTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckHtmlTags, TheStackGrowsAsNeeded) {
  std::string text;
  for (int k = 0; k < 10000; ++k) text += "<B>";
  std::string closing;
  for (int k = 0; k < 10000; ++k) closing += "</B>";
  TagCheck check = CheckHtmlTags(text);
  EXPECT_EQ(check.open.size(), 10000u);
  check = CheckHtmlTags(text + closing);
  EXPECT_TRUE(check.errors.empty());
  EXPECT_TRUE(check.open.empty());
}

TEST(CheckHtmlTags, LeavesTheSelectionOnTheLastTagExamined) {
  struct Case {
    std::string text;
    long start;
    long length;
  };
  const Case cases[] = {
      {"<B>x</B>", 6, 1},         // the end tag's name
      {"x<FONT SIZE=2>", 2, 11},  // a start tag's inner text
      {"<B><!-- c -->", 1, 1},    // a comment is not examined
      {"plain text", 0, 0},      {"<<B>", 2, 1},
  };
  for (const Case& c : cases) {
    const TagCheck check = CheckHtmlTags(c.text);
    EXPECT_EQ(check.lastStart, c.start) << c.text;
    EXPECT_EQ(check.lastLength, c.length) << c.text;
  }
}

TEST(CheckHtmlTags, ListLinesAndMessages) {
  EXPECT_EQ(TagErrorLine({K::MissingLessThan, 12}), "Char  12: There is a missing less than sign < on HTML tag.");
  EXPECT_EQ(TagErrorLine({K::MissingGreaterThan, 3}), "Char  3: There is a missing greater than sign > on HTML tag.");
  EXPECT_EQ(TagErrorLine({K::OutOfOrder, 100}), "Char  100: HTML tag is out of order.");
  EXPECT_EQ(TagErrorLine({K::NoStartTag, 7}), "Char  7: There is no start tag preceding the end tag.");
  EXPECT_EQ(TagErrorMessage(K::MissingLessThan), "Missing less than sign < on HTML tag");
  EXPECT_EQ(TagErrorMessage(K::MissingGreaterThan), "There is a missing greater than sign > on HTML tag.");
  EXPECT_EQ(TagErrorMessage(K::OutOfOrder), "Out of order error");
  EXPECT_EQ(TagErrorMessage(K::NoStartTag), "no start tag error");
  EXPECT_EQ(OpenTagsText({"HTML", "B"}), " HTML B");
  EXPECT_EQ(OpenTagsText({}), "");
}

}  // namespace
}  // namespace qm
