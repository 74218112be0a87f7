#include "makers/table_dialogs.h"

#include "base/app_state.h"
#include "base/workspace.h"
#include "builders/builder_pickers.h"
#include "makers/table_maker.h"
#include "makers/table_maker_dialog.h"
#include "makers/table_properties.h"
#include "makers/table_properties_dialog.h"
#include "qt/qt_prompts.h"

namespace qm {

std::function<std::optional<std::string>()> TableColourChooser(Workspace& workspace) {
  return [&workspace]() -> std::optional<std::string> {
    AppState& state = workspace.state();
    ChooseColorHex(workspace.services().prompts, state);
    if (state.ColorPickCancelled == "true" || state.ChosenColorHex.empty()) return std::nullopt;
    return state.ChosenColorHex;
  };
}

void RegisterTableDialogs(QtPrompts& prompts, Workspace& workspace) {
  prompts.RegisterDialog(std::string(kTablePropertiesForm), [&workspace](QWidget* parent, DialogModel& model) {
    TablePropertiesDialog dialog(workspace, dynamic_cast<TableSizeModel&>(model), parent);
    return dialog.Run() == QDialog::Accepted;
  });
  prompts.RegisterDialog(std::string(kTableMakerForm), [&workspace](QWidget* parent, DialogModel& model) {
    TableMakerDialog dialog(workspace, dynamic_cast<TableMakerModel&>(model), parent);
    return dialog.Run() == QDialog::Accepted;
  });
}

}  // namespace qm
