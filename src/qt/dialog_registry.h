#pragma once

#include <QWidget>

#include <string>
#include <string_view>

#include "base/command_table.h"
#include "base/prompts.h"
#include "qt/qt_prompts.h"

namespace qm {

class Workspace;

// The dialog of a builder, run modally over its model; true when it was
// accepted. Each dialog file defines it for its own model.
template <typename Model>
bool RunDialog(Workspace& workspace, QWidget* parent, Model& model);

// The registrations' dialogs, registered with the program's prompts; each
// runs RunDialog for the model its builder is registered with.
class DialogRegistry {
 public:
  DialogRegistry(QtPrompts& prompts, Workspace& workspace) : prompts_(prompts), workspace_(workspace) {}

  template <typename Model>
  void Builder(std::string_view id, const CommandHandler&) {
    Dialog<Model>(id);
  }
  template <typename Model>
  void Dialog(std::string_view id) {
    prompts_.RegisterDialog(std::string(id), [&ws = workspace_](QWidget* parent, DialogModel& model) {
      // A model of another type never reaches a dialog that cannot read it.
      auto* typed = dynamic_cast<Model*>(&model);
      return typed && RunDialog<Model>(ws, parent, *typed);
    });
  }

 private:
  QtPrompts& prompts_;
  Workspace& workspace_;
};

}  // namespace qm
