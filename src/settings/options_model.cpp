/*
 * Holds the edits of the Options dialog between opening and OK. Open copies the loaded preferences
 * into per-tab fields, the browse, font and menu actions change only those copies, and Ok writes
 * out the copies of one tab. Ok also records which tab it was, AfterClose acts on that record, and
 * the next Open resets it.
 */
#include "settings/options_model.h"

#include "base/ascii.h"
#include "base/prompts.h"
#include "base/settings_store.h"
#include "settings/choose_directory_result.h"
#include "settings/settings_number.h"

namespace qm {

OptionsModel::OptionsModel(Preferences& prefs, SettingsStore& store, Prompts& prompts,
                           const PreferencesContext& context)
    : prefs_(prefs), store_(store), prompts_(prompts), context_(context) {}

void OptionsModel::Open() {
  LoadPreferences(prefs_, store_, prompts_, context_);
  settings = FillSettingsFields(prefs_);
  toolbox = FillToolboxRows(prefs_);
  favorites.Fill(prefs_);
  menuLevel = MenuLevelOptionFor(prefs_.MenuSystem);
  customValues_ = CustomMenuValuesOf(prefs_);
  accepted_.reset();
}

void OptionsModel::BrowseFolder(FolderField which) {
  ChooseDirectoryResult result;
  // The dialog may have left a path in the result before it was cancelled, so the path is cleared
  // here.
  if (!prompts_.RunModal(kChooseDirectoryDialog, result)) result.path.clear();
  std::string& field = which == FolderField::WorkingDirectory ? settings.WorkingDirectory : settings.ImageDirectory;
  field = result.path;
}

void OptionsModel::BrowseProgram(ProgramField which) {
  const ProgramFieldInfo& info = ProgramFieldFor(which);
  std::string& field = settings.*(info.field);
  field.clear();
  FileDialogRequest request;
  request.title = std::string(info.dialogTitle);
  request.filter = std::string(kProgramFilter);
  request.filterIndex = kProgramFilterIndex;
  if (auto chosen = prompts_.OpenFile(request)) field = *chosen;
}

void OptionsModel::ChooseFont() {
  FontChoice initial{settings.FontName, SettingsNumber(settings.FontSize)};
  // A typed size the font dialog cannot show opens it at the usual size.
  if (initial.points < 1 || initial.points > 1638) initial.points = 10;
  if (auto chosen = prompts_.ChooseFont(initial)) {
    settings.FontName = chosen->family;
    settings.FontSize = std::to_string(chosen->points);
  }
}

void OptionsModel::PickMenuLevel(MenuLevelOption option) {
  menuLevel = option;
  // The other levels leave customValues_ as they are, and SaveMenuSystem still copies them into
  // the record.
  if (option != MenuLevelOption::Custom) return;
  CustomMenuChoices choices;
  if (prompts_.RunModal(kCustomMenuDialog, choices)) customValues_ = choices.Values();
}

void OptionsModel::Ok(OptionsTab tab) {
  accepted_ = tab;
  switch (tab) {
    case OptionsTab::Settings: SavePreferences(settings, store_); break;
    case OptionsTab::Toolbox: SaveToolboxRows(toolbox, store_); break;
    case OptionsTab::FavoriteURLs: favorites.Save(prefs_, store_); break;
    case OptionsTab::MenuSystem: SaveMenuSystem(); break;
  }
}

void OptionsModel::SaveMenuSystem() {
  // With no option selected, the stored word that matched no level stays in the record and is
  // written back unchanged below.
  if (menuLevel) prefs_.MenuSystem = std::string(MenuLevelFor(*menuLevel).word);
  const auto& items = CustomMenuItems();
  // Values and items are paired by index, so both must keep the same order. The record takes the
  // values at every level, but the store gets them only under "custom", the one level at which
  // LoadPreferences reads them.
  for (size_t i = 0; i < items.size(); ++i) prefs_.*(items[i].field) = customValues_[i];
  if (EqualsNoCase(prefs_.MenuSystem, "custom"))
    for (const CustomMenuItem& item : items) WritePreference(store_, item.id, prefs_.*(item.field));
  WritePreference(store_, PrefKey::MenuSystem, prefs_.MenuSystem);
}

void OptionsModel::AfterClose() {
  if (!accepted_) return;
  // SavePreferences writes to the store alone, so the record catches up by being read back.
  // SaveMenuSystem has already updated prefs_ itself and needs no reload.
  if (*accepted_ == OptionsTab::Settings) LoadPreferences(prefs_, store_, prompts_, context_);
  if (*accepted_ == OptionsTab::Settings || *accepted_ == OptionsTab::MenuSystem)
    prompts_.Message(kSettingsChangedMessage);
}

}  // namespace qm
