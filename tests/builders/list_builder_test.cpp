#include "builders/list_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

constexpr std::string_view kBefore = "<BODY>\r\n";
constexpr std::string_view kAfter = "\r\n</BODY>";

// A document over std::string with a selection, written the way the
// editor's selected-text operation does: the text replaces the selection
// and the caret ends after it with nothing selected.
struct TestDocument {
  std::string text;
  std::size_t sel_start = 0;
  std::size_t sel_length = 0;

  void SelText(const std::string& s) {
    text.replace(sel_start, sel_length, s);
    sel_start += s.size();
    sel_length = 0;
  }
};

// A list dialog without widgets: its boxes, the builder it drives and the
// document it writes into, carrying out each step as the real dialog must.
struct FakeListDialog {
  explicit FakeListDialog(ListKind kind, std::string_view selection = {})
      : builder(kind), fields(OpeningFields(kind, selection)) {
    doc.text = std::string(kBefore) + std::string(selection) + std::string(kAfter);
    doc.sel_start = kBefore.size();
    doc.sel_length = selection.size();
  }

  ListStep Press(ListButton button) {
    ListStep step = builder.Press(button, fields);
    for (const BuilderMessage& m : step.messages) shown.push_back(m.text);
    if (step.Writes()) doc.SelText(step.text);
    for (const std::string& box : step.clear) {
      if (box == kItemBox) fields.text1.clear();
      else if (box == kSecondBox) fields.text2.clear();
      else ADD_FAILURE() << "clears an unknown box " << box;
    }
    if (!step.focus.empty()) focus = step.focus;
    if (step.close) closed = true;
    return step;
  }

  // What the presses wrote, between the fixed text before and after.
  std::string Written() const {
    EXPECT_EQ(doc.text.substr(0, kBefore.size()), kBefore);
    EXPECT_EQ(doc.text.substr(doc.text.size() - kAfter.size()), kAfter);
    EXPECT_EQ(doc.sel_start, doc.text.size() - kAfter.size()) << "the caret ends after the written text";
    EXPECT_EQ(doc.sel_length, 0u);
    return doc.text.substr(kBefore.size(), doc.text.size() - kBefore.size() - kAfter.size());
  }

  ListBuilder builder;
  ListFields fields;
  TestDocument doc;
  std::vector<std::string> shown;
  std::string focus;
  bool closed = false;
};

// One press: what the user typed into the boxes first (unset: left as the
// dialog holds them) and the button.
struct Press {
  ListButton button;
  std::optional<std::string> text1;
  std::optional<std::string> text2;
};
Press Start(std::optional<std::string> t1 = {}, std::optional<std::string> t2 = {}) { return {ListButton::Start, t1, t2}; }
Press Add(std::optional<std::string> t1 = {}, std::optional<std::string> t2 = {}) { return {ListButton::Add, t1, t2}; }
Press Close(std::optional<std::string> t1 = {}, std::optional<std::string> t2 = {}) { return {ListButton::Close, t1, t2}; }

