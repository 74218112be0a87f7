// The list builders walked press by press, each step carried out by the
// program's step carrier over a document, as the list dialogs do.
#include <QPlainTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/apply_step.h"
#include "builders/list_builder.h"
#include "qt/carry_step.h"
#include "qt/qt_text.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

// The fixed text around the list makes a write in the wrong place show up; Written() checks both
// parts and cuts them off.
constexpr std::string_view kBefore = "<BODY>\r\n";
constexpr std::string_view kAfter = "\r\n</BODY>";

// A list dialog's boxes over a document of the fake workspace: every press
// goes to the builder and its step is carried out by the program's own
// carrier, as the list dialog does.
struct ListHost {
  // Puts the selection between the fixed texts, at offset 8, the length of kBefore. An empty
  // selection leaves a bare caret there. The boxes are then filled from OpeningFields, as on
  // opening a dialog.
  explicit ListHost(ListKind kind, std::string_view selection = {}) : builder(kind) {
    EditSurface& doc = ws.CreateDocumentWindow(1, "Untitled:1");
    doc.SetText(std::string(kBefore) + std::string(selection) + std::string(kAfter));
    doc.SetSelStart(static_cast<long>(kBefore.size()));
    doc.SetSelLength(static_cast<long>(selection.size()));
    // A step refers to boxes by name and CarryStep is given only the dialog, so both boxes must be
    // named before the first press.
    text1->setObjectName(Ui(kItemBox));
    text2->setObjectName(Ui(kSecondBox));
    const ListFields opening = OpeningFields(kind, selection);
    SetBox(*text1, opening.text1);
    SetBox(*text2, opening.text2);
  }

  // Reads the boxes, asks the builder for a step and has it carried out on the document and the
  // boxes, so the next press sees what this one left behind.
  ApplyStep Press(ListButton button) {
    ApplyStep step = builder.Press(button, Fields());
    // Only ever set to true: the carrier's result marks the press that closed the dialog, and
    // later presses must not undo that. The widget stays usable, so a test can go on pressing
    // after the close.
    if (CarryStep(ws, dialog, step)) closed = true;
    return step;
  }

  ListFields Fields() const { return {Box(*text1), Box(*text2), option}; }
  void SetText1(const std::string& bytes) { SetBox(*text1, bytes); }
  void SetText2(const std::string& bytes) { SetBox(*text2, bytes); }

