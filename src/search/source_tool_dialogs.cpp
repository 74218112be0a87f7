#include "search/source_tool_dialogs.h"

#include "base/edit_surface.h"
#include "base/workspace.h"
#include "qt/centre_on_screen.h"
#include "qt/qt_prompts.h"
#include "search/checker_dialog.h"
#include "search/convert_dialog.h"
#include "search/convert_model.h"
#include "search/html_checker_command.h"

namespace qm {

void RegisterSourceToolDialogs(QtPrompts& prompts, Workspace& workspace) {
  prompts.RegisterDialog(std::string(kCheckerDialog), [&workspace](QWidget* parent, DialogModel&) {
    CheckerDialog dialog(workspace, parent);
    CentreOnScreen(dialog);
    dialog.exec();
    if (EditSurface* editor = workspace.ActiveEditor()) editor->SetFocus();
    return true;
  });
  prompts.RegisterDialog(std::string(ConvertModel::kForm), [&workspace](QWidget* parent, DialogModel& model) {
    ConvertDialog dialog(workspace, static_cast<ConvertModel&>(model), parent);
    return dialog.Run() == QDialog::Accepted;
  });
}

}  // namespace qm
