// The state behind the Form Maker and Form Elements dialogs, headless:
// presses in order, what each writes into a document and what it asks the
// dialog to empty, focus and close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/edit_surface.h"
#include "base/undo_snapshot.h"
#include "makers/form_maker.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

using T = FormElementType;

// The order counts, because the tests compare it with a step's clear list using ==. ActionText is
// left out: inserting an element does not empty the form's action.
const std::vector<std::string> kAllFields = {"FormText", "NameText", "ValueText", "SizeText",   "MaxLengthText",
                                             "SrcText",  "RowsText", "ColsText",  "CheckedBox", "MultipleBox"};

// GoogleTest builds a new fixture for each test, so each starts with an empty workspace state and
// one document. Tests that loop over cases share that document and must empty it themselves.
class FormMakerTest : public ::testing::Test {
 protected:
  FormMakerTest() { ws.CreateDocumentWindow(1, "Untitled:1"); }
  // Carries out a step's document side, as the dialog does.
  ApplyStep Do(const ApplyStep& step) {
    // A FormMaker call only changes the maker and returns a step; text and messages reach the
    // workspace here. Tests that look only at focus or state may therefore skip Do, and the
    // document stays as it was.
    ApplyStepToDocument(ws, step);
    return step;
  }
  // Dereferences the active editor, so it may be called only while a document is open.
  std::string Text() { return ws.ActiveEditor()->Text(); }

  FakeWorkspace ws;
};

FormElementFields Fields(std::string formText, std::string name, std::string value = "") {
  FormElementFields f;
  f.formText = std::move(formText);
  f.name = std::move(name);
  f.value = std::move(value);
  return f;
}

// Fills the fields an option borrows: maxLength for its text, source for its value, checked for
// its selection. Passing these through Fields instead would leave the option without text.
FormElementFields Option(std::string text, std::string value = "", bool selected = false) {
  FormElementFields f;
  f.maxLength = std::move(text);
  f.source = std::move(value);
  f.checked = selected;
  return f;
}

TEST_F(FormMakerTest, TheWholeFormFromMethodToDone) {
  FormMaker maker(FormDialogKind::Maker);
  // The action part starts disabled and opens only once a method is chosen, which also moves the
  // focus to the action box.
  EXPECT_FALSE(maker.ActionEnabled());
  EXPECT_EQ(maker.ChooseMethod(FormMethod::Post).focus, "ActionText");
  EXPECT_TRUE(maker.ActionEnabled());
  Do(maker.InsertForm("/cgi-bin/mail"));
  maker.ChooseType(T::Text);
  EXPECT_FALSE(maker.ActionEnabled()) << "choosing a type disables the action part";
  EXPECT_EQ(Do(maker.InsertElement(Fields("Name:", "who"))).clear, kAllFields);
  maker.ChooseType(T::Checkbox);
  // A Checkbox needs a value as well as a name, so "yes" is not optional here.
  FormElementFields news = Fields("Send news", "news", "yes");
  news.checked = true;
  Do(maker.InsertElement(news));
  const ApplyStep done = Do(maker.Done());
  // Done both writes the end tag and asks the dialog to close. The maker remembers being closed,
  // apart from what the step says.
  EXPECT_TRUE(done.close);
  EXPECT_TRUE(maker.closed());
  EXPECT_EQ(Text(),
            "<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/mail\">\r\n"
            "Name: <INPUT TYPE=Text NAME=\"who\"   ><BR>\r\n"
            "<INPUT TYPE=Checkbox NAME=\"news\" VALUE=\"yes\" CHECKED>Send news<BR>\r\n"
            "</FORM>");
  // The caret ends up behind the last insertion. The pieces above line up in the order of the
  // presses because each insert leaves it there for the next.
  EXPECT_EQ(ws.ActiveEditor()->SelStart(), ws.ActiveEditor()->Length());
  EXPECT_TRUE(ws.prompts.messages.empty());
  EXPECT_TRUE(maker.InsertElement(Fields("", "late")).text.empty()) << "nothing after the dialog closed";
}