  // The texts of the messages since the host was made, in the order they were shown.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& m : ws.prompts.messages) texts.push_back(m.text);
    return texts;
  }

  // What the presses wrote, between the fixed text before and after.
  std::string Written() {
    // Besides cutting out the written text, this checks that the surroundings are intact and that
    // the caret stands right behind the list with nothing selected. A host opened with a selection
    // therefore has to write over it before this is called.
    const EditSurface& doc = *ws.ActiveEditor();
    const std::string text = doc.Text();
    EXPECT_EQ(text.substr(0, kBefore.size()), kBefore);
    EXPECT_EQ(text.substr(text.size() - kAfter.size()), kAfter);
    EXPECT_EQ(static_cast<std::size_t>(doc.SelStart()), text.size() - kAfter.size())
        << "the caret ends after the written text";
    EXPECT_EQ(doc.SelLength(), 0);
    // Takes 8 characters off the front and 9 off the end; with nothing written the result is
    // empty.
    return text.substr(kBefore.size(), text.size() - kBefore.size() - kAfter.size());
  }

  // Lines end in CRLF in the document and in a plain line feed in the box.
  static void SetBox(QPlainTextEdit& box, const std::string& bytes) {
    // Decodes the bytes first and then joins each CRLF into the single line feed that a Qt text
    // box uses.
    box.setPlainText(QStringFromDocumentBytes(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }
  // The reverse of SetBox, so "two\r\nlines" comes back unchanged. toPlainText() turns a
  // non-breaking space into an ordinary one, so text holding one would not survive this trip.
  static std::string Box(const QPlainTextEdit& box) {
    return DocumentBytesFromQString(box.toPlainText().replace('\n', QStringLiteral("\r\n")));
  }

  FakeWorkspace ws;
  ListBuilder builder;
  // Must be declared before the two boxes, whose initializers take its address. As their parent it
  // also deletes them, so they need no delete here.
  QWidget dialog;
  QPlainTextEdit* text1 = new QPlainTextEdit(&dialog);
  QPlainTextEdit* text2 = new QPlainTextEdit(&dialog);
  // The host has no radio buttons; a test sets the index here, and it goes with each press until
  // changed.
  std::optional<int> option;
  // Kept apart from the builder's own closed(), so that a test can compare what the carrier
  // reported with what the builder believes.
  bool closed = false;
};

// One press: what the user typed into the boxes first (unset: left as the
// dialog holds them) and the button.
struct Press {
  ListButton button;
  // Unset and "" differ: unset keeps what the box holds, while "" empties it.
  std::optional<std::string> text1;
  std::optional<std::string> text2;
};
// Lets a table row read as a list of presses: Start("a", "3") fills both boxes first, and Start()
// presses with the boxes as they are.
Press Start(std::optional<std::string> t1 = {}, std::optional<std::string> t2 = {}) {
  return {ListButton::Start, t1, t2};
}
Press Add(std::optional<std::string> t1 = {}, std::optional<std::string> t2 = {}) { return {ListButton::Add, t1, t2}; }
Press Close(std::optional<std::string> t1 = {}, std::optional<std::string> t2 = {}) {
  return {ListButton::Close, t1, t2};
}

// One row of the walk table: the list and its option, the presses in order, and what must be true
// after the last of them.
struct WalkCase {
  const char* name;
  ListKind kind;
  std::optional<int> option;
  std::vector<Press> presses;
  // What stands between the fixed texts at the end, with CRLF line ends.
  std::string written;
  std::vector<std::string> messages;
  // The state after the last press. Closing does not change it, so a list that was started and
  // closed still reads Started, and a cancelled dialog reads Fresh.
  ListState state;
  bool closed;
  // The default lets rows leave it out; it is the text selected when the dialog opens.
  std::string selection = {};
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

const std::string kNumberedEmpty = "Please enter text for a Numbered List item.";
const std::string kStartValue = "The Netscape Start value must be equal to or greater than 1.";
const std::string kTopic = "Please enter text for a Descriptive list Topic.";
const std::string kText = "Please enter text for the Descriptive list Text.";

class ListWalk : public testing::TestWithParam<WalkCase> {};

// The builder's first successful press decides how Close behaves. After Start it writes the
// closing tag, and Descriptive drops a pair with one half empty. After Add there is no closing
// tag: "b" left in the box gives "     <LI> b" with no line end, and Descriptive writes even half
// a pair, so the topic "X" with no text gives a DT line and a bare "<DD> ". If the boxes are
// empty, Close adds nothing after Add and only the closing tag after Start.
TEST_P(ListWalk, WritesTheListPressByPress) {
  const WalkCase& c = GetParam();
  ListHost dialog(c.kind, c.selection);
  // Set before the first press because the type is part of the opening tag; a list begun with Add
  // does not use it.
  dialog.option = c.option;
  for (const Press& p : c.presses) {
    // A successful press has emptied the item box, so a bare Close() after Start("a") closes with
    // an empty item. Numbered's second box is not emptied: after Start("a", "7") it still holds
    // "7" when Add("b") follows.
    if (p.text1) dialog.SetText1(*p.text1);
    if (p.text2) dialog.SetText2(*p.text2);
    dialog.Press(p.button);
  }
  // Compared after the last press, so a press that should do nothing, such as a second Start or an
  // Add after Close, shows up here if it writes.
  EXPECT_EQ(dialog.Written(), c.written);
  EXPECT_EQ(dialog.Shown(), c.messages);
  EXPECT_EQ(dialog.builder.state(), c.state);
  // The carrier's view and the builder's are checked one after the other, because a step could be
  // closed on one side only.
  EXPECT_EQ(dialog.closed, c.closed);
  EXPECT_EQ(dialog.builder.closed(), c.closed);
}

using enum ListKind;
using enum ListState;

// clang-format off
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
// clang-format on

// Text typed into the boxes goes out exactly as typed.
struct TypedCase {
  const char* name;
  // The document's form of the text: raw bytes with CRLF line ends, the same as what is expected
  // back.
  std::string typed;
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

// Marks both ends with characters that have a meaning in HTML, so a text cut short at either end,
// or escaped there, does not compare equal.
std::string TenThousand() {
  std::string s(10000, 'x');
  s[0] = '<';
  s[9999] = '&';
  return s;
}

class ListWritesAsTyped : public testing::TestWithParam<TypedCase> {};

// The item goes out as it is: "&amp;" stays as typed, a bare & is not escaped, and the byte 0xE9
// comes back as one byte. Blanks count as text, so an item of one space is written and raises no
// message.
TEST_P(ListWritesAsTyped, InEveryList) {
  const std::string& t = GetParam().typed;
  // The four lists with a single item box; Descriptive needs both boxes and has its own part
  // below.
  for (ListKind kind : {Bulleted, Numbered, Directry, Interact}) {
    ListHost d(kind);
    d.SetText1(t);
    d.Press(ListButton::Start);
    // Needed before each press, since the one before emptied the box.
    d.SetText1(t);
    d.Press(ListButton::Add);
    d.SetText1(t);
    d.Press(ListButton::Close);
    const std::string tag(TextsFor(kind).tag);
    // The third item was still in the box at Close, so it is followed by the closing tag without a
    // line end. Numbered fits the same pattern because its start box opens with "1", which writes
    // no START part.
    EXPECT_EQ(d.Written(), "\r\n<" + tag + ">\r\n     <LI> " + t + "\r\n     <LI> " + t + "\r\n     <LI> " + t +
                               "\r\n</" + tag + ">")
        << TextsFor(kind).form;
    EXPECT_TRUE(d.Shown().empty());
  }
  // One Start is enough here, as it writes the text once as topic and once as list text.
  ListHost d(Descriptive);
  d.SetText1(t);
  d.SetText2(t);
  d.Press(ListButton::Start);
  EXPECT_EQ(d.Written(), "\r\n<DL>\r\n     <DT> " + t + "\r\n          <DD> " + t + "\r\n");
  // No message means that a topic and a text made only of blanks both pass the check for
  // emptiness.
  EXPECT_TRUE(d.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Items, ListWritesAsTyped,
                         testing::Values(TypedCase{"SpacesOnly", "   "}, TypedCase{"OneSpace", " "},
                                         TypedCase{"Quotes", "say \"hi\" 'there'"},
                                         TypedCase{"AngleBrackets", "a<b>c</b>"},
                                         TypedCase{"Ampersand", "fish &amp; chips & peas"}, TypedCase{"Tab", "\tx\t"},
                                         TypedCase{"LineEnds", "two\r\nlines"}, TypedCase{"HighBytes", "caf\xe9"},
                                         TypedCase{"TenThousandCharacters", TenThousand()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Captions and the start button follow the state.
struct CaptionCase {
  const char* name;
  ListKind kind;
  std::vector<Press> presses;
  // False once an item has been written, and also after Close on a fresh builder.
  bool start_visible;
  // The start caption is checked even where the button is hidden, as it does not change with the
  // state.
  std::string start, add, close;
};
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class ListCaptions : public testing::TestWithParam<CaptionCase> {};

// Add's caption follows the first successful press: "&Add a List Item" after Start, and unchanged
// by a later Add; "&Add to Existing List" when the list began with Add. A failed press changes
// none of them. Closing a fresh builder hides Start but keeps "&Cancel", since the state is still
// Fresh.
TEST_P(ListCaptions, FollowTheState) {
  const CaptionCase& c = GetParam();
  ListHost d(c.kind);
  // Real presses bring the builder into its state, so Descriptive needs both texts in its rows or
  // it would stay Fresh.
  for (const Press& p : c.presses) {
    if (p.text1) d.SetText1(*p.text1);
    if (p.text2) d.SetText2(*p.text2);
    d.Press(p.button);
  }
  const ListKindTexts& t = TextsFor(c.kind);
  EXPECT_EQ(d.builder.StartVisible(), c.start_visible);
  EXPECT_EQ(d.builder.Caption(ListButton::Start), c.start);
  EXPECT_EQ(d.builder.Caption(ListButton::Add), c.add);
  EXPECT_EQ(d.builder.Caption(ListButton::Close), c.close);
  // The same captions asked for by object name; the names come from the list's texts because
  // Numbered's Start and Add buttons have their own.
  EXPECT_EQ(d.builder.Caption(t.start_button), c.start);
  EXPECT_EQ(d.builder.Caption(t.add_button), c.add);
  EXPECT_EQ(d.builder.Caption(t.close_button), c.close);
  // A name that belongs to no button gives an empty caption and not an error.
  EXPECT_EQ(d.builder.Caption("NoSuchButton"), "");
}

// clang-format off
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
// clang-format on

}  // namespace
}  // namespace qm
