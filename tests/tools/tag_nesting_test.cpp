// The tag-nesting walk: a small page per rule, correct ones without a
// report and each fault kind with its message and position; golden reports
// for whole pages; and input that must not slow it down or crash it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/golden.h"
#include "tools/html_elements.h"
#include "tools/tag_nesting.h"

namespace qm {
namespace {

using K = NestingProblemKind;

// What a row expects of one report. Equality covers kind, offset and message; the length is left
// out and has its own test, ReportsCoverTheirTag.
struct Expected {
  K kind;
  size_t offset;
  std::string message;
  friend bool operator==(const Expected&, const Expected&) = default;
};
// Leaves out the kind, so two reports that differ only in kind print alike in a failure message.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.offset << ": " << e.message; }

// Copies the reports in the order the checker gives them, so comparing the vectors also fixes that
// order.
std::vector<Expected> Reports(std::string_view text) {
  std::vector<Expected> out;
  for (const NestingProblem& p : CheckTagNesting(text)) out.push_back({p.kind, p.offset, p.message});
  return out;
}

// One page and its reports in order; an empty vector means the page must pass without any report.
struct Case {
  const char* name;
  std::string text;
  std::vector<Expected> reports;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TagNestingTable : public testing::TestWithParam<Case> {};

// Runs for both tables below: the prefixes Correct and Faults keep their test names apart.
TEST_P(TagNestingTable, Reports) { EXPECT_EQ(Reports(GetParam().text), GetParam().reports); }

// Rows that must give no report. Paragraphs, list items, cells and rows may be left open, and a
// new one of the kind or the end of the enclosing element ends them. The end tags of HEAD, BODY,
// HTML and TBODY pass even though their start tags were omitted. The last row gives its length, 9,
// because a string built from the literal alone would stop at the first zero byte: 3 for the start
// tag, 1, 4 for the end tag, 1.
const Case kCorrect[] = {
    {"SlashesInQuotedAddress", "<A HREF=\"http://x.org/a/b.htm\">go</A>", {}},
    {"SlashesInUnquotedAddress", "<A HREF=/a/b/>go</A>", {}},
    {"GreaterThanInQuotedValue", "<IMG ALT='a > b' SRC=x.gif><B TITLE=\"<I>\">x</B>", {}},
    {"NameIsTheFirstWordOnly", "<H1 ALIGN=center>T</H1 ><TD\r\nWIDTH=2>", {}},
    {"NamesComparedWithoutCase", "<b>x</B><Font size=2>y</fONT>", {}},
    {"CommentsSkippedWhole", "<!-- <B> > </I> --><!--><!--->x<!---->", {}},
    {"DeclarationsSkipped", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\"><![CDATA[ <b> ]]>", {}},
    {"ProcessingInstructionsSkipped", "<?xml version=\"1.0\"?><P>x", {}},
    {"ScriptReadToItsEndTag", "<SCRIPT>if (a<b && c>d) w(\"</b>\")</script ><b>x</b>", {}},
    {"OtherRawTextElements",
     "<STYLE>p>b{}</STYLE><XMP><b></XMP><LISTING>></LISTING><TEXTAREA><i></TEXTAREA><TITLE>a<b</TITLE>",
     {}},
    {"PlaintextRunsToTheEnd", "<PLAINTEXT><b>> </i>", {}},
    {"EmptyElements",
     "<BR><HR><IMG SRC=a><INPUT><META><LINK><BASE><AREA><PARAM><COL><FRAME><BASEFONT><ISINDEX><WBR><EMBED>"
     "<BGSOUND><SPACER><KEYGEN><SOURCE><TRACK>",
     {}},
    {"EndTagsOfEmptyElementsIgnored", "<EMBED SRC=a.mid></EMBED>", {}},
    {"SelfClosingAccepted", "<br/><div/><x-y /><svg><path d=\"M0 0\"/></svg>", {}},
    {"ParagraphsListsAndDefinitions", "<P>a<P>b<UL><LI>x<LI><P>y</UL><DL><DT>t<DD>d<DT>u</DL>", {}},
    {"TablesWithoutOptionalEnds",
     "<TABLE><CAPTION>c</CAPTION><COLGROUP><COL><THEAD><TR><TH>h<TBODY><TR><TD>a<TD>b<TR><TD>c<TFOOT><TR><TD>f"
     "</TABLE>",
     {}},
    {"OptionsEndedByOptions", "<SELECT><OPTION>1<OPTION SELECTED>2<OPTGROUP><OPTION>3</SELECT>", {}},
    {"BlocksEndAParagraph", "<P>a<DIV>b</DIV><P>c<TABLE><TR><TD>x</TABLE><P>d<H2>e</H2><P>f<HR>", {}},
    {"OmittedStartTags", "<TITLE>x</TITLE></HEAD><P>text</BODY></HTML><TABLE><TR><TD>x</TBODY></TABLE>", {}},
    {"HeadEndedByTheBody", "<HTML><HEAD><TITLE>t</TITLE><BODY>x</BODY></HTML>", {}},
    {"NestedListsAndTables",
     "<UL><LI>a<UL><LI>b</UL><LI>c</UL><TABLE><TR><TD><TABLE><TR><TD>x</TABLE><TD>y</TABLE>",
     {}},
    {"FormAroundTableRows", "<TABLE><FORM><TR><TD>x<TR><TD>y</FORM></TABLE>", {}},
    {"FontAroundParagraphs", "<FONT SIZE=2><P>a<P>b</FONT>", {}},
    {"LessThanStartingNoTag", "a < b, 1<2, x <= y, <3", {}},
    {"UnknownElementsNeedTheirEnd", "<section><nav>x</nav></section>", {}},
    {"NulBytesAreText", std::string("<B>\0</B>\0", 9), {}},
};
// GoogleTest needs these names to be unique within the table and made of letters and digits, as
// they become part of the test names.
INSTANTIATE_TEST_SUITE_P(Correct, TagNestingTable, testing::ValuesIn(kCorrect),
                         [](const auto& info) { return std::string(info.param.name); });

// Offsets are 0-based and point at the start of the tag reported, or at the stray sign itself. An
// out-of-order report sits on the tag that forces the closing, and a never-closed one on the start
// tag left open. In TwoLeftOpenInside the DIV end tag begins at 5 + 3 + 3 + 1 = 12, and both inner
// elements are reported there, outermost first. In LeftOpenAtTheEnd the HTML, BODY and P elements
// are open too but give no report, since their end tags may be omitted.
const Case kFaults[] = {
    {"StrayGreaterThan", "a > b", {{K::StrayGreaterThan, 2, "Stray \">\" outside any tag"}}},
    {"StrayGreaterThanAfterAnEndTag", "<B>x</B>>", {{K::StrayGreaterThan, 8, "Stray \">\" outside any tag"}}},
    {"TagWithoutItsGreaterThan", "<B text <I>x</I></B>", {{K::UnendedTag, 0, "<B> has no closing \">\""}}},
    {"EndTagWithoutItsGreaterThan", "<B>x</B<I>y</I>", {{K::UnendedTag, 4, "</B> has no closing \">\""}}},
    {"TextEndsInsideATag", "<B>x</B><I", {{K::UnendedTag, 8, "<I> has no closing \">\""}}},
    {"TextEndsInsideAnEndTag", "<B>x</B", {{K::UnendedTag, 4, "</B> has no closing \">\""}}},
    {"TextEndsInsideAQuotedValue",
     "<P>x<A HREF=\"a.htm",
     {{K::UnendedTag, 4, "<A> has a quoted value that never ends"}}},
    {"TextEndsInsideAComment", "x<!-- y", {{K::UnendedTag, 1, "Comment \"<!--\" is never closed with \"-->\""}}},
    {"TextEndsInsideADeclaration", "<!DOCTYPE html", {{K::UnendedTag, 0, "\"<!\" has no closing \">\""}}},
    {"TextEndsInsideAScript", "<P><SCRIPT>var a = 1;", {{K::NeverClosed, 3, "<SCRIPT> is never closed"}}},
    {"EndTagWithNothingOpen", "x</B>", {{K::NoOpenElement, 1, "</B> has no open <B> to close"}}},
    {"ParagraphEndAfterABlockEndedIt",
     "<P>a<DIV>b</DIV></P>",
     {{K::NoOpenElement, 16, "</P> has no open <P> to close"}}},
    // The bold is reported once: its own end tag afterwards is expected.
    {"BoldInsideItalicClosedFirst",
     "<I><B>x</I></B>",
     {{K::ClosedOutOfOrder, 7, "</I> closes <I> while <B> is still open"}}},
    {"TwoLeftOpenInside",
     "<DIV><B><U>x</DIV>",
     {{K::ClosedOutOfOrder, 12, "</DIV> closes <DIV> while <B> is still open"},
      {K::ClosedOutOfOrder, 12, "</DIV> closes <DIV> while <U> is still open"}}},
    {"NewItemWhileBoldOpen",
     "<UL><LI><B>x<LI>y</UL>",
     {{K::ClosedOutOfOrder, 12, "<LI> closes <LI> while <B> is still open"}}},
    {"NewCellWhileDivOpen",
     "<TABLE><TR><TD><DIV>x<TD>y</DIV></TABLE>",
     {{K::ClosedOutOfOrder, 21, "<TD> closes <TD> while <DIV> is still open"}}},
    {"BlockEndsParagraphWhileSpanOpen",
     "<P><SPAN>a<DIV>b</DIV></SPAN></P>",
     {{K::ClosedOutOfOrder, 10, "<DIV> closes <P> while <SPAN> is still open"}}},
    {"LeftOpenAtTheEnd",
     "<HTML><BODY><DIV><B>x<P>y<A HREF=a>z",
     {{K::NeverClosed, 12, "<DIV> is never closed"},
      {K::NeverClosed, 17, "<B> is never closed"},
      {K::NeverClosed, 25, "<A> is never closed"}}},
    {"UnknownElementLeftOpen", "<my-widget>x", {{K::NeverClosed, 0, "<MY-WIDGET> is never closed"}}},
    {"NestedLinks", "<A HREF=1>x<A HREF=2>y</A>", {{K::NeverClosed, 0, "<A> is never closed"}}},
};
INSTANTIATE_TEST_SUITE_P(Faults, TagNestingTable, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Calls the checker directly, because Reports drops the length. The italic end tag starts at 3 + 3
// + 1 = 7 and is 5 bytes with its blank; the bold end tag fills 12 to 15, so the DIV starts at 16.
TEST(TagNesting, ReportsCoverTheirTag) {
  const std::vector<NestingProblem> p = CheckTagNesting("<I><B>x</I ></B><DIV CLASS=a>y");
  // Must stop the test on a wrong count, since the lines below index both reports.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].offset, 7u);
  EXPECT_EQ(p[0].length, 5u);  // "</I >"
  EXPECT_EQ(p[1].offset, 16u);
  EXPECT_EQ(p[1].length, 13u);  // "<DIV CLASS=a>"
}

// Lookup ignores letter case, and an unknown or empty name gives kNoElement. The name with an
// extra X at its end shows that matching only the beginning of a name is not enough.
TEST(TagNesting, ElementTableKnowsTheKinds) {
  EXPECT_TRUE(HasTrait(FindElement("br"), kEmptyElement));
  EXPECT_TRUE(HasTrait(FindElement("Li"), kOptionalEnd));
  EXPECT_TRUE(HasTrait(FindElement("SCRIPT"), kRawText));
  EXPECT_FALSE(HasTrait(FindElement("FONT"), kOptionalEnd));
  EXPECT_EQ(FindElement("BLOCKQUOTEX"), kNoElement);
  EXPECT_EQ(FindElement(""), kNoElement);
}

// Line ends of every kind count a line: LF, CR LF and a lone CR.
TEST(LineCounter, CountsLinesAtEveryKindOfLineEnd) {
  LineCounter lines("a\nb\r\nc\rd\r\r\ne");
  const std::pair<size_t, LineCounter::Position> cases[] = {
      {0, {1, 1}}, {1, {1, 2}}, {2, {2, 1}},  {4, {2, 3}},  {5, {3, 1}},
      {7, {4, 1}}, {9, {5, 1}}, {10, {5, 2}}, {11, {6, 1}},
  };
  // These offsets ascend and share one counter, so each answer also depends on the counting done
  // for those before it.
  for (const auto& [offset, want] : cases) {
    const LineCounter::Position got = lines.At(offset);
    EXPECT_EQ(got.line, want.line) << offset;
    EXPECT_EQ(got.column, want.column) << offset;
  }
  // Asked again from an earlier offset, it counts from the start.
  EXPECT_EQ(lines.At(4).line, 2u);
  // Goes back once more, this time within the same line.
  EXPECT_EQ(lines.At(3).column, 2u);
}

// Whole pages as people write them, reported as "LINE:COLUMN: message".
class TagNestingGolden : public testing::TestWithParam<const char*> {};

TEST_P(TagNestingGolden, MatchesExpectedReports) {
  const std::string page = ReadTestData(std::string("tag_nesting/") + GetParam() + ".htm");
  // An empty page has no tags to check and would make the golden comparison meaningless.
  ASSERT_FALSE(page.empty());
  LineCounter lines(page);
  std::string out;
  for (const NestingProblem& p : CheckTagNesting(page)) {
    // The counter starts over when asked for an earlier offset, so the positions hold whatever
    // order the reports come in.
    const LineCounter::Position at = lines.At(p.offset);
    out += std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + p.message + "\n";
  }
  ExpectGolden(std::string("tag_nesting/") + GetParam() + ".txt", out);
}

INSTANTIATE_TEST_SUITE_P(Pages, TagNestingGolden, testing::Values("bakery", "newsletter", "old_mac", "gallery"));

// Input that would be slow or fatal for a careless walk: it must finish,
// and in time proportional to its size (the benchmark measures how fast).
TEST(TagNesting, DeepAndBrokenInputFinishes) {
  std::string deep;
  for (int k = 0; k < 100000; ++k) deep += "<DIV>";
  // Each DIV left open gives its own report; nothing is merged or cut off at a limit.
  EXPECT_EQ(CheckTagNesting(deep).size(), 100000u);
  std::string closed = deep;
  for (int k = 0; k < 100000; ++k) closed += "</DIV>";
  EXPECT_TRUE(CheckTagNesting(closed).empty());
  // Each end tag must not search the whole stack of unrelated elements.
  std::string unrelated = deep;
  // The italic end tags match nothing and give 100000 reports, and the DIV elements left open give
  // the other 100000. The LI elements add none, as their end is optional. Searching 100000 open
  // elements for each end tag would take about 10,000,000,000 steps.
  for (int k = 0; k < 100000; ++k) unrelated += "</I><LI>";
  EXPECT_EQ(CheckTagNesting(unrelated).size(), 200000u);
  // Texts that break off inside a tag, comment opening, quoted value or script, and one of five
  // zero bytes. The results are not compared: the calls only have to return.
  for (const std::string& text :
       {std::string("<"), std::string("</"), std::string("<!"), std::string("<!-"), std::string("<a b='"),
        std::string("<a b="), std::string("<SCRIPT"), std::string("<SCRIPT></SCRIP"), std::string(5, '\0')})
    CheckTagNesting(text);
}

}  // namespace
}  // namespace qm
