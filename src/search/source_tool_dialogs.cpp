/*
 * Registers the windows of the source tools: the checker and the converter run modally and report
 * a bool, while the tag check window stays open beside the document and is reused.
 */
#include "search/source_tool_dialogs.h"

#include "base/edit_surface.h"
#include "base/workspace.h"
#include "qt/centre_on_screen.h"
#include "qt/qt_prompts.h"
#include "search/check_tags_dialog.h"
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
    // Looked up after the dialog ends, since there may be no active document by then.
    if (EditSurface* editor = workspace.ActiveEditor()) editor->SetFocus();
    // The outcome of exec is not passed on, so closing the checker in any way gives true.
    return true;
  });
  // One window, brought back and checking again when it is still open.
  prompts.RegisterModeless(std::string(kCheckTagsWindow),
                           [&workspace](QWidget* parent, QWidget* open, const DialogModel&) {
                             auto* window = dynamic_cast<CheckTagsWindow*>(open);
                             if (!window) window = new CheckTagsWindow(workspace, parent);
                             // Runs for a new window as well as an open one, before it is shown.
                             window->CheckAgain();
                             window->show();
                             window->raise();
                             window->activateWindow();
                             return static_cast<QWidget*>(window);
                           });
  prompts.RegisterDialog(std::string(ConvertModel::kForm), [&workspace](QWidget* parent, DialogModel& model) {
    ConvertDialog dialog(workspace, static_cast<ConvertModel&>(model), parent);
    return dialog.Run() == QDialog::Accepted;
  });
}

}  // namespace qm