TEST_F(FormMakerTest, FormTagMessagesInTheirOrder) {
  struct Case {
    const char* label;
    bool chooseMethod;
    // Leaves the maker with no method again, the only way this table reaches that state after a
    // choice.
    bool deselectAfter;  // a double-click on the background deselects it again
    const char* action;
    std::vector<std::string> messages;
    std::string text;
  } cases[] = {
      {"method and action", true, false, "go.cgi", {}, "<FORM METHOD=\"GET\" ACTION=\"go.cgi\">\r\n"},
      {"no action", true, false, "", {"Input a Form Action in the text box."}, ""},
      {"no method", true, true, "go.cgi", {"Choose a Form Method."}, ""},
      {"neither", true, true, "", {"Choose a Form Method.", "Input a Form Action in the text box."}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Text and messages from the previous row would otherwise be counted in this one. The maker is
    // built anew below for the same reason.
    ws.ActiveEditor()->SetText("");
    ws.prompts.messages.clear();
    FormMaker maker(FormDialogKind::Maker);
    if (c.chooseMethod) maker.ChooseMethod(FormMethod::Get);
    if (c.deselectAfter) maker.DoubleClickBackground();
    EXPECT_EQ(maker.ActionEnabled(), !c.deselectAfter) << "the action part follows the method";
    // Called even when the action part is disabled, so InsertForm has to check for itself. It
    // reports both missing parts in one press, the method first, and writes no text if either is
    // missing.
    Do(maker.InsertForm(c.action));
    EXPECT_EQ(ws.prompts.MessageTexts(), c.messages);
    for (const auto& shown : ws.prompts.messages) EXPECT_EQ(shown.title, "Quillmark 97");
    EXPECT_EQ(Text(), c.text);
  }
}

TEST_F(FormMakerTest, MethodChosenAgainEnablesTheActionPartAgain) {
  FormMaker maker(FormDialogKind::Maker);
  maker.ChooseMethod(FormMethod::Get);
  // Choosing a type disables the action part but leaves the form open to change: a new method
  // enables it again without dropping the type.
  maker.ChooseType(T::Hidden);
  EXPECT_FALSE(maker.ActionEnabled());
  maker.ChooseMethod(FormMethod::Post);
  EXPECT_TRUE(maker.ActionEnabled());
  EXPECT_EQ(maker.method(), FormMethod::Post);
  EXPECT_EQ(maker.type(), T::Hidden) << "the type stays chosen";
  Do(maker.InsertForm("a b"));
  EXPECT_EQ(Text(), "<FORM METHOD=\"POST\" ACTION=\"a b\">\r\n");
}

TEST_F(FormMakerTest, SelectFlowAsPresses) {
  // Both kinds must behave alike and produce the same text, since a Select flow ends with its own
  // end tag and the form's end tag is not involved until Done.
  for (FormDialogKind kind : {FormDialogKind::Maker, FormDialogKind::Elements}) {
    SCOPED_TRACE(kind == FormDialogKind::Maker ? "Form Maker" : "Form Elements");
    ws.ActiveEditor()->SetText("");
    ws.prompts.messages.clear();
    // The Elements dialog gets its type when it is built, while the Maker starts without one and
    // has it chosen on the next line.
    FormMaker maker(kind, kind == FormDialogKind::Elements ? std::optional<T>(T::Select) : std::nullopt);
    if (kind == FormDialogKind::Maker) maker.ChooseType(T::Select);
    // Options and the end tag wait for the start tag.
    EXPECT_TRUE(Do(maker.InsertOption(Option("early"))).text.empty());
    // With no start tag written there is nothing to close, so an early press gives an empty step
    // instead of a stray </SELECT>.
    EXPECT_TRUE(Do(maker.DoneWithSelect()).text.empty());
    // No name: the message, the fields emptied, still the start-tag stage.
    const ApplyStep noName = Do(maker.InsertElement(Fields("Pick:", "")));
    EXPECT_EQ(noName.clear, kAllFields);
    EXPECT_EQ(maker.stage(), SelectStage::StartTag);
    FormElementFields start = Fields("Pick:", "dessert");
    start.size = "3";
    start.multiple = true;
    const ApplyStep started = Do(maker.InsertElement(start));
    EXPECT_EQ(started.focus, "MaxLengthText");
    // The stage moves on only after a start tag that passed its check; the nameless attempt above
    // left it unchanged.
    EXPECT_EQ(maker.stage(), SelectStage::Options);
    EXPECT_FALSE(maker.TypeListEnabled()) << "the type list waits";
    EXPECT_TRUE(maker.InsertElement(start).text.empty()) << "the insert button is hidden now";
    const ApplyStep first = Do(maker.InsertOption(Option("Chocolate Cake", "choc", true)));
    // Only the three boxes an option uses are emptied, unlike kAllFields after an element, so the
    // next option can be typed at once.
    EXPECT_EQ(first.clear, (std::vector<std::string>{"MaxLengthText", "SrcText", "CheckedBox"}));
    EXPECT_EQ(first.focus, "MaxLengthText");
    const ApplyStep empty = Do(maker.InsertOption(Option("", "pie")));
    EXPECT_EQ(empty.clear, first.clear) << "an empty option empties its fields too";
    EXPECT_EQ(empty.focus, "MaxLengthText");
    Do(maker.InsertOption(Option("Apple Pie")));
    Do(maker.DoneWithSelect());
    EXPECT_EQ(maker.stage(), SelectStage::StartTag);
    EXPECT_TRUE(Do(maker.DoneWithSelect()).text.empty()) << "closed once";
    // Two messages: one for the missing name and one for the option without text. The option
    // pressed before the start tag added none, so it was ignored rather than checked and refused.
    EXPECT_EQ(ws.prompts.MessageTexts(),
              (std::vector<std::string>{"Please enter required attribute.", "Please enter required attribute."}));
    EXPECT_EQ(Text(),
              "Pick:\r\n<SELECT NAME=\"dessert\" SIZE=\"3\" MULTIPLE>\r\n"
              "<OPTION VALUE=\"choc\" SELECTED>Chocolate Cake\r\n"
              "<OPTION>Apple Pie\r\n"
              "</SELECT>\r\n");
  }
}

TEST_F(FormMakerTest, TypeListHeldWhileASelectIsOpen) {
  FormMaker maker(FormDialogKind::Maker);
  maker.ChooseType(T::Select);
  Do(maker.InsertElement(Fields("", "s")));
  // Ignored, not queued: the type is still Select afterwards, and Text has to be chosen again once
  // the Select is closed. Switching here would allow another element's markup inside the open
  // SELECT.
  maker.ChooseType(T::Text);
  EXPECT_EQ(maker.type(), T::Select);
  Do(maker.DoneWithSelect());
  EXPECT_TRUE(maker.TypeListEnabled());
  maker.ChooseType(T::Text);
  EXPECT_EQ(maker.type(), T::Text);
}

TEST_F(FormMakerTest, DoneClosesASelectLeftOpen) {
  struct Case {
    FormDialogKind kind;
    std::string want;
  } cases[] = {{FormDialogKind::Maker, "\r\n<SELECT NAME=\"s\">\r\n<OPTION>a\r\n</SELECT>\r\n</FORM>"},
               {FormDialogKind::Elements, "\r\n<SELECT NAME=\"s\">\r\n<OPTION>a\r\n</SELECT>\r\n"}};
  for (const Case& c : cases) {
    ws.ActiveEditor()->SetText("");
    // The type is passed to the constructor for the Maker as well, which saves a ChooseType call.
    FormMaker maker(c.kind, T::Select);
    Do(maker.InsertElement(Fields("", "s")));
    Do(maker.InsertOption(Option("a")));
    // Done closes from the inside out: </SELECT> first because a Select is still open, then
    // </FORM> for the Maker only. The Elements dialog never writes a FORM end tag.
    EXPECT_TRUE(Do(maker.Done()).close);
    EXPECT_EQ(Text(), c.want);
  }
}

TEST_F(FormMakerTest, DoneAndCancelBeforeAnything) {
  {
    FormMaker maker(FormDialogKind::Maker);
    // The maker does not track whether it wrote a start tag itself, so Done writes </FORM> even as
    // the first press.
    Do(maker.Done());
    EXPECT_EQ(Text(), "</FORM>") << "Done with Form closes a form begun elsewhere";
  }
  ws.ActiveEditor()->SetText("");
  for (FormDialogKind kind : {FormDialogKind::Maker, FormDialogKind::Elements}) {
    FormMaker cancelled(kind, T::Text);
    const ApplyStep step = Do(cancelled.Cancel());
    EXPECT_TRUE(step.close);
    EXPECT_TRUE(step.text.empty());
    // Fixed to Elements on both passes, because Done on a Maker would write </FORM> and spoil the
    // check for an empty document below.
    FormMaker done(FormDialogKind::Elements, T::Text);
    EXPECT_TRUE(Do(done.Done()).close);
  }
  EXPECT_EQ(Text(), "");
}

TEST_F(FormMakerTest, CancelAfterTheStartTagLeavesItWithoutAnEndTag) {
  FormMaker maker(FormDialogKind::Maker);
  maker.ChooseMethod(FormMethod::Get);
  Do(maker.InsertForm("x"));
  // Cancel only closes. It neither takes back what earlier presses wrote nor completes it.
  Do(maker.Cancel());
  EXPECT_EQ(Text(), "<FORM METHOD=\"GET\" ACTION=\"x\">\r\n");
}

TEST_F(FormMakerTest, InsertBeforeATypeOnlyEmptiesTheFields) {
  FormMaker maker(FormDialogKind::Maker);
  // With no type there are no required fields to check, so the step has no message and no text
  // although the fields are filled.
  const ApplyStep step = Do(maker.InsertElement(Fields("t", "n", "v")));
  EXPECT_EQ(step.clear, kAllFields);
  EXPECT_TRUE(step.messages.empty());
  EXPECT_EQ(Text(), "");
}

TEST_F(FormMakerTest, MissingFieldsWriteNothingAndEmptyTheFields) {
  FormMaker maker(FormDialogKind::Elements, T::Password);
  const ApplyStep step = Do(maker.InsertElement(Fields("Secret:", "", "v")));
  EXPECT_EQ(step.clear, kAllFields);
  // The focus goes to the field the message is about, even though the boxes, including the filled
  // form text and value, are emptied too.
  EXPECT_EQ(step.focus, "NameText");
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Please enter Name text."});
  EXPECT_EQ(Text(), "");
}

TEST_F(FormMakerTest, DoubleClickEmptiesTheTextFieldsAndTheMethod) {
  FormMaker maker(FormDialogKind::Maker);
  maker.ChooseMethod(FormMethod::Post);
  const ApplyStep step = maker.DoubleClickBackground();
  EXPECT_EQ(maker.method(), FormMethod::None);
  EXPECT_FALSE(maker.ActionEnabled()) << "no method, no action part";
  std::vector<std::string> cleared = step.clear;
  // Sorted so that the comparison is about which fields are emptied, not in what order.
  std::sort(cleared.begin(), cleared.end());
  // Not the same set as kAllFields: ActionText is added, while RowsText, ColsText and MultipleBox
  // are left alone.
  EXPECT_EQ(cleared, (std::vector<std::string>{"ActionText", "CheckedBox", "FormText", "MaxLengthText", "NameText",
                                               "SizeText", "SrcText", "ValueText"}));
  maker.ChooseMethod(FormMethod::Get);
  EXPECT_TRUE(maker.ActionEnabled()) << "a method chosen again brings it back";
  FormMaker elements(FormDialogKind::Elements, T::Text);
  // The background double-click belongs to the Maker; in the Elements dialog it empties nothing.
  EXPECT_TRUE(elements.DoubleClickBackground().clear.empty());
}

TEST_F(FormMakerTest, EachInsertIsOneUndoStep) {
  EditSurface& editor = *ws.ActiveEditor();
  editor.SetText("ab");
  editor.SetSelStart(1);
  editor.SetSelLength(1);  // "b" selected: the first element replaces it
  // Drops any undo record of the setup, so that the two Undo calls below can only reach the two
  // inserts.
  editor.EmptyUndoBuffer();
  FormMaker maker(FormDialogKind::Elements, T::Submit);
  Do(maker.InsertElement(FormElementFields{}));
  const std::string afterFirst = editor.Text();
  EXPECT_EQ(afterFirst, "a<INPUT TYPE=Submit  ><BR>\r\n");
  // The snapshot still has the "b" that the insert replaced, which it could not if it were
  // captured after the write.
  EXPECT_EQ(ws.appState.snapshot.CapturedText, "ab") << "the undo snapshot is taken before writing";
  Do(maker.InsertElement(Fields("", "go")));
  // The first Undo removes the second element whole, the next one removes the first and brings
  // back the replaced "b". An insert split into several edits would leave a partial text after the
  // first Undo.
  editor.Undo();
  EXPECT_EQ(editor.Text(), afterFirst);
  editor.Undo();
  EXPECT_EQ(editor.Text(), "ab");
}

TEST_F(FormMakerTest, TheKeyboardMovesOnToTheNextElement) {
  FormMaker maker(FormDialogKind::Maker);
  maker.ChooseMethod(FormMethod::Get);
  // The Maker goes back to the type list after an insert, since another type may follow. The steps
  // are not applied here; the maker's own state advances without a document.
  EXPECT_EQ(maker.InsertForm("a").focus, "TypeList");
  maker.ChooseType(T::Submit);
  EXPECT_EQ(maker.InsertElement(FormElementFields{}).focus, "TypeList");
  maker.ChooseType(T::Select);
  // The returned step is dropped, yet the Select now counts as open, so DoneWithSelect has
  // something to close.
  maker.InsertElement(Fields("", "s"));
  EXPECT_EQ(maker.DoneWithSelect().focus, "TypeList");

  const struct {
    T type;
    const char* focus;
  } elements[] = {{T::Text, "NameText"}, {T::Reset, "ValueText"}, {T::Submit, "NameText"}};
  for (const auto& e : elements) {
    FormMaker one(FormDialogKind::Elements, e.type);
    // The Elements dialog keeps its one type, so the focus returns to that type's first field: the
    // name, or the value for Reset, which has no name row.
    EXPECT_EQ(one.NextElementFocus(), e.focus);
    FormElementFields f = Fields("", "n", "v");
    EXPECT_EQ(one.InsertElement(f).focus, e.focus);
  }
}

TEST_F(FormMakerTest, NoDocumentShowsMessagesAndWritesNothing) {
  ws.CloseDocument(1);
  ASSERT_EQ(ws.ActiveEditor(), nullptr);
  FormMaker maker(FormDialogKind::Elements, T::Text);
  // The first press lacks a name and shows a message even with no document. The second is valid
  // and has nowhere to go, so it must pass quietly, without a message, and must not touch the null
  // editor.
  Do(maker.InsertElement(Fields("", "")));
  Do(maker.InsertElement(Fields("", "n")));
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Please enter required attribute."});
}

}  // namespace
}  // namespace qm
