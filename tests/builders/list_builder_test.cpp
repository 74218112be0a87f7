/*
 * Checks the list builder's logic without a dialog or a document. A test puts the two box texts
 * and an option index into a ListFields value, hands it to a press of a ListBuilder and reads the
 * returned ApplyStep: the text to write, the messages, the boxes to empty, the focus and whether
 * to close. A builder carries its state from one press to the next, so a test that needs a fresh
 * one makes a new one. The free functions for the start value, the texts, the opening fields, the
 * background double-click and the topic markup are called directly.
 */
#include "builders/list_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

// Spelled out here and not read from the builder's own texts, so that a changed wording fails the
// comparison.
const std::string kNumberedEmpty = "Please enter text for a Numbered List item.";
const std::string kStartValue = "The Netscape Start value must be equal to or greater than 1.";
const std::string kTopic = "Please enter text for a Descriptive list Topic.";
const std::string kText = "Please enter text for the Descriptive list Text.";

using enum ListKind;
using enum ListState;

// The "Start=" box: the number it begins with must be at least 1; what is
// written after START= is the box as typed.
struct StartCase {
  // Becomes part of the test's name, so it must be unique in its table and made of letters and
  // digits.
  const char* name;
  std::string box;
  bool valid;
  std::string opening;  // the opening tag written with item "a"
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class NumberedStart : public testing::TestWithParam<StartCase> {};

// A bad start value costs only the START part, not the list: "0.9" gives its message and a plain
// <OL>, while "1.5" gives <OL START=1.5>. The part is also left out for a box that is exactly "1";
// "1.0" and "1 " are valid but different text, so they are written.
TEST_P(NumberedStart, DecidesTheStartPart) {
  const StartCase& c = GetParam();
  EXPECT_EQ(StartValueAtLeastOne(c.box), c.valid);
  ListBuilder b(Numbered);
  // No option is chosen, so the opening tag can differ only in its START part.
  const ApplyStep step = b.PressStart({"a", c.box, {}});
  EXPECT_EQ(step.text, "\r\n" + c.opening + "\r\n     <LI> a\r\n");
  if (c.valid) {
    EXPECT_TRUE(step.messages.empty());
  } else {
    // Must be an ASSERT, because the next line indexes the first message.
    ASSERT_EQ(step.messages.size(), 1u);
    // The message names the item box, Text1, although the value it complains of came from the
    // second field.
    EXPECT_EQ(step.messages[0], (BuilderMessage{kStartValue, "Text1"}));
  }
  EXPECT_EQ(b.state(), Started);

  // Without an item the same box gives its message first, then the item's.
  ListBuilder empty(Numbered);
  // A second builder is needed because the first has left Fresh, and Start does nothing after
  // that.
  const ApplyStep none = empty.PressStart({"", c.box, {}});
  // The vectors are compared element by element, so the order of the two messages is part of the
  // check.
  std::vector<BuilderMessage> expected;
  if (!c.valid) expected.push_back({kStartValue, "Text1"});
  expected.push_back({kNumberedEmpty, "Text1"});
  EXPECT_EQ(none.messages, expected);
  EXPECT_FALSE(none.Writes());
  // The failed press leaves the builder Fresh, so the user can fill in the item and press Start
  // again.
  EXPECT_EQ(empty.state(), Fresh);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Boxes, NumberedStart,
    testing::Values(StartCase{"One", "1", true, "<OL>"}, StartCase{"Three", "3", true, "<OL START=3>"},
                    StartCase{"Empty", "", false, "<OL>"}, StartCase{"Zero", "0", false, "<OL>"},
                    StartCase{"Negative", "-4", false, "<OL>"}, StartCase{"MinusZero", "-0", false, "<OL>"},
                    StartCase{"Fraction", "0.9", false, "<OL>"}, StartCase{"Letters", "abc", false, "<OL>"},
                    StartCase{"SpacesOnly", "   ", false, "<OL>"}, StartCase{"LeadingZeros", "007", true, "<OL START=007>"},
                    StartCase{"OneWithFraction", "1.5", true, "<OL START=1.5>"},
                    StartCase{"OnePointZeroIsNotExactlyOne", "1.0", true, "<OL START=1.0>"},
                    StartCase{"NumberThenText", "3rd", true, "<OL START=3rd>"},
                    StartCase{"LeadingBlankKept", " 2", true, "<OL START= 2>"},
                    StartCase{"OneWithTrailingSpace", "1 ", true, "<OL START=1 >"},
                    StartCase{"PlusSign", "+5", true, "<OL START=+5>"},
                    StartCase{"HugeNumberDoesNotOverflow", std::string(400, '9'), true,
                              "<OL START=" + std::string(400, '9') + ">"},
                    StartCase{"ZerosOnly", std::string(400, '0'), false, "<OL>"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(NumberedStart, TypeChosenStartsBeforeStart) {
  ListBuilder b(Numbered);
  // The empty start value drops the START part but not the chosen type: index 2 of Numbered is "
  // TYPE=I".
  EXPECT_EQ(b.PressStart({"a", "", 2}).text, "\r\n<OL TYPE=I>\r\n     <LI> a\r\n");
}

TEST(ListOption, OutOfRangeIndexCountsAsNoChoice) {
  // Bulleted has the indexes 0 to 2, so -1 lies just below the range, 3 just above it and 99 well
  // outside.
  for (int bad : {-1, 3, 99}) {
    ListBuilder b(Bulleted);
    EXPECT_EQ(b.PressStart({"a", "", bad}).text, "\r\n<UL>\r\n     <LI> a\r\n") << bad;
  }
}

TEST(ListOption, OptionsOfListsWithoutAFrameAreIgnored) {
  ListBuilder b(Directry);
  // Index 0 would be the first option elsewhere, but this list's option table is empty, so even 0
  // must not be looked up.
  EXPECT_EQ(b.PressStart({"a", "", 0}).text, "\r\n<DIR>\r\n     <LI> a\r\n");
}

// The per-list texts.
struct TextsCase {
  ListKind kind;
  std::string form, caption, item_frame, tag, closing, prefix, message;
  // Parallel lists: type_parts[i] belongs to options[i], so both need the same length.
  std::vector<std::string> options, type_parts;
};

TEST(ListKindTexts, EachListHasItsOwnTexts) {
  // clang-format off
  const std::vector<TextsCase> cases = {
      {Bulleted, "Bulleted", "Bulleted (Unordered) List", "Enter text for each bulleted list item:", "UL", "</UL>",
       "     <LI> ", "Please enter text for a Bulleted List item.", {"Disc", "Circle", "Square"},
       {" TYPE=disc", " TYPE=circle", " TYPE=square"}},
      {Numbered, "Numbered", "Numbered (Ordered) List", "Enter text for each Numbered list item:", "OL", "</OL>",
       "     <LI> ", "Please enter text for a Numbered List item.",
       {"Capital Letters", "Small Letters", "Large Roman Numerals", "Small Roman Numerals", "Numbers (default)"},
       {" TYPE=A", " TYPE=a", " TYPE=I", " TYPE=i", " TYPE=1"}},
      {Descriptive, "Descriptive", "Descriptive List", "Enter Descriptive List Topic and List Text:", "DL", "</DL>",
       "     <DT> ", "Please enter text for a Descriptive list Topic.", {}, {}},
      {Directry, "Directry", "Directory List", "Enter text for each Directory List item:", "DIR", "</DIR>", "     <LI> ",
       "Please enter text for an Directory List item.", {}, {}},
      {Interact, "Interact", "Interactive Menu", "Enter text for each Interactive Menu item:", "MENU", "</MENU>",
       "     <LI> ", "Please enter text for an Interactive Menu item.", {}, {}},
  };
  // clang-format on
  for (const TextsCase& c : cases) {
    SCOPED_TRACE(c.form);
    const ListKindTexts& t = TextsFor(c.kind);
    EXPECT_EQ(t.form, c.form);
    EXPECT_EQ(t.caption, c.caption);
    EXPECT_EQ(t.item_frame, c.item_frame);
    EXPECT_EQ(t.tag, c.tag);
    EXPECT_EQ(t.closing_tag, c.closing);
    EXPECT_EQ(t.item_prefix, c.prefix);
    EXPECT_EQ(t.empty_message, c.message);
    // Stops the test on a mismatch, since the loop below uses the expected count to index the
    // actual options. It also catches a surplus option, which the loop would not reach.
    ASSERT_EQ(t.options.size(), c.options.size());
    for (std::size_t i = 0; i < c.options.size(); ++i) {
      EXPECT_EQ(t.options[i].caption, c.options[i]);
      // A type part starts with its own blank because it is joined straight onto the tag name:
      // "<UL" and " TYPE=disc" make <UL TYPE=disc>.
      EXPECT_EQ(t.options[i].type_part, c.type_parts[i]);
    }
  }
  EXPECT_EQ(TextsFor(Bulleted).option_frame, "Bullet Type");
  EXPECT_EQ(TextsFor(Numbered).option_frame, "NumberType");
  EXPECT_EQ(TextsFor(Descriptive).text_prefix, "          <DD> ");
  EXPECT_EQ(TextsFor(Descriptive).text_message, "Please enter text for the Descriptive list Text.");
  EXPECT_EQ(TextsFor(Descriptive).topic_label, "Descriptive List Topic:");
  EXPECT_EQ(TextsFor(Descriptive).text_label, "List Text to follow List Topic:");
  // Numbered has button names of its own, and the dialog tests find its buttons by them.
  EXPECT_EQ(TextsFor(Numbered).start_button, "SubmitOL");
  EXPECT_EQ(TextsFor(Numbered).add_button, "AddOL");
}

// What a press asks of the dialog beyond the text: boxes to empty, focus.
TEST(ListStep, SuccessfulPressesEmptyTheItemBoxesAndFocusTheFirst) {
  ListBuilder numbered(Numbered);
  ApplyStep s = numbered.PressStart({"a", "3", 1});
  EXPECT_EQ(s.clear, std::vector<std::string>{"Text1"}) << "the Start= box keeps its value";
  EXPECT_EQ(s.focus, "Text1");
  EXPECT_FALSE(s.close);
  // Passes the start value again to show that Add, too, leaves that box out of the ones to empty.
  s = numbered.PressAdd({"b", "3", 1});
  EXPECT_EQ(s.clear, std::vector<std::string>{"Text1"});

  ListBuilder descriptive(Descriptive);
  // Add works on a fresh builder as well; it means adding to a list that already stands in the
  // document.
  s = descriptive.PressAdd({"t", "d", {}});
  EXPECT_EQ(s.clear, (std::vector<std::string>{"Text1", "Text2"}));
  EXPECT_EQ(s.focus, "Text1");
}

TEST(ListStep, FailedChecksClearNothingAndFocusTheEmptyBox) {
  ListBuilder d(Descriptive);
  ApplyStep s = d.PressStart({"", "d", {}});
  EXPECT_EQ(s.messages, (std::vector<BuilderMessage>{{kTopic, "Text1"}}));
  EXPECT_EQ(s.focus, "Text1");
  EXPECT_TRUE(s.clear.empty());
  // The same builder can be used again, because the failed press before it changed no state.
  s = d.PressStart({"t", "", {}});
  EXPECT_EQ(s.messages, (std::vector<BuilderMessage>{{kText, "Text2"}}));
  EXPECT_EQ(s.focus, "Text2");
  EXPECT_TRUE(s.clear.empty());
  EXPECT_FALSE(s.close);
}

TEST(ListStep, CloseClosesInEveryStateAndChecksNothing) {
  for (ListKind kind : {Bulleted, Numbered, Descriptive, Directry, Interact}) {
    ListBuilder fresh(kind);
    // On a fresh builder Close acts as Cancel, so empty boxes raise no message and there is no
    // list to end.
    ApplyStep s = fresh.PressClose({"", "", {}});
    EXPECT_TRUE(s.close);
    EXPECT_TRUE(s.messages.empty());
    EXPECT_FALSE(s.Writes());
    EXPECT_TRUE(fresh.closed());
    EXPECT_FALSE(fresh.PressClose({}).close) << "a second close asks for nothing";
  }
}

// Background double-clicks reset the options, and Numbered's "Start=".
TEST(ListDialog, DoubleClickBackground) {
  const ListFields typed{"item", "42", 1};
  struct Row {
    ListKind kind;
    ListFields after;
  };
  // Bulleted loses only its option. Numbered also gets "1" back in its second field. The other
  // three return their input untouched, even the option index.
  const std::vector<Row> rows = {
      {Bulleted, {"item", "42", {}}}, {Numbered, {"item", "1", {}}}, {Descriptive, {"item", "42", 1}},
      {Directry, {"item", "42", 1}},  {Interact, {"item", "42", 1}},
  };
  for (const Row& r : rows) {
    const ListFields got = DoubleClickBackground(r.kind, typed);
    EXPECT_EQ(got.text1, r.after.text1) << TextsFor(r.kind).form;
    EXPECT_EQ(got.text2, r.after.text2) << TextsFor(r.kind).form;
    EXPECT_EQ(got.option, r.after.option) << TextsFor(r.kind).form;
  }
}

TEST(ListDialog, OpeningFields) {
  for (ListKind kind : {Bulleted, Directry, Interact}) {
    const ListFields f = OpeningFields(kind, "sel");
    EXPECT_EQ(f.text1, "sel");
    EXPECT_EQ(f.text2, "");
    // With no option preset, a list started at once gets an opening tag without a TYPE part.
    EXPECT_FALSE(f.option);
  }
  EXPECT_EQ(OpeningFields(Numbered, "sel").text1, "sel");
  // "1" is the value that writes no START part, so a box left alone gives a plain <OL>.
  EXPECT_EQ(OpeningFields(Numbered, "sel").text2, "1");
  // Descriptive ignores the selection, so both of its boxes open empty.
  EXPECT_EQ(OpeningFields(Descriptive, "sel").text1, "");
  EXPECT_EQ(OpeningFields(Descriptive, "sel").text2, "");
}

// The bold, italic and underline buttons of Descriptive.
struct MarkupCase {
  const char* name;
  TopicMarkup markup;
  // The text, then where the selection starts, then its length; a length of 0 is a bare caret.
  TextBoxEdit before;
  TextBoxEdit after;
};
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

class DescriptiveMarkup : public testing::TestWithParam<MarkupCase> {};

// The same characters stay selected after wrapping: "big" at 2 in "a big cat" moves to 5, past the
// three characters of <B>, and keeps its length of 3. A range beyond the text is cut first, so
// start 1 and length 50 in "abc" select "bc", and a caret at 9 goes to 3. A CRLF counts as two
// characters.
TEST_P(DescriptiveMarkup, WrapsTheSelectionOrPlacesTheCaretBetweenTags) {
  EXPECT_EQ(MarkUpTopic(GetParam().before, GetParam().markup), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DescriptiveMarkup,
    testing::Values(MarkupCase{"BoldSelection", TopicMarkup::Bold, {"a big cat", 2, 3}, {"a <B>big</B> cat", 5, 3}},
                    MarkupCase{"ItalicSelection", TopicMarkup::Italic, {"word", 0, 4}, {"<I>word</I>", 3, 4}},
                    MarkupCase{"UnderlineSelection", TopicMarkup::Underline, {"xy", 1, 1}, {"x<U>y</U>", 4, 1}},
                    MarkupCase{"BoldAtCaret", TopicMarkup::Bold, {"ab", 1, 0}, {"a<B></B>b", 4, 0}},
                    MarkupCase{"ItalicEmptyBox", TopicMarkup::Italic, {"", 0, 0}, {"<I></I>", 3, 0}},
                    MarkupCase{"UnderlineAtEnd", TopicMarkup::Underline, {"ab", 2, 0}, {"ab<U></U>", 5, 0}},
                    MarkupCase{"SelectionWithTagsAndLineEnd",
                               TopicMarkup::Bold,
                               {"<I>a\r\nb</I>", 0, 11},
                               {"<B><I>a\r\nb</I></B>", 3, 11}},
                    MarkupCase{"SelectionPastTheEndIsCut", TopicMarkup::Bold, {"abc", 1, 50}, {"a<B>bc</B>", 4, 2}},
                    MarkupCase{
                        "CaretPastTheEndGoesToTheEnd", TopicMarkup::Italic, {"abc", 9, 3}, {"abc<I></I>", 6, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
