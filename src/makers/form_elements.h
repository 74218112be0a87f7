#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/builder_model.h"

namespace qm {

// The element types of the Form Maker and Form Elements dialogs, in the
// order the program names them. Each is written in the dialogs exactly as
// FormElementTypeName gives it.
enum class FormElementType { Text, Textarea, Select, Password, Checkbox, Radio, Image, Hidden, Submit, Reset };

inline constexpr std::array<FormElementType, 10> kFormElementTypes{
    FormElementType::Text,     FormElementType::Textarea, FormElementType::Select, FormElementType::Password,
    FormElementType::Checkbox, FormElementType::Radio,    FormElementType::Image,  FormElementType::Hidden,
    FormElementType::Submit,   FormElementType::Reset};

std::string_view FormElementTypeName(FormElementType type);
// The type of that exact name ("Text", "Checkbox"); none for any other text.
std::optional<FormElementType> FormElementTypeNamed(std::string_view name);
// The names sorted alphabetically, as the "Input Type:" list shows them.
std::vector<std::string_view> SortedFormElementTypeNames();

enum class FormMethod { None, Get, Post };

// The controls' object names, which are also the names steps use to say
// which fields to empty and where the focus goes. A "Select" uses three rows
// for its options: the maximum-length box holds the option's text
// ("Option:"), the source box its value ("Value:") and the checked box
// "Selected:"; its "Multiple:" box takes the value box's place.
namespace form_field {
inline constexpr std::string_view kFormText = "FormText";
inline constexpr std::string_view kName = "NameText";
inline constexpr std::string_view kValue = "ValueText";
inline constexpr std::string_view kSize = "SizeText";
inline constexpr std::string_view kMaxLength = "MaxLengthText";
inline constexpr std::string_view kSource = "SrcText";
inline constexpr std::string_view kRows = "RowsText";
inline constexpr std::string_view kColumns = "ColsText";
inline constexpr std::string_view kChecked = "CheckedBox";
inline constexpr std::string_view kMultiple = "MultipleBox";
inline constexpr std::string_view kAction = "ActionText";
inline constexpr std::string_view kTypeList = "TypeList";  // "Input Type:"
// The option rows of a "Select", by their meaning.
inline constexpr std::string_view kOption = kMaxLength;
inline constexpr std::string_view kOptionValue = kSource;
inline constexpr std::string_view kSelected = kChecked;
}  // namespace form_field

// The values of the attribute frame and the form text as they stand when a
// button is pressed. For a "Select", maxLength is the option's text, source
// the option's value and checked "Selected:".
struct FormElementFields {
  std::string formText;
  std::string name;
  std::string value;
  std::string size;
  std::string maxLength;
  std::string source;
  std::string rows;
  std::string columns;
  bool checked = false;
  bool multiple = false;
};

// The rows of the "Attributes:" frame, top to bottom.
enum class FormRow { Name, Value, Size, MaxLength, Checked, Source, RowsColumns };
enum class FormMark { None, Required, Optional };
// The sample the "Preview/Example" frame shows.
enum class FormPreview { None, Text, Password, Textarea, Select, Checkbox, Radio, Submit, Reset };

// A "Select" is written in two stages: its start tag, then its options
// until "Done with Select".
enum class SelectStage { StartTag, Options };

struct FormRowView {
  FormRow row;
  FormMark mark;

  friend bool operator==(const FormRowView&, const FormRowView&) = default;
};

// What the attribute part of a dialog shows for a type (none: nothing
// chosen yet) in a select stage.
struct FormLayout {
  std::vector<FormRowView> rows;  // the rows shown, in frame order, with their marks
  bool separator = false;         // the line above a Select's option rows
  bool insertButton = false;      // "Insert Form &Input Line" / "Insert Form &Element"
  bool optionButtons = false;     // "Insert &Option" and "Done with &Select" shown
  bool optionButtonsEnabled = false;
  FormPreview preview = FormPreview::None;
};

FormLayout LayoutFor(std::optional<FormElementType> type, SelectStage stage);

// A row's caption; a "Select" renames three rows. For RowsColumns this is
// the rows caption; kColumnsCaption is the second one.
std::string_view FormRowCaption(FormRow row, bool select);
inline constexpr std::string_view kColumnsCaption = "Columns:";

// The field of a row (for RowsColumns the rows box); a Select's value row
// is its "Multiple:" box.
std::string_view FormRowField(FormRow row, bool select);

inline constexpr std::string_view kNeedAttribute = "Please enter required attribute.";
inline constexpr std::string_view kNeedPasswordName = "Please enter Name text.";
inline constexpr std::string_view kChooseMethod = "Choose a Form Method.";
inline constexpr std::string_view kNeedAction = "Input a Form Action in the text box.";

inline constexpr std::string_view kSelectEnd = "</SELECT>\r\n";
inline constexpr std::string_view kFormEnd = "</FORM>";

// <FORM METHOD="GET" ACTION="..."> and CRLF; the method must be chosen.
std::string FormStartTag(FormMethod method, std::string_view action);

// The required-field check of an element: the message and the field that
// then gets the focus; none when the element may be written. For a
// "Select" this checks the start tag.
std::optional<BuilderMessage> CheckFormElement(FormElementType type, const FormElementFields& fields);
// The element's markup (for a "Select" its start tag); call only after the
// check passed. Every value goes in as typed.
std::string FormElementMarkup(FormElementType type, const FormElementFields& fields);

// One OPTION of a select: its text is required.
std::optional<BuilderMessage> CheckSelectOption(const FormElementFields& fields);
std::string SelectOptionMarkup(const FormElementFields& fields);

}  // namespace qm
