/*
 * Runs the Options dialog modally from loading to follow-up. The sub-dialogs are registered first,
 * because the model asks for them by name through the prompts. The model is opened before the
 * dialog is built over it, and its closing work waits until the dialog object is gone.
 */
#include "settings/options_dialog_entry.h"

#include "base/app_state.h"
#include "qt/qt_prompts.h"
#include "settings/choose_directory_dialog.h"
#include "settings/custom_menu_dialog.h"
#include "settings/options_dialog.h"
#include "settings/options_model.h"

namespace qm {

void RegisterSettingsDialogs(QtPrompts& prompts) {
  // The lambda keeps prompts by reference, so it must not be called once that object is gone.
  prompts.RegisterDialog(std::string(kChooseDirectoryDialog), [&prompts](QWidget* parent, DialogModel& model) {
    return RunChooseDirectoryDialog(parent, model, prompts);
  });
  prompts.RegisterDialog(std::string(kCustomMenuDialog), RunCustomMenuDialog);
}

void RunOptionsDialog(QWidget* parent, Preferences& preferences, Services& services, const PreferencesContext& context,
                      std::function<void(int topic)> openHelp) {
  if (auto* qtPrompts = dynamic_cast<QtPrompts*>(&services.prompts)) RegisterSettingsDialogs(*qtPrompts);
  OptionsModel model(preferences, services.settings, services.prompts, context);
  model.Open();
  {
    OptionsDialog dialog(model, std::move(openHelp), parent);
    dialog.exec();
  }
  model.AfterClose();
}

}  // namespace qm
