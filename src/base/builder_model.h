#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/prompts.h"

namespace qm {

class Workspace;

// A check that failed: the message the user sees (an OK box with the
// application title) and the field that then gets the focus (a control's
// object name; empty for none).
struct BuilderMessage {
  std::string text;
  std::string focus;

  friend bool operator==(const BuilderMessage&, const BuilderMessage&) = default;
};

// A builder without its dialog: the fields as strings by the controls'
// object names (a check box holds "1" when ticked, "" otherwise), the checks
// in their order and the fragment. The dialog copies its controls into the
// fields, asks Check(), and writes Generate() when nothing failed.
class BuilderModel : public DialogModel {
 public:
  // The value of a field; empty when it was never set.
  const std::string& Field(std::string_view name) const {
    static const std::string kEmpty;
    const auto it = fields_.find(name);
    return it == fields_.end() ? kEmpty : it->second;
  }
  void SetField(std::string_view name, std::string value) { fields_[std::string(name)] = std::move(value); }
  bool Ticked(std::string_view name) const { return Field(name) == "1"; }

  // The first check that fails, in the builder's order; none when all pass.
  virtual std::optional<BuilderMessage> Check() const { return std::nullopt; }
  // The fragment to write; called only after Check() passed.
  virtual std::string Generate() const { return {}; }
  // The OK action: RunBuilderOk below unless the builder's OK does more than
  // write one fragment over the selection (edits in several places, or hands
  // its result to other code). Returns the failure that keeps the dialog open.
  virtual std::optional<BuilderMessage> RunOk(Workspace& workspace) const;

 private:
  std::map<std::string, std::string, std::less<>> fields_;
};

// The OK action every builder shares: the undo snapshot first, then the
// checks in order (the first failure is shown as an OK box with the
// application title, the document untouched), then the fragment written over
// the selection with the caret after it. Returns the failure, or none when
// the fragment was written. With no document open nothing happens.
std::optional<BuilderMessage> RunBuilderOk(Workspace& workspace, const BuilderModel& model);

}  // namespace qm
