#include "makers/form_maker.h"

#include <utility>

namespace qm {
namespace {

namespace ff = form_field;

// Every field an element press empties: the form text, all attribute
// fields and both check boxes.
std::vector<std::string> AllFields() {
  return {std::string(ff::kFormText),  std::string(ff::kName),    std::string(ff::kValue), std::string(ff::kSize),
          std::string(ff::kMaxLength), std::string(ff::kSource),  std::string(ff::kRows),  std::string(ff::kColumns),
          std::string(ff::kChecked),   std::string(ff::kMultiple)};
}

std::vector<std::string> OptionFields() {
  return {std::string(ff::kOption), std::string(ff::kOptionValue), std::string(ff::kSelected)};
}

}  // namespace

FormMaker::FormMaker(FormDialogKind kind, std::optional<FormElementType> type) : kind_(kind), type_(type) {}

std::string FormMaker::NextElementFocus() const {
  if (kind_ == FormDialogKind::Maker) return std::string(ff::kTypeList);
  const FormLayout layout = Layout();
  if (layout.rows.empty()) return {};
  return std::string(FormRowField(layout.rows.front().row, type_ == FormElementType::Select));
}

ApplyStep FormMaker::ChooseMethod(FormMethod method) {
  ApplyStep step;
  if (closed_ || kind_ != FormDialogKind::Maker || method == FormMethod::None) return step;
  method_ = method;
  actionEnabled_ = true;
  step.focus = ff::kAction;
  return step;
}

ApplyStep FormMaker::InsertForm(std::string_view action) {
  ApplyStep step;
  if (closed_ || kind_ != FormDialogKind::Maker) return step;
  // Both gaps are reported; a missing action stops first, a missing method
  // stops after its message.
  if (method_ == FormMethod::None) step.messages.push_back({std::string(kChooseMethod), ""});
  if (action.empty()) {
    step.messages.push_back({std::string(kNeedAction), std::string(ff::kAction)});
    step.focus = ff::kAction;
    return step;
  }
  if (method_ == FormMethod::None) return step;
  step.text = FormStartTag(method_, action);
  step.focus = ff::kTypeList;
  return step;
}

ApplyStep FormMaker::ChooseType(FormElementType type) {
  ApplyStep step;
  if (closed_ || !TypeListEnabled()) return step;
  type_ = type;
  stage_ = SelectStage::StartTag;
  actionEnabled_ = false;
  return step;
}

ApplyStep FormMaker::InsertElement(const FormElementFields& fields) {
  ApplyStep step;
  if (closed_) return step;
  // The insert button is hidden while a select takes its options.
  if (type_ == FormElementType::Select && stage_ == SelectStage::Options) return step;
  step.clear = AllFields();
  if (!type_) return step;
  if (std::optional<BuilderMessage> failed = CheckFormElement(*type_, fields)) {
    step.focus = failed->focus;
    step.messages.push_back(std::move(*failed));
    return step;
  }
  step.text = FormElementMarkup(*type_, fields);
  if (*type_ == FormElementType::Select) {
    stage_ = SelectStage::Options;
    step.focus = ff::kOption;
  } else {
    step.focus = NextElementFocus();
  }
  return step;
}

ApplyStep FormMaker::InsertOption(const FormElementFields& fields) {
  ApplyStep step;
  // Options go only into a select whose start tag is written.
  if (closed_ || type_ != FormElementType::Select || stage_ != SelectStage::Options) return step;
  if (std::optional<BuilderMessage> failed = CheckSelectOption(fields))
    step.messages.push_back(std::move(*failed));
  else
    step.text = SelectOptionMarkup(fields);
  step.clear = OptionFields();
  step.focus = ff::kOption;
  return step;
}

ApplyStep FormMaker::DoneWithSelect() {
  ApplyStep step;
  if (closed_ || type_ != FormElementType::Select || stage_ != SelectStage::Options) return step;
  step.text = kSelectEnd;
  stage_ = SelectStage::StartTag;
  step.focus = NextElementFocus();
  return step;
}

ApplyStep FormMaker::Closing(std::string text) {
  ApplyStep step;
  if (closed_) return step;
  closed_ = true;
  step.text = std::move(text);
  step.close = true;
  return step;
}

ApplyStep FormMaker::Done() {
  // A select left open is closed before the dialog goes, so Done never
  // leaves a SELECT without its end tag.
  std::string text;
  if (type_ == FormElementType::Select && stage_ == SelectStage::Options) text = kSelectEnd;
  if (kind_ == FormDialogKind::Maker) text += kFormEnd;
  return Closing(std::move(text));
}

ApplyStep FormMaker::Cancel() { return Closing({}); }

ApplyStep FormMaker::DoubleClickBackground() {
  ApplyStep step;
  if (closed_ || kind_ != FormDialogKind::Maker) return step;
  step.clear = {std::string(ff::kName),      std::string(ff::kValue),  std::string(ff::kSize),
                std::string(ff::kMaxLength), std::string(ff::kSource), std::string(ff::kFormText),
                std::string(ff::kAction),    std::string(ff::kChecked)};
  method_ = FormMethod::None;
  // The action part follows the method: with none chosen it is off, as at
  // opening, until a method is selected again.
  actionEnabled_ = false;
  return step;
}

}  // namespace qm
