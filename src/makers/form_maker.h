#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/apply_step.h"
#include "base/builder_model.h"
#include "base/prompts.h"
#include "makers/form_elements.h"

namespace qm {

class Workspace;

// The two dialogs over the element rules: the Form Maker (FormElement) with
// method, action and a list of types, and Form Elements (FormStuff) for one
// type chosen beforehand.
enum class FormDialogKind { Maker, Elements };

// The state behind both dialogs: the chosen method, whether the action part
// is enabled, the element type and the select stage. Every element is
// written at once, so the dialog carries out each press's step (through
// CarryStep, for the document and its own controls) and lays itself
// out from Layout() and the state read back afterwards. It is the model
// both dialogs open over.
class FormMaker : public DialogModel {
 public:
  // Form Elements opens laid out for `type`; the Form Maker waits for one.
  explicit FormMaker(FormDialogKind kind, std::optional<FormElementType> type = std::nullopt);

  FormDialogKind kind() const { return kind_; }
  FormMethod method() const { return method_; }
  std::optional<FormElementType> type() const { return type_; }
  SelectStage stage() const { return stage_; }
  // The "Form Action:" frame and "Insert Form &Method/Action".
  bool ActionEnabled() const { return actionEnabled_; }
  // The "Input Type:" list; held while a select's options are being written,
  // so that nothing else lands inside the open SELECT.
  bool TypeListEnabled() const { return kind_ == FormDialogKind::Maker && stage_ == SelectStage::StartTag; }
  bool closed() const { return closed_; }

  FormLayout Layout() const { return LayoutFor(type_, stage_); }
  // Where the keyboard goes to begin an element: the Form Maker's type
  // list, or the first field Form Elements shows.
  std::string NextElementFocus() const;

  // "GET" or "POST" selected: enables the action part, focus to the action.
  ApplyStep ChooseMethod(FormMethod method);
  // "Insert Form &Method/Action"; once written, the keyboard moves on to
  // the type list.
  ApplyStep InsertForm(std::string_view action);
  // An entry of "Input Type:" chosen: disables the action part.
  ApplyStep ChooseType(FormElementType type);
  // "Insert Form &Input Line" / "Insert Form &Element": the element of the
  // current type, or a select's start tag; the fields are emptied in any case.
  ApplyStep InsertElement(const FormElementFields& fields);
  // "Insert &Option", while a select's options are being written.
  ApplyStep InsertOption(const FormElementFields& fields);
  // "Done with &Select": the end tag; the select starts over.
  ApplyStep DoneWithSelect();
  // "&Done with Form" (Form Maker: "</FORM>") or "&Done" (Form Elements:
  // nothing); a select still open is closed first. Closes the dialog.
  ApplyStep Done();
  // "&Cancel": closes without writing.
  ApplyStep Cancel();
  // A double-click on the Form Maker's background: empties the text fields
  // but the rows, columns and the "Multiple:" box, unticks "Checked:" and
  // deselects the method, which disables the action part. Nothing in Form
  // Elements.
  ApplyStep DoubleClickBackground();

 private:
  ApplyStep Closing(std::string text);

  FormDialogKind kind_;
  FormMethod method_ = FormMethod::None;
  bool actionEnabled_ = false;
  std::optional<FormElementType> type_;
  SelectStage stage_ = SelectStage::StartTag;
  bool closed_ = false;
};

}  // namespace qm
