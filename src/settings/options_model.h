#pragma once

#include <optional>
#include <string>

#include "settings/favorite_urls.h"
#include "settings/menu_level_choice.h"
#include "settings/options_settings_tab.h"
#include "settings/preference_keys.h"
#include "settings/toolbox_settings.h"

namespace qm {

class Prompts;
class SettingsStore;

enum class OptionsTab { Settings, Toolbox, FavoriteURLs, MenuSystem };
enum class FolderField { WorkingDirectory, ImageDirectory };

inline constexpr int kSettingsHelpTopic = 17;
inline constexpr int kToolboxHelpTopic = 18;
inline constexpr std::string_view kSettingsChangedMessage =
    "Program settings have changed.  You should exit and restart Quillmark for any changes to "
    "take effect.";

// Everything the Options dialog shows and does, without a window: the four
// tabs' fields, the Browse and Fonts buttons, and each tab's OK. The dialog
// is a view over it; every question and sub-dialog goes through Prompts.
class OptionsModel {
 public:
  OptionsModel(Preferences& prefs, SettingsStore& store, Prompts& prompts, const PreferencesContext& context);

  // Loads the preferences afresh and fills every tab from them.
  void Open();

  SettingsFields settings;
  ToolboxRows toolbox;
  FavoriteUrlList favorites;
  // The selected "Pick Menu System" option; none when the stored level is a
  // word the program does not know.
  std::optional<MenuLevelOption> menuLevel;

  // "&Browse..." beside a folder field: the Choose Directory dialog's answer
  // replaces the field (Cancel empties it, which SavePreferences skips).
  void BrowseFolder(FolderField which);
  // "&Browse..." beside a program field: the field is cleared, then takes the
  // chosen file; cancelling leaves it empty.
  void BrowseProgram(ProgramField which);
  // "&Fonts...": the chosen family and size replace the two font fields;
  // cancelling changes nothing.
  void ChooseFont();

  // The user picked an option of the Menu System tab. Choosing Custom opens
  // the Custom Menu Settings dialog; filling the tab on opening does not.
  void PickMenuLevel(MenuLevelOption option);
  // The custom values the Menu System tab's OK would write.
  const CustomMenuValues& PendingCustomValues() const { return customValues_; }

  // A tab's OK: writes what that tab owns. The dialog closes afterwards and
  // then calls AfterClose.
  void Ok(OptionsTab tab);
  // What follows the closing: after the Settings tab's OK the preferences
  // are loaded again (the active document takes the new font at once); the
  // Settings and Menu System tabs then ask for a restart. Nothing after
  // Cancel.
  void AfterClose();

  std::optional<OptionsTab> AcceptedTab() const { return accepted_; }

 private:
  void SaveMenuSystem();

  Preferences& prefs_;
  SettingsStore& store_;
  Prompts& prompts_;
  const PreferencesContext& context_;
  // Choices of the Custom Menu Settings dialog reach the record only with the
  // Menu System tab's OK, so that Cancel leaves the menus as they were.
  CustomMenuValues customValues_;
  std::optional<OptionsTab> accepted_;
};

}  // namespace qm
