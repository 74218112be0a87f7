/*
 * Holds the rules for each form element type as functions without state: which rows a dialog
 * shows, which fields must be filled and what markup results. LayoutFor serves the display, while
 * the Check functions run before their Markup counterparts, which test nothing themselves. A
 * Select takes several calls: its start tag comes from FormElementMarkup, each option from
 * SelectOptionMarkup, and its end tag is a separate constant. A new type needs a case in every
 * switch over the type and an entry in kFormElementTypes.
 */
#include "makers/form_elements.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace qm {
namespace {

constexpr std::string_view kCrlf = "\r\n";

using R = FormRow;
using T = FormElementType;

constexpr FormMark kReq = FormMark::Required;
constexpr FormMark kOpt = FormMark::Optional;

// NAME="..." and the like: the attribute with its value in double quotes.
std::string Quoted(std::string_view attribute, std::string_view value) {
  std::string out(attribute);
  out += "=\"";
  out += value;
  out += '"';
  return out;
}

// An optional attribute: written only when its field holds something.
std::string QuotedOrNothing(std::string_view attribute, std::string_view value) {
  return value.empty() ? std::string() : Quoted(attribute, value);
}

// The first of the required fields that is empty, as a failed check.
std::optional<BuilderMessage> FirstEmpty(
    std::string_view message, std::initializer_list<std::pair<const std::string*, std::string_view>> fields) {
  // The order of the list decides which field gets the focus. For a Textarea with a name but
  // neither rows nor columns, the rows box is reported first. Only emptiness counts, so a single
  // blank passes.
  for (const auto& [value, field] : fields)
    if (value->empty()) return BuilderMessage{std::string(message), std::string(field)};
  return std::nullopt;
}

}  // namespace

// These names serve as list entries, as the texts FormElementTypeNamed looks up and as the TYPE
// word in the markup, so changing one changes all three.
std::string_view FormElementTypeName(FormElementType type) {
  switch (type) {
    case T::Text: return "Text";
    case T::Textarea: return "Textarea";
    case T::Select: return "Select";
    case T::Password: return "Password";
    case T::Checkbox: return "Checkbox";
    case T::Radio: return "Radio";
    case T::Image: return "Image";
    case T::Hidden: return "Hidden";
    case T::Submit: return "Submit";
    case T::Reset: return "Reset";
  }
  return {};
}

std::optional<FormElementType> FormElementTypeNamed(std::string_view name) {
  // The comparison is exact, so \"text\" in small letters finds nothing. A type absent from
  // kFormElementTypes could not be found here either.
  for (FormElementType type : kFormElementTypes)
    if (FormElementTypeName(type) == name) return type;
  return std::nullopt;
}

std::vector<std::string_view> SortedFormElementTypeNames() {
  std::vector<std::string_view> names;
  for (FormElementType type : kFormElementTypes) names.push_back(FormElementTypeName(type));
  // Sorts by character code, which is alphabetical here because each name starts with its only
  // capital; Text comes before Textarea as the shorter one. The views point to string literals and
  // stay valid after the return.
  std::sort(names.begin(), names.end());
  return names;
}

