// The form element rules without a dialog: each type's markup byte for
// byte, its required fields and messages, the FORM start tag, and what the
// attribute frame shows for each type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "makers/form_elements.h"

namespace qm {
namespace {

using T = FormElementType;

// One row of the markup table. The loop below first requires the fields to pass CheckFormElement,
// so a new row must fill its type's required fields even when it is about something else.
struct MarkupCase {
  const char* label;
  T type;
  FormElementFields fields;
  // Compared as a whole string, so a blank too many or a missing "\r\n" fails the row. Reset's
  // single "\r\n" without <BR> and Textarea's missing final line end are part of what is pinned
  // here.
  std::string want;
};

// A name alone is enough for Text, Password, Select and Submit. Textarea also needs rows and
// columns, Checkbox, Radio and Hidden a value, and Image a source, so those rows add to this.
FormElementFields Named(std::string name) {
  FormElementFields f;
  f.name = std::move(name);
  return f;
}

// Every field filled, so that a type shows it ignores the ones it has no
// slot for.
FormElementFields Everything() {
  // The eight texts differ from one another, so a value written into the wrong slot shows up in
  // the comparison: SIZE="9" could only have come from maxLength, ROWS=5 only from size.
  FormElementFields f;
  f.formText = "Say:";
  f.name = "n";
  f.value = "v";
  f.size = "5";
  f.maxLength = "9";
  f.source = "s.gif";
  f.rows = "3";
  f.columns = "40";
  f.checked = true;
  f.multiple = true;
  return f;
}

TEST(FormElements, EachTypeWritesItsFieldsAloneAndTogether) {
  // Takes the fields by value, lets the callback alter that copy and returns it. This keeps a row
  // a single expression inside the array initializer, with no named variable for each variation.
  auto with = [](FormElementFields f, auto change) {
    change(f);
    return f;
  };
  const MarkupCase cases[] = {
      // Text and Password: the three optional slots keep their blanks.
      {"text name only", T::Text, Named("who"), " <INPUT TYPE=Text NAME=\"who\"   ><BR>\r\n"},
      {"text form text", T::Text, with(Named("who"), [](auto& f) { f.formText = "Name:"; }),
       "Name: <INPUT TYPE=Text NAME=\"who\"   ><BR>\r\n"},
      {"text value", T::Text, with(Named("n"), [](auto& f) { f.value = "v"; }),
       " <INPUT TYPE=Text NAME=\"n\" VALUE=\"v\"  ><BR>\r\n"},
      {"text size", T::Text, with(Named("n"), [](auto& f) { f.size = "5"; }),
       " <INPUT TYPE=Text NAME=\"n\"  SIZE=\"5\" ><BR>\r\n"},
      {"text maxlength", T::Text, with(Named("n"), [](auto& f) { f.maxLength = "9"; }),
       " <INPUT TYPE=Text NAME=\"n\"   MAXLENGTH=\"9\"><BR>\r\n"},
      {"text all", T::Text, Everything(),
       "Say: <INPUT TYPE=Text NAME=\"n\" VALUE=\"v\" SIZE=\"5\" MAXLENGTH=\"9\"><BR>\r\n"},
      {"password name only", T::Password, Named("pw"), " <INPUT TYPE=Password NAME=\"pw\"   ><BR>\r\n"},
      {"password all", T::Password, Everything(),
       "Say: <INPUT TYPE=Password NAME=\"n\" VALUE=\"v\" SIZE=\"5\" MAXLENGTH=\"9\"><BR>\r\n"},
      // Textarea: two blanks before NAME, bare ROWS and COLS, the value as
      // typed between the tags and no line end after the end tag.
      {"textarea required only", T::Textarea,
       with(Named("a"),
            [](auto& f) {
              // Rows and columns are required for a Textarea, so even the smallest row sets both.
              // With no value the two line ends around it still appear, which gives "\r\n\r\n"
              // between the tags.
              f.rows = "3";
              f.columns = "40";
            }),
       " <TEXTAREA  NAME=\"a\" ROWS=3 COLS=40>\r\n\r\n</TEXTAREA>"},
      {"textarea form text", T::Textarea,
       with(Named("a"),
            [](auto& f) {
              f.rows = "3";
              f.columns = "40";
              // Form text goes in front of the tag, followed by one blank. That blank is written
              // even when the text is empty, which is why the row above starts with " <TEXTAREA".
              f.formText = "Address:";
            }),
       "Address: <TEXTAREA  NAME=\"a\" ROWS=3 COLS=40>\r\n\r\n</TEXTAREA>"},
      {"textarea value", T::Textarea,
       with(Named("a"),
            [](auto& f) {
              f.rows = "3";
              f.columns = "40";
              // The value takes the place between the two line ends: "\r\n" + "34 Dover Road" +
              // "\r\n". It is element content here, not a VALUE attribute as for Text.
              f.value = "34 Dover Road";
            }),
       " <TEXTAREA  NAME=\"a\" ROWS=3 COLS=40>\r\n34 Dover Road\r\n</TEXTAREA>"},
      {"textarea all", T::Textarea, Everything(), "Say: <TEXTAREA  NAME=\"n\" ROWS=3 COLS=40>\r\nv\r\n</TEXTAREA>"},
      // Checkbox and Radio: CHECKED right before ">", else a lone blank.
      {"checkbox unticked", T::Checkbox, with(Named("news"), [](auto& f) { f.value = "yes"; }),
       "<INPUT TYPE=Checkbox NAME=\"news\" VALUE=\"yes\" ><BR>\r\n"},
      {"checkbox ticked", T::Checkbox,
       with(Named("news"),
            [](auto& f) {
              f.value = "yes";
              f.checked = true;
            }),
       "<INPUT TYPE=Checkbox NAME=\"news\" VALUE=\"yes\" CHECKED><BR>\r\n"},
      {"checkbox form text", T::Checkbox,
       with(Named("news"),
            [](auto& f) {
              f.value = "yes";
              // For Checkbox and Radio the form text follows the tag directly, with no blank
              // between, and <BR> comes after it. Text and Password put it before the tag instead.
              f.formText = "Send news";
            }),
       "<INPUT TYPE=Checkbox NAME=\"news\" VALUE=\"yes\" >Send news<BR>\r\n"},
      {"checkbox all", T::Checkbox, Everything(), "<INPUT TYPE=Checkbox NAME=\"n\" VALUE=\"v\" CHECKED>Say:<BR>\r\n"},
      {"radio unticked", T::Radio, with(Named("cake"), [](auto& f) { f.value = "c"; }),
       "<INPUT TYPE=Radio NAME=\"cake\" VALUE=\"c\" ><BR>\r\n"},
      {"radio all", T::Radio, Everything(), "<INPUT TYPE=Radio NAME=\"n\" VALUE=\"v\" CHECKED>Say:<BR>\r\n"},
      // Image, Hidden, Submit and Reset take no form text.
      {"image", T::Image, with(Named("go"), [](auto& f) { f.source = "go.gif"; }),
       "<INPUT TYPE=Image NAME=\"go\" SRC=\"go.gif\"><BR>\r\n"},
      {"image all", T::Image, Everything(), "<INPUT TYPE=Image NAME=\"n\" SRC=\"s.gif\"><BR>\r\n"},
      {"hidden", T::Hidden, with(Named("id"), [](auto& f) { f.value = "7"; }),
       "<INPUT TYPE=Hidden NAME=\"id\" VALUE=\"7\"><BR>\r\n"},
      {"hidden all", T::Hidden, Everything(), "<INPUT TYPE=Hidden NAME=\"n\" VALUE=\"v\"><BR>\r\n"},
      {"submit empty", T::Submit, FormElementFields{}, "<INPUT TYPE=Submit  ><BR>\r\n"},
      {"submit name", T::Submit, Named("s"), "<INPUT TYPE=Submit NAME=\"s\" ><BR>\r\n"},
      {"submit value", T::Submit, with(FormElementFields{}, [](auto& f) { f.value = "Send"; }),
       "<INPUT TYPE=Submit  VALUE=\"Send\"><BR>\r\n"},
      {"submit all", T::Submit, Everything(), "<INPUT TYPE=Submit NAME=\"n\" VALUE=\"v\"><BR>\r\n"},
      {"reset empty", T::Reset, FormElementFields{}, "<INPUT TYPE=RESET >\r\n"},
      {"reset all", T::Reset, Everything(), "<INPUT TYPE=RESET VALUE=\"v\">\r\n"},
      // Select's start tag: the form text on its own line first.
      {"select name only", T::Select, Named("pie"), "\r\n<SELECT NAME=\"pie\">\r\n"},
      {"select size", T::Select, with(Named("pie"), [](auto& f) { f.size = "3"; }),
       "\r\n<SELECT NAME=\"pie\" SIZE=\"3\">\r\n"},
      {"select multiple", T::Select, with(Named("pie"), [](auto& f) { f.multiple = true; }),
       "\r\n<SELECT NAME=\"pie\" MULTIPLE>\r\n"},
      {"select all", T::Select, Everything(), "Say:\r\n<SELECT NAME=\"n\" SIZE=\"5\" MULTIPLE>\r\n"},
  };
  for (const MarkupCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Checked before the markup so that the table holds only input the dialog would accept. A row
    // that lacks a required field fails here, whatever its markup looks like.
    EXPECT_EQ(CheckFormElement(c.type, c.fields), std::nullopt);
    // Blanks belong to the slots, not to the values. A Text with only SIZE="5" has two blanks
    // before SIZE, one for the empty VALUE slot and one of its own, then one after it for the
    // empty MAXLENGTH slot. With nothing optional given, three blanks stand before ">".
    EXPECT_EQ(FormElementMarkup(c.type, c.fields), c.want);
  }
}

TEST(FormElements, OptionsWriteTheirValueAndSelection) {
  // An option has no fields of its own: its text travels in maxLength, its value in source and its
  // selection in checked. These are the rows that the Select layout captions "Option:", "Value:"
  // and "Selected:".
  auto option = [](std::string text, std::string value, bool selected) {
    FormElementFields f;
    f.maxLength = std::move(text);
    f.source = std::move(value);
    f.checked = selected;
    return f;
  };
  // The four calls cover both attributes on and off. Unlike the INPUT types, a missing attribute
  // leaves no blank behind: the plain case is "<OPTION>", and SELECTED alone has exactly one blank
  // before it.
  EXPECT_EQ(SelectOptionMarkup(option("Apple Pie", "", false)), "<OPTION>Apple Pie\r\n");
  EXPECT_EQ(SelectOptionMarkup(option("Apple Pie", "a", false)), "<OPTION VALUE=\"a\">Apple Pie\r\n");
  EXPECT_EQ(SelectOptionMarkup(option("Apple Pie", "", true)), "<OPTION SELECTED>Apple Pie\r\n");
  EXPECT_EQ(SelectOptionMarkup(option("Apple Pie", "a", true)), "<OPTION VALUE=\"a\" SELECTED>Apple Pie\r\n");
  // A value and a selection do not make up for missing text. The message points at MaxLengthText
  // because that is the box the option text is typed into.
  EXPECT_EQ(CheckSelectOption(option("", "a", true)),
            (BuilderMessage{"Please enter required attribute.", "MaxLengthText"}));
  // Only an empty string counts as missing. Trimming the text before the check would break this
  // case.
  EXPECT_EQ(CheckSelectOption(option(" ", "", false)), std::nullopt) << "a blank counts as content";
}

// Pins which single message a type gives first. Where several fields are missing, the name wins: a
// Textarea or Checkbox with everything empty reports NameText, and the later fields are reported
// only once the name is there.
TEST(FormElements, MissingRequiredFieldsGiveTheirMessageAndField) {
  const std::string attribute = "Please enter required attribute.";
  struct Case {
    const char* label;
    T type;
    FormElementFields fields;
    // An empty optional means the element may be inserted. Otherwise both the wording and the name
    // of the field to return to are compared.
    std::optional<BuilderMessage> want;
  };
  // The arguments run name, value, rows, columns, source. All are strings, so swapping two of them
  // compiles and silently tests another field.
  auto f = [](std::string name, std::string value, std::string rows, std::string cols, std::string src) {
    FormElementFields x;
    x.name = std::move(name);
    x.value = std::move(value);
    x.rows = std::move(rows);
    x.columns = std::move(cols);
    x.source = std::move(src);
    // Form text is set for the rows built here, to show that it never stands in for a missing
    // required field.
    x.formText = "text";
    return x;
  };
  // Password has its own wording, "Please enter Name text.", while the other types share the
  // general one. The "image source" row fills the value to show that it does not satisfy the
  // source.
  const Case cases[] = {
      {"text", T::Text, f("", "v", "", "", ""), BuilderMessage{attribute, "NameText"}},
      {"password", T::Password, f("", "v", "", "", ""), BuilderMessage{"Please enter Name text.", "NameText"}},
      {"textarea name first", T::Textarea, f("", "", "", "", ""), BuilderMessage{attribute, "NameText"}},
      {"textarea rows", T::Textarea, f("n", "", "", "4", ""), BuilderMessage{attribute, "RowsText"}},
      {"textarea columns", T::Textarea, f("n", "", "4", "", ""), BuilderMessage{attribute, "ColsText"}},
      {"checkbox name first", T::Checkbox, f("", "", "", "", ""), BuilderMessage{attribute, "NameText"}},
      {"checkbox value", T::Checkbox, f("n", "", "", "", ""), BuilderMessage{attribute, "ValueText"}},
      {"radio value", T::Radio, f("n", "", "", "", ""), BuilderMessage{attribute, "ValueText"}},
      {"image name", T::Image, f("", "", "", "", "x.gif"), BuilderMessage{attribute, "NameText"}},
      {"image source", T::Image, f("n", "v", "", "", ""), BuilderMessage{attribute, "SrcText"}},
      {"hidden value", T::Hidden, f("n", "", "", "", ""), BuilderMessage{attribute, "ValueText"}},
      {"select name", T::Select, f("", "", "", "", ""), BuilderMessage{attribute, "NameText"}},
      {"submit needs nothing", T::Submit, FormElementFields{}, std::nullopt},
      {"reset needs nothing", T::Reset, FormElementFields{}, std::nullopt},
      {"blanks are content", T::Checkbox, f(" ", " ", "", "", ""), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(CheckFormElement(c.type, c.fields), c.want);
  }
}

TEST(FormElements, ValuesGoInAsTyped) {
  // Quotes, blanks, words for numbers and very long values are not checked
  // or changed: the markup holds exactly what was typed.
  FormElementFields f = Named("my \"field\" name");
  // Size is not parsed as a number. It stays set for the Textarea below as well, where it must not
  // appear because that type has no slot for it.
  f.size = "wide";
  // Long enough to show a fixed length limit or a cut-off, since the full value is expected back.
  f.value = std::string(10000, 'x');
  // The quotes inside the name are written unescaped next to the quotes the markup adds. The one
  // blank before ">" is the empty MAXLENGTH slot.
  EXPECT_EQ(FormElementMarkup(T::Text, f),
            " <INPUT TYPE=Text NAME=\"my \"field\" name\" VALUE=\"" + f.value + "\" SIZE=\"wide\" ><BR>\r\n");
  // The same fields are reused for a Textarea, so the name and the long value carry over and only
  // the two sizes are new. Both go in bare, without quotes.
  f.rows = "three";
  f.columns = "4 0";
  EXPECT_EQ(FormElementMarkup(T::Textarea, f),
            " <TEXTAREA  NAME=\"my \"field\" name\" ROWS=three COLS=4 0>\r\n" + f.value + "\r\n</TEXTAREA>");
}

TEST(FormElements, FormStartTagTakesTheMethodAndTheActionAsTyped) {
  EXPECT_EQ(FormStartTag(FormMethod::Get, "/cgi-bin/mail"), "<FORM METHOD=\"GET\" ACTION=\"/cgi-bin/mail\">\r\n");
  EXPECT_EQ(FormStartTag(FormMethod::Post, "/cgi-bin/mail"), "<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/mail\">\r\n");
  // The leading and trailing blanks must survive, so the action cannot be trimmed on its way into
  // the tag.
  EXPECT_EQ(FormStartTag(FormMethod::Post, " my form action.cgi "),
            "<FORM METHOD=\"POST\" ACTION=\" my form action.cgi \">\r\n");
}

TEST(FormElements, TypesAreNamedExactlyAndListedAlphabetically) {
  // Compared as a vector, so the order counts as well as the names: "Text" comes before "Textarea"
  // because a prefix sorts first.
  EXPECT_EQ(SortedFormElementTypeNames(),
            (std::vector<std::string_view>{"Checkbox", "Hidden", "Image", "Password", "Radio", "Reset", "Select",
                                           "Submit", "Text", "Textarea"}));
  // Name and type must convert both ways for the entries of kFormElementTypes. Two types sharing a
  // name would fail here, since the lookup can return only one of them.
  for (FormElementType type : kFormElementTypes) EXPECT_EQ(FormElementTypeNamed(FormElementTypeName(type)), type);
  // The lookup is case-sensitive: "Text" is found, "text" is not. An unknown or empty name gives
  // an empty optional rather than a default type.
  EXPECT_EQ(FormElementTypeNamed("text"), std::nullopt);
  EXPECT_EQ(FormElementTypeNamed(""), std::nullopt);
}

TEST(FormElements, EachTypeShowsItsRowsMarksAndPreview) {
  using R = FormRow;
  constexpr FormMark Req = FormMark::Required;
  constexpr FormMark Opt = FormMark::Optional;
  struct Case {
    // Empty stands for no type chosen yet, which must give no rows, no preview and no buttons.
    std::optional<T> type;
    SelectStage stage;
    // Order matters, since whole vectors are compared. The same row can carry different marks:
    // MaxLength is optional for Text but required for Select, where it holds the option text.
    std::vector<FormRowView> rows;
    FormPreview preview;
    bool insert;
    bool optionButtons;
    // Separate from being shown. Select shows the option buttons from the start but enables them
    // only in the Options stage, where the insert button goes away and only the three option rows
    // remain.
    bool optionsEnabled;
  };
  // Only Select is tried in both stages. The other types are paired with StartTag.
  const SelectStage S = SelectStage::StartTag;
  // clang-format off
  const Case cases[] = {
      {std::nullopt, S, {}, FormPreview::None, false, false, false},
      {T::Text, S, {{R::Name, Req}, {R::Value, Opt}, {R::Size, Opt}, {R::MaxLength, Opt}}, FormPreview::Text, true,
       false, false},
      {T::Password, S, {{R::Name, Req}, {R::Value, Opt}, {R::Size, Opt}, {R::MaxLength, Opt}}, FormPreview::Password,
       true, false, false},
      {T::Textarea, S, {{R::Name, Req}, {R::Value, Opt}, {R::RowsColumns, FormMark::None}}, FormPreview::Textarea,
       true, false, false},
      {T::Select, S,
       {{R::Name, Req}, {R::Value, Opt}, {R::Size, Opt}, {R::MaxLength, Req}, {R::Checked, Opt}, {R::Source, Opt}},
       FormPreview::Select, true, true, false},
      {T::Select, SelectStage::Options, {{R::MaxLength, Req}, {R::Checked, Opt}, {R::Source, Opt}},
       FormPreview::Select, false, true, true},
      {T::Checkbox, S, {{R::Name, Req}, {R::Value, Req}, {R::Checked, Opt}}, FormPreview::Checkbox, true, false, false},
      {T::Radio, S, {{R::Name, Req}, {R::Value, Req}, {R::Checked, Opt}}, FormPreview::Radio, true, false, false},
      {T::Image, S, {{R::Name, Req}, {R::Source, Req}}, FormPreview::None, true, false, false},
      {T::Hidden, S, {{R::Name, Req}, {R::Value, Req}}, FormPreview::None, true, false, false},
      {T::Submit, S, {{R::Name, Opt}, {R::Value, Opt}}, FormPreview::Submit, true, false, false},
      {T::Reset, S, {{R::Value, Opt}}, FormPreview::Reset, true, false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The optional has to be tested before it is read, because the first row has no type.
    SCOPED_TRACE(c.type ? std::string(FormElementTypeName(*c.type)) : "none");
    const FormLayout layout = LayoutFor(c.type, c.stage);
    EXPECT_EQ(layout.rows, c.rows);
    EXPECT_EQ(layout.preview, c.preview);
    EXPECT_EQ(layout.insertButton, c.insert);
    EXPECT_EQ(layout.optionButtons, c.optionButtons);
    EXPECT_EQ(layout.optionButtonsEnabled, c.optionsEnabled);
    // An empty optional compares unequal to Select, so this expects no separator for the row
    // without a type and one for both Select stages.
    EXPECT_EQ(layout.separator, c.type == T::Select);
  }
}

TEST(FormElements, SelectRenamesThreeRows) {
  // Both arrays follow the order of FormRow's values, because the loop casts the index to that
  // enum. A value inserted in the enum needs a caption at the same position in both.
  const char* normal[] = {"Name:", "Value:", "Size:", "Maxlength:", "Checked:", "Src:", "Rows:"};
  const char* select[] = {"Name:", "Multiple:", "Size:", "Option:", "Selected:", "Value:", "Rows:"};
  // RowsColumns serves as the upper bound. The arrays need an entry for each value up to it, or
  // the loop reads past their end.
  for (int i = 0; i <= static_cast<int>(FormRow::RowsColumns); ++i) {
    EXPECT_EQ(FormRowCaption(static_cast<FormRow>(i), false), normal[i]);
    // Four captions differ for Select: Value becomes Multiple, Maxlength becomes Option, Checked
    // becomes Selected and Src becomes Value. "Value:" therefore names a different row in each
    // array.
    EXPECT_EQ(FormRowCaption(static_cast<FormRow>(i), true), select[i]);
  }
}

}  // namespace
}  // namespace qm