struct WalkCase {
  const char* name;
  ListKind kind;
  std::optional<int> option;
  std::vector<Press> presses;
  std::string written;
  std::vector<std::string> messages;
  ListState state;
  bool closed;
  std::string selection = {};
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

const std::string kNumberedEmpty = "Please enter text for a Numbered List item.";
const std::string kStartValue = "The Netscape Start value must be equal to or greater than 1.";
const std::string kTopic = "Please enter text for a Descriptive list Topic.";
const std::string kText = "Please enter text for the Descriptive list Text.";

class ListWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(ListWalk, WritesTheListPressByPress) {
  const WalkCase& c = GetParam();
  FakeListDialog dialog(c.kind, c.selection);
  dialog.fields.option = c.option;
  for (const Press& p : c.presses) {
    if (p.text1) dialog.fields.text1 = *p.text1;
    if (p.text2) dialog.fields.text2 = *p.text2;
    dialog.Press(p.button);
  }
  EXPECT_EQ(dialog.Written(), c.written);
  EXPECT_EQ(dialog.shown, c.messages);
  EXPECT_EQ(dialog.builder.state(), c.state);
  EXPECT_EQ(dialog.closed, c.closed);
  EXPECT_EQ(dialog.builder.closed(), c.closed);
}

using enum ListKind;
using enum ListState;

INSTANTIATE_TEST_SUITE_P(
    Lists, ListWalk,
    testing::Values(
        WalkCase{"BulletedSquareLastItemLeftInTheBox", Bulleted, 2,
                 {Start("one"), Add("two"), Close("three")},
                 "\r\n<UL TYPE=square>\r\n     <LI> one\r\n     <LI> two\r\n     <LI> three\r\n</UL>", {}, Started, true},
        WalkCase{"BulletedNoTypeChosen", Bulleted, {}, {Start("a"), Close()}, "\r\n<UL>\r\n     <LI> a\r\n</UL>\r\n", {},
                 Started, true},
        WalkCase{"BulletedDisc", Bulleted, 0, {Start("a")}, "\r\n<UL TYPE=disc>\r\n     <LI> a\r\n", {}, Started, false},
        WalkCase{"BulletedCircle", Bulleted, 1, {Start("a")}, "\r\n<UL TYPE=circle>\r\n     <LI> a\r\n", {}, Started,
                 false},
        WalkCase{"NumberedStartOneWritesNoStart", Numbered, {}, {Start("a", "1"), Close()},
                 "\r\n<OL>\r\n     <LI> a\r\n</OL>\r\n", {}, Started, true},
        WalkCase{"NumberedStartThree", Numbered, {}, {Start("a", "3")}, "\r\n<OL START=3>\r\n     <LI> a\r\n", {}, Started,
                 false},
        WalkCase{"NumberedCapitalLettersStartThree", Numbered, 0, {Start("a", "3")},
                 "\r\n<OL TYPE=A START=3>\r\n     <LI> a\r\n", {}, Started, false},
        WalkCase{"NumberedSmallLetters", Numbered, 1, {Start("a")}, "\r\n<OL TYPE=a>\r\n     <LI> a\r\n", {}, Started, false},
        WalkCase{"NumberedLargeRoman", Numbered, 2, {Start("a")}, "\r\n<OL TYPE=I>\r\n     <LI> a\r\n", {}, Started, false},
        WalkCase{"NumberedSmallRoman", Numbered, 3, {Start("a")}, "\r\n<OL TYPE=i>\r\n     <LI> a\r\n", {}, Started, false},
        WalkCase{"NumberedNumbers", Numbered, 4, {Start("a")}, "\r\n<OL TYPE=1>\r\n     <LI> a\r\n", {}, Started, false},
        WalkCase{"NumberedStartEmptiedWarnsAndStartsWithoutStart", Numbered, {}, {Start("a", "")},
                 "\r\n<OL>\r\n     <LI> a\r\n", {kStartValue}, Started, false},
        WalkCase{"NumberedStartEmptiedAndNoItemShowsBothWritesNothing", Numbered, {}, {Start("", "")}, "",
                 {kStartValue, kNumberedEmpty}, Fresh, false},
        WalkCase{"NumberedStartValueIgnoredByAdd", Numbered, 0, {Add("a", "0"), Close("b")}, "     <LI> a\r\n     <LI> b",
                 {}, Appending, true},
        WalkCase{"NumberedStartBoxKeptAfterStart", Numbered, {}, {Start("a", "7"), Add("b")},
                 "\r\n<OL START=7>\r\n     <LI> a\r\n     <LI> b\r\n", {}, Started, false},
        WalkCase{"DescriptiveFull", Descriptive, {}, {Start("T1", "D1"), Add("T2", "D2"), Close("T3", "D3")},
                 "\r\n<DL>\r\n     <DT> T1\r\n          <DD> D1\r\n     <DT> T2\r\n          <DD> D2\r\n"
                 "     <DT> T3\r\n          <DD> D3\r\n</DL>\r\n",
                 {}, Started, true},
        WalkCase{"DescriptiveDoneWithTopicButNoTextDropsIt", Descriptive, {}, {Start("T", "D"), Close("topic", "")},
                 "\r\n<DL>\r\n     <DT> T\r\n          <DD> D\r\n</DL>\r\n", {}, Started, true},
        WalkCase{"DescriptiveDoneWithTextButNoTopicDropsIt", Descriptive, {}, {Start("T", "D"), Close("", "text")},
                 "\r\n<DL>\r\n     <DT> T\r\n          <DD> D\r\n</DL>\r\n", {}, Started, true},
        WalkCase{"DescriptiveTopicCheckedFirst", Descriptive, {}, {Start("", "")}, "", {kTopic}, Fresh, false},
        WalkCase{"DescriptiveTextChecked", Descriptive, {}, {Start("T", "")}, "", {kText}, Fresh, false},
        WalkCase{"DescriptiveAddChecksToo", Descriptive, {}, {Add("", "D"), Add("T", "")}, "", {kTopic, kText}, Fresh,
                 false},
        WalkCase{"DescriptiveAppendingDoneWithTopicOnly", Descriptive, {}, {Add("T", "D"), Close("X", "")},
                 "     <DT> T\r\n          <DD> D\r\n     <DT> X\r\n          <DD> ", {}, Appending, true},
        WalkCase{"DescriptiveAppendingDoneWithTextOnly", Descriptive, {}, {Add("T", "D"), Close("", "Y")},
                 "     <DT> T\r\n          <DD> D\r\n     <DT> \r\n          <DD> Y", {}, Appending, true},
        WalkCase{"DescriptiveAppendingDoneEmpty", Descriptive, {}, {Add("T", "D"), Close("", "")},
                 "     <DT> T\r\n          <DD> D\r\n", {}, Appending, true},
        WalkCase{"DirectoryList", Directry, {}, {Start("a"), Close("b")}, "\r\n<DIR>\r\n     <LI> a\r\n     <LI> b\r\n</DIR>",
                 {}, Started, true},
        WalkCase{"DirectoryMessageReadsAnDirectory", Directry, {}, {Start("")}, "",
                 {"Please enter text for an Directory List item."}, Fresh, false},
        WalkCase{"InteractiveMenu", Interact, {}, {Start("a"), Close()}, "\r\n<MENU>\r\n     <LI> a\r\n</MENU>\r\n", {},
                 Started, true},
        WalkCase{"InteractiveMenuMessage", Interact, {}, {Add("")}, "", {"Please enter text for an Interactive Menu item."},
                 Fresh, false},
        WalkCase{"StartWithEmptyItemStaysFresh", Bulleted, {}, {Start("")}, "",
                 {"Please enter text for a Bulleted List item."}, Fresh, false},
        WalkCase{"DoneRightAfterStartWritesClosingTag", Bulleted, {}, {Start("a"), Close()},
                 "\r\n<UL>\r\n     <LI> a\r\n</UL>\r\n", {}, Started, true},
        WalkCase{"AddToExistingTwiceThenDoneEmpty", Bulleted, {}, {Add("a"), Add("b"), Close()},
                 "     <LI> a\r\n     <LI> b\r\n", {}, Appending, true},
        WalkCase{"AppendingDoneWritesLastItemWithoutLineEnd", Interact, {}, {Add("a"), Close("b")},
                 "     <LI> a\r\n     <LI> b", {}, Appending, true},
        WalkCase{"CancelWhenFreshWritesNothing", Numbered, 0, {Close("typed", "5")}, "", {}, Fresh, true},
        WalkCase{"EmptyAddAfterStartKeepsTheList", Directry, {}, {Start("a"), Add(""), Add("b")},
                 "\r\n<DIR>\r\n     <LI> a\r\n     <LI> b\r\n", {"Please enter text for an Directory List item."}, Started,
                 false},
        WalkCase{"StartAgainAfterStartDoesNothing", Bulleted, {}, {Start("a"), Start("b")}, "\r\n<UL>\r\n     <LI> a\r\n",
                 {}, Started, false},
        WalkCase{"StartAfterAppendingDoesNothing", Bulleted, {}, {Add("a"), Start("b")}, "     <LI> a\r\n", {}, Appending,
                 false},
        WalkCase{"PressesAfterCloseDoNothing", Bulleted, {}, {Start("a"), Close(), Add("b"), Close("c")},
                 "\r\n<UL>\r\n     <LI> a\r\n</UL>\r\n", {}, Started, true},
        WalkCase{"SelectionBecomesTheFirstItemAndIsReplaced", Bulleted, {}, {Start(), Close()},
                 "\r\n<UL>\r\n     <LI> picked\r\n</UL>\r\n", {}, Started, true, "picked"}),
    [](const auto& info) { return std::string(info.param.name); });

// Text typed into the boxes goes out exactly as typed.
struct TypedCase {
  const char* name;
  std::string typed;
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

std::string TenThousand() {
  std::string s(10000, 'x');
  s[0] = '<';
  s[9999] = '&';
  return s;
}

class ListWritesAsTyped : public testing::TestWithParam<TypedCase> {};

TEST_P(ListWritesAsTyped, InEveryList) {
  const std::string& t = GetParam().typed;
  for (ListKind kind : {Bulleted, Numbered, Directry, Interact}) {
    FakeListDialog d(kind);
    d.fields.text1 = t;
    d.Press(ListButton::Start);
    d.fields.text1 = t;
    d.Press(ListButton::Add);
    d.fields.text1 = t;
    d.Press(ListButton::Close);
    const std::string tag(TextsFor(kind).tag);
    EXPECT_EQ(d.Written(), "\r\n<" + tag + ">\r\n     <LI> " + t + "\r\n     <LI> " + t + "\r\n     <LI> " + t + "\r\n</" +
                               tag + ">")
        << TextsFor(kind).form;
    EXPECT_TRUE(d.shown.empty());
  }
  FakeListDialog d(Descriptive);
  d.fields = {t, t, {}};
  d.Press(ListButton::Start);
  EXPECT_EQ(d.Written(), "\r\n<DL>\r\n     <DT> " + t + "\r\n          <DD> " + t + "\r\n");
  EXPECT_TRUE(d.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Items, ListWritesAsTyped,
                         testing::Values(TypedCase{"SpacesOnly", "   "}, TypedCase{"OneSpace", " "},
                                         TypedCase{"Quotes", "say \"hi\" 'there'"}, TypedCase{"AngleBrackets", "a<b>c</b>"},
                                         TypedCase{"Ampersand", "fish &amp; chips & peas"}, TypedCase{"Tab", "\tx\t"},
                                         TypedCase{"LineEnds", "two\r\nlines"}, TypedCase{"HighBytes", "caf\xe9"},
                                         TypedCase{"TenThousandCharacters", TenThousand()}),
                         [](const auto& info) { return std::string(info.param.name); });

// The "Start=" box: the number it begins with must be at least 1; what is
// written after START= is the box as typed.
struct StartCase {
  const char* name;
  std::string box;
  bool valid;
  std::string opening;  // the opening tag written with item "a"
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class NumberedStart : public testing::TestWithParam<StartCase> {};

TEST_P(NumberedStart, DecidesTheStartPart) {
  const StartCase& c = GetParam();
  EXPECT_EQ(StartValueAtLeastOne(c.box), c.valid);
  ListBuilder b(Numbered);
  const ListStep step = b.PressStart({"a", c.box, {}});
  EXPECT_EQ(step.text, "\r\n" + c.opening + "\r\n     <LI> a\r\n");
  if (c.valid) {
    EXPECT_TRUE(step.messages.empty());
  } else {
    ASSERT_EQ(step.messages.size(), 1u);
    EXPECT_EQ(step.messages[0], (BuilderMessage{kStartValue, "Text1"}));
  }
  EXPECT_EQ(b.state(), Started);

  // Without an item the same box gives its message first, then the item's.
  ListBuilder empty(Numbered);
  const ListStep none = empty.PressStart({"", c.box, {}});
  std::vector<BuilderMessage> expected;
  if (!c.valid) expected.push_back({kStartValue, "Text1"});
  expected.push_back({kNumberedEmpty, "Text1"});
  EXPECT_EQ(none.messages, expected);
  EXPECT_FALSE(none.Writes());
  EXPECT_EQ(empty.state(), Fresh);
}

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

TEST(NumberedStart, TypeChosenStartsBeforeStart) {
  ListBuilder b(Numbered);
  EXPECT_EQ(b.PressStart({"a", "", 2}).text, "\r\n<OL TYPE=I>\r\n     <LI> a\r\n");
}

TEST(ListOption, OutOfRangeIndexCountsAsNoChoice) {
  for (int bad : {-1, 3, 99}) {
    ListBuilder b(Bulleted);
    EXPECT_EQ(b.PressStart({"a", "", bad}).text, "\r\n<UL>\r\n     <LI> a\r\n") << bad;
  }
}

TEST(ListOption, OptionsOfListsWithoutAFrameAreIgnored) {
  ListBuilder b(Directry);
  EXPECT_EQ(b.PressStart({"a", "", 0}).text, "\r\n<DIR>\r\n     <LI> a\r\n");
}

// Captions and the start button follow the state.
struct CaptionCase {
  const char* name;
  ListKind kind;
  std::vector<Press> presses;
  bool start_visible;
  std::string start, add, close;
};
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class ListCaptions : public testing::TestWithParam<CaptionCase> {};

TEST_P(ListCaptions, FollowTheState) {
  const CaptionCase& c = GetParam();
  FakeListDialog d(c.kind);
  for (const Press& p : c.presses) {
    if (p.text1) d.fields.text1 = *p.text1;
    if (p.text2) d.fields.text2 = *p.text2;
    d.Press(p.button);
  }
  const ListKindTexts& t = TextsFor(c.kind);
  EXPECT_EQ(d.builder.StartVisible(), c.start_visible);
  EXPECT_EQ(d.builder.Caption(ListButton::Start), c.start);
  EXPECT_EQ(d.builder.Caption(ListButton::Add), c.add);
  EXPECT_EQ(d.builder.Caption(ListButton::Close), c.close);
  EXPECT_EQ(d.builder.Caption(t.start_button), c.start);
  EXPECT_EQ(d.builder.Caption(t.add_button), c.add);
  EXPECT_EQ(d.builder.Caption(t.close_button), c.close);
  EXPECT_EQ(d.builder.Caption("NoSuchButton"), "");
}

INSTANTIATE_TEST_SUITE_P(
    States, ListCaptions,
    testing::Values(
        CaptionCase{"FreshBulleted", Bulleted, {}, true, "&Start a New List", "&Add to Existing List", "&Cancel"},
        CaptionCase{"FreshInteractive", Interact, {}, true, "&Insert 1st List Item", "&Add to Existing List", "&Cancel"},
        CaptionCase{"StartedNumbered", Numbered, {Start("a")}, false, "&Start a New List", "&Add a List Item", "&Done"},
        CaptionCase{"StartedThenAddKeepsAddAListItem", Descriptive, {Start("t", "d"), Add("t", "d")}, false,
                    "&Start a New List", "&Add a List Item", "&Done"},
        CaptionCase{"Appending", Directry, {Add("a")}, false, "&Start a New List", "&Add to Existing List", "&Done"},
        CaptionCase{"AppendingTwice", Interact, {Add("a"), Add("b")}, false, "&Insert 1st List Item",
                    "&Add to Existing List", "&Done"},
        CaptionCase{"FailedStartStaysFresh", Bulleted, {Start("")}, true, "&Start a New List", "&Add to Existing List",
                    "&Cancel"},
        CaptionCase{"FailedAddStaysFresh", Numbered, {Add("")}, true, "&Start a New List", "&Add to Existing List",
                    "&Cancel"},
        CaptionCase{"ClosedHidesStart", Bulleted, {Close()}, false, "&Start a New List", "&Add to Existing List",
                    "&Cancel"}),
    [](const auto& info) { return std::string(info.param.name); });

// The per-list texts.
struct TextsCase {
  ListKind kind;
  std::string form, caption, item_frame, tag, closing, prefix, message;
  std::vector<std::string> options, type_parts;
};

TEST(ListKindTexts, EachListHasItsOwnTexts) {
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
    ASSERT_EQ(t.options.size(), c.options.size());
    for (std::size_t i = 0; i < c.options.size(); ++i) {
      EXPECT_EQ(t.options[i].caption, c.options[i]);
      EXPECT_EQ(t.options[i].type_part, c.type_parts[i]);
    }
  }
  EXPECT_EQ(TextsFor(Bulleted).option_frame, "Bullet Type");
  EXPECT_EQ(TextsFor(Numbered).option_frame, "NumberType");
  EXPECT_EQ(TextsFor(Descriptive).text_prefix, "          <DD> ");
  EXPECT_EQ(TextsFor(Descriptive).text_message, "Please enter text for the Descriptive list Text.");
  EXPECT_EQ(TextsFor(Descriptive).topic_label, "Descriptive List Topic:");
  EXPECT_EQ(TextsFor(Descriptive).text_label, "List Text to follow List Topic:");
  EXPECT_EQ(TextsFor(Numbered).start_button, "SubmitOL");
  EXPECT_EQ(TextsFor(Numbered).add_button, "AddOL");
}

// What a press asks of the dialog beyond the text: boxes to empty, focus.
TEST(ListStep, SuccessfulPressesEmptyTheItemBoxesAndFocusTheFirst) {
  ListBuilder numbered(Numbered);
  ListStep s = numbered.PressStart({"a", "3", 1});
  EXPECT_EQ(s.clear, std::vector<std::string>{"Text1"}) << "the Start= box keeps its value";
  EXPECT_EQ(s.focus, "Text1");
  EXPECT_FALSE(s.close);
  s = numbered.PressAdd({"b", "3", 1});
  EXPECT_EQ(s.clear, std::vector<std::string>{"Text1"});

  ListBuilder descriptive(Descriptive);
  s = descriptive.PressAdd({"t", "d", {}});
  EXPECT_EQ(s.clear, (std::vector<std::string>{"Text1", "Text2"}));
  EXPECT_EQ(s.focus, "Text1");
}

TEST(ListStep, FailedChecksClearNothingAndFocusTheEmptyBox) {
  ListBuilder d(Descriptive);
  ListStep s = d.PressStart({"", "d", {}});
  EXPECT_EQ(s.messages, (std::vector<BuilderMessage>{{kTopic, "Text1"}}));
  EXPECT_EQ(s.focus, "Text1");
  EXPECT_TRUE(s.clear.empty());
  s = d.PressStart({"t", "", {}});
  EXPECT_EQ(s.messages, (std::vector<BuilderMessage>{{kText, "Text2"}}));
  EXPECT_EQ(s.focus, "Text2");
  EXPECT_TRUE(s.clear.empty());
  EXPECT_FALSE(s.close);
}

TEST(ListStep, CloseClosesInEveryStateAndChecksNothing) {
  for (ListKind kind : {Bulleted, Numbered, Descriptive, Directry, Interact}) {
    ListBuilder fresh(kind);
    ListStep s = fresh.PressClose({"", "", {}});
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
  const std::vector<Row> rows = {
      {Bulleted, {"item", "42", {}}},
      {Numbered, {"item", "1", {}}},
      {Descriptive, {"item", "42", 1}},
      {Directry, {"item", "42", 1}},
      {Interact, {"item", "42", 1}},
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
    EXPECT_FALSE(f.option);
  }
  EXPECT_EQ(OpeningFields(Numbered, "sel").text1, "sel");
  EXPECT_EQ(OpeningFields(Numbered, "sel").text2, "1");
  EXPECT_EQ(OpeningFields(Descriptive, "sel").text1, "");
  EXPECT_EQ(OpeningFields(Descriptive, "sel").text2, "");
}

// The bold, italic and underline buttons of Descriptive.
struct MarkupCase {
  const char* name;
  TopicMarkup markup;
  TextBoxEdit before;
  TextBoxEdit after;
};
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

class DescriptiveMarkup : public testing::TestWithParam<MarkupCase> {};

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
                    MarkupCase{"SelectionWithTagsAndLineEnd", TopicMarkup::Bold, {"<I>a\r\nb</I>", 0, 11},
                               {"<B><I>a\r\nb</I></B>", 3, 11}},
                    MarkupCase{"SelectionPastTheEndIsCut", TopicMarkup::Bold, {"abc", 1, 50}, {"a<B>bc</B>", 4, 2}},
                    MarkupCase{"CaretPastTheEndGoesToTheEnd", TopicMarkup::Italic, {"abc", 9, 3}, {"abc<I></I>", 6, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