FormLayout LayoutFor(std::optional<FormElementType> type, SelectStage stage) {
  FormLayout layout;
  // With no type the default layout stands: no rows, no buttons and no preview. The stage matters
  // for a Select alone.
  if (!type) return layout;
  layout.insertButton = true;
  switch (*type) {
    case T::Text:
    case T::Password:
      layout.rows = {{R::Name, kReq}, {R::Value, kOpt}, {R::Size, kOpt}, {R::MaxLength, kOpt}};
      layout.preview = *type == T::Text ? FormPreview::Text : FormPreview::Password;
      break;
    case T::Textarea:
      // FormMark::None shows the rows row without a word beside it, yet CheckFormElement still
      // asks for both of its boxes.
      layout.rows = {{R::Name, kReq}, {R::Value, kOpt}, {R::RowsColumns, FormMark::None}};
      layout.preview = FormPreview::Textarea;
      break;
    case T::Select:
      layout.separator = true;
      layout.optionButtons = true;
      if (stage == SelectStage::StartTag) {
        layout.rows = {{R::Name, kReq}, {R::Value, kOpt}, {R::Size, kOpt}};
      } else {
        // The start tag is written: only the option rows are left, and
        // only now may options go in and the select be closed.
        layout.insertButton = false;
        layout.optionButtonsEnabled = true;
      }
      // Added in both stages: at the start tag six rows show and the option buttons are disabled,
      // afterwards just these three remain. The required mark belongs to the option's text, which
      // CheckSelectOption tests, so the start tag can be written while it is empty.
      layout.rows.insert(layout.rows.end(), {{R::MaxLength, kReq}, {R::Checked, kOpt}, {R::Source, kOpt}});
      layout.preview = FormPreview::Select;
      break;
    case T::Checkbox:
    case T::Radio:
      layout.rows = {{R::Name, kReq}, {R::Value, kReq}, {R::Checked, kOpt}};
      layout.preview = *type == T::Checkbox ? FormPreview::Checkbox : FormPreview::Radio;
      break;
    case T::Image: layout.rows = {{R::Name, kReq}, {R::Source, kReq}}; break;
    case T::Hidden: layout.rows = {{R::Name, kReq}, {R::Value, kReq}}; break;
    case T::Submit:
      layout.rows = {{R::Name, kOpt}, {R::Value, kOpt}};
      layout.preview = FormPreview::Submit;
      break;
    case T::Reset:
      layout.rows = {{R::Value, kOpt}};
      layout.preview = FormPreview::Reset;
      break;
  }
  return layout;
}

std::string_view FormRowCaption(FormRow row, bool select) {
  switch (row) {
    case R::Name: return "Name:";
    case R::Value: return select ? "Multiple:" : "Value:";
    case R::Size: return "Size:";
    case R::MaxLength: return select ? "Option:" : "Maxlength:";
    case R::Checked: return select ? "Selected:" : "Checked:";
    case R::Source: return select ? "Value:" : "Src:";
    case R::RowsColumns: return "Rows:";
  }
  return {};
}

std::string_view FormRowField(FormRow row, bool select) {
  namespace ff = form_field;
  switch (row) {
    case R::Name: return ff::kName;
    // The only row where a Select uses another box. Its other renamed rows keep the same box under
    // a new caption.
    case R::Value: return select ? ff::kMultiple : ff::kValue;
    case R::Size: return ff::kSize;
    case R::MaxLength: return ff::kMaxLength;
    case R::Checked: return ff::kChecked;
    case R::Source: return ff::kSource;
    case R::RowsColumns: return ff::kRows;
  }
  return {};
}

std::string FormStartTag(FormMethod method, std::string_view action) {
  std::string tag = "<FORM METHOD=";
  // Any method other than Post is written as GET, None included, so the caller has to make sure
  // that one was chosen.
  tag += method == FormMethod::Post ? "\"POST\"" : "\"GET\"";
  tag += " ACTION=\"";
  tag += action;
  tag += "\">";
  tag += kCrlf;
  return tag;
}

std::optional<BuilderMessage> CheckFormElement(FormElementType type, const FormElementFields& f) {
  namespace ff = form_field;
  switch (type) {
    case T::Text: return FirstEmpty(kNeedAttribute, {{&f.name, ff::kName}});
    case T::Password: return FirstEmpty(kNeedPasswordName, {{&f.name, ff::kName}});
    case T::Textarea:
      return FirstEmpty(kNeedAttribute, {{&f.name, ff::kName}, {&f.rows, ff::kRows}, {&f.columns, ff::kColumns}});
    case T::Checkbox:
    case T::Radio:
    case T::Hidden: return FirstEmpty(kNeedAttribute, {{&f.name, ff::kName}, {&f.value, ff::kValue}});
    case T::Image: return FirstEmpty(kNeedAttribute, {{&f.name, ff::kName}, {&f.source, ff::kSource}});
    case T::Select: return FirstEmpty(kNeedAttribute, {{&f.name, ff::kName}});
    // Nothing is required, so these two can be written with every field empty.
    case T::Submit:
    case T::Reset: return std::nullopt;
  }
  return std::nullopt;
}

