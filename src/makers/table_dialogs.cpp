/*
 * Connects the two table models to their dialogs and gives the colour swatches their picker. Each
 * RunDialog builds its dialog on the stack over the caller's model, runs it and reports whether it
 * was accepted.
 */
#include "makers/table_dialogs.h"

#include "base/app_state.h"
#include "base/workspace.h"
#include "builders/builder_pickers.h"
#include "makers/table_maker.h"
#include "makers/table_maker_dialog.h"
#include "makers/table_properties.h"
#include "makers/table_properties_dialog.h"

namespace qm {

// The returned function holds a reference to the workspace, which therefore has to outlive it. The
// picker's answer is read back from the application state after the call.
std::function<std::optional<std::string>()> TableColourChooser(Workspace& workspace) {
  return [&workspace]() -> std::optional<std::string> {
    AppState& state = workspace.state();
    ChooseColorHex(workspace.services().prompts, state);
    if (state.ColorPickCancelled == "true" || state.ChosenColorHex.empty()) return std::nullopt;
    return state.ChosenColorHex;
  };
}

template <>
bool RunDialog(Workspace& workspace, QWidget* parent, TableSizeModel& model) {
  TablePropertiesDialog dialog(workspace, model, parent);
  return dialog.Run() == QDialog::Accepted;
}

template <>
bool RunDialog(Workspace& workspace, QWidget* parent, TableMakerModel& model) {
  TableMakerDialog dialog(workspace, model, parent);
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
