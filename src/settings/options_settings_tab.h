#pragma once

#include <array>
#include <string>
#include <string_view>

#include "settings/preference_keys.h"

namespace qm {

class SettingsStore;

// The Settings tab of the Options dialog as its fields hold it. Text fields
// keep exactly what the user typed; the option groups are one flag each
// (true = "On" selected).
struct SettingsFields {
  std::string WorkingDirectory;
  std::string ImageDirectory;
  std::string FontName;
  std::string FontSize;
  std::string Browser;
  std::string Browser2;
  std::string ImageMapper;
  std::string FTPClient;
  std::string PrinterProgram;
  bool DocumentStartOn = true;
  bool MainMenuOn = true;
  bool ColorTagsOn = true;
  bool QuotedItems = true;
  bool DifferentiateTableTags = true;
  bool HideRarelyUsedItems = true;

  // "Quoted items" and "Differentiate Table tags" show only while "Colored
  // Tags:" is On; their ticks are kept (and saved) while hidden.
  bool ColorBoxesVisible() const { return ColorTagsOn; }
};

// One text field of the Settings tab with the key it is saved to.
struct SettingsTextField {
  std::string SettingsFields::*field;
  PrefKey key;
};

// The text fields in the order SavePreferences writes them.
const std::array<SettingsTextField, 9>& SettingsTextFields();

// The five program fields and the titles of their file dialogs.
enum class ProgramField { Browser, Browser2, ImageMapper, FTPClient, PrinterProgram };
struct ProgramFieldInfo {
  std::string SettingsFields::*field;
  std::string_view dialogTitle;
};
const ProgramFieldInfo& ProgramFieldFor(ProgramField which);

// The filter of the program Browse buttons; its second entry is selected.
inline constexpr std::string_view kProgramFilter =
    "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat";
inline constexpr int kProgramFilterIndex = 2;

// The Settings tab as it shows on opening, from the freshly loaded record.
SettingsFields FillSettingsFields(const Preferences& prefs);

// Writes the Settings tab: each text field that is not empty (an empty field
// keeps the stored value), then the switches in their fixed order.
void SavePreferences(const SettingsFields& fields, SettingsStore& store);

}  // namespace qm