std::string FormElementMarkup(FormElementType type, const FormElementFields& f) {
  const std::string typeWord = "TYPE=" + std::string(FormElementTypeName(type));
  std::string out;
  switch (type) {
    case T::Text:
    case T::Password:
      // The slots of the optional attributes keep their separating blanks
      // even when empty.
      out = f.formText + " <INPUT " + typeWord + " " + Quoted("NAME", f.name) + " " +
            QuotedOrNothing("VALUE", f.value) + " " + QuotedOrNothing("SIZE", f.size) + " " +
            QuotedOrNothing("MAXLENGTH", f.maxLength) + "><BR>";
      out += kCrlf;
      break;
    case T::Textarea:
      // The value is the content between the tags, on lines of its own, and no line break follows
      // the end tag.
      out = f.formText + " <TEXTAREA  " + Quoted("NAME", f.name) + " ROWS=" + f.rows + " COLS=" + f.columns + ">";
      out += kCrlf;
      out += f.value;
      out += kCrlf;
      out += "</TEXTAREA>";
      break;
    case T::Checkbox:
    case T::Radio:
      // The form text follows the box here, whereas a Text or Password field has it in front. An
      // unticked box still leaves the blank before the closing bracket.
      out = "<INPUT " + typeWord + " " + Quoted("NAME", f.name) + " " + Quoted("VALUE", f.value) + " " +
            (f.checked ? "CHECKED" : "") + ">" + f.formText + "<BR>";
      out += kCrlf;
      break;
    case T::Image:
      out = "<INPUT " + typeWord + " " + Quoted("NAME", f.name) + " " + Quoted("SRC", f.source) + "><BR>";
      out += kCrlf;
      break;
    case T::Hidden:
      out = "<INPUT " + typeWord + " " + Quoted("NAME", f.name) + " " + Quoted("VALUE", f.value) + "><BR>";
      out += kCrlf;
      break;
    case T::Submit:
      out = "<INPUT " + typeWord + " " + QuotedOrNothing("NAME", f.name) + " " + QuotedOrNothing("VALUE", f.value) +
            "><BR>";
      out += kCrlf;
      break;
    case T::Reset:
      out = "<INPUT TYPE=RESET " + QuotedOrNothing("VALUE", f.value) + ">";
      out += kCrlf;
      break;
    case T::Select:
      // The line break after the form text is written even when that text is empty. With name s,
      // size 3 and \"Multiple:\" ticked, the tag holds NAME=\"s\" SIZE=\"3\" MULTIPLE; unlike in
      // the INPUT types, an empty size leaves no blank behind.
      out = f.formText;
      out += kCrlf;
      out += "<SELECT " + Quoted("NAME", f.name);
      if (!f.size.empty()) out += " " + Quoted("SIZE", f.size);
      if (f.multiple) out += " MULTIPLE";
      out += ">";
      out += kCrlf;
      break;
  }
  return out;
}

std::optional<BuilderMessage> CheckSelectOption(const FormElementFields& f) {
  return FirstEmpty(kNeedAttribute, {{&f.maxLength, form_field::kOption}});
}

std::string SelectOptionMarkup(const FormElementFields& f) {
  // Uses the boxes in their Select meaning. Source 1, maxLength One and a ticked box give
  // VALUE=\"1\" SELECTED in the tag and One after it. Without a source the VALUE attribute is left
  // out, and no end tag is written.
  std::string out = "<OPTION";
  if (!f.source.empty()) out += " " + Quoted("VALUE", f.source);
  if (f.checked) out += " SELECTED";
  out += ">";
  out += f.maxLength;
  out += kCrlf;
  return out;
}

}  // namespace qm
