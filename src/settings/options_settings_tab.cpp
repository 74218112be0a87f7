/*
 * Translates between the preferences record, the fields of the Settings tab and the stored keys.
 * Filling turns the on/off words of the record into flags; saving turns the flags back into words
 * but touches only the store, so the record stays old until it is loaded again. A table of member
 * pointers ties each text field to its key, which lets one loop save them all.
 */
#include "settings/options_settings_tab.h"

#include "base/ascii.h"
#include "base/settings_store.h"

namespace qm {

const std::array<SettingsTextField, 9>& SettingsTextFields() {
  static const std::array<SettingsTextField, 9> fields = {{
      {&SettingsFields::WorkingDirectory, PrefKey::WorkingDirectory},
      {&SettingsFields::ImageDirectory, PrefKey::ImageDirectory},
      {&SettingsFields::FontName, PrefKey::FontName},
      {&SettingsFields::FontSize, PrefKey::FontSize},
      {&SettingsFields::Browser, PrefKey::Browser},
      {&SettingsFields::Browser2, PrefKey::Browser2},
      {&SettingsFields::ImageMapper, PrefKey::ImageMapper},
      {&SettingsFields::FTPClient, PrefKey::FTPClient},
      {&SettingsFields::PrinterProgram, PrefKey::PrinterProgram},
  }};
  return fields;
}

const ProgramFieldInfo& ProgramFieldFor(ProgramField which) {
  static const std::array<ProgramFieldInfo, 5> programs = {{
      {&SettingsFields::Browser, "Browse For Browser..."},
      {&SettingsFields::Browser2, "Browse For Browser..."},
      {&SettingsFields::ImageMapper, "Browse For ImageMapper..."},
      {&SettingsFields::FTPClient, "Browse For FTP Client..."},
      {&SettingsFields::PrinterProgram, "Browse For Printing Program..."},
  }};
  // The enum value is the index, so the rows above must stay in the order of ProgramField.
  return programs[static_cast<size_t>(which)];
}

SettingsFields FillSettingsFields(const Preferences& p) {
  SettingsFields f;
  f.WorkingDirectory = p.WorkingDirectory;
  f.ImageDirectory = p.ImageDirectory;
  f.FontName = p.FontName;
  f.FontSize = std::to_string(p.FontSize);
  f.Browser = p.Browser;
  f.Browser2 = p.Browser2;
  f.ImageMapper = p.ImageMapper;
  f.FTPClient = p.FTPClient;
  f.PrinterProgram = p.PrinterProgram;
  // A stored word other than "on", such as "yes", shows as Off here and is saved as "off" by this
  // tab's OK.
  f.ColorTagsOn = OnOrEmpty(p.ColorTags);
  f.QuotedItems = OnOrEmpty(p.QuoteColorTags);
  f.DifferentiateTableTags = OnOrEmpty(p.TableColorTags);
  // The box asks the opposite of what is stored: "off" or empty ticks it, and "on" leaves it
  // clear. SavePreferences negates the flag again, so both places must change together.
  f.HideRarelyUsedItems = p.HTML3Menu.empty() || EqualsNoCase(p.HTML3Menu, "off");
  f.DocumentStartOn = OnOrEmpty(p.DocumentStartBox);
  // Unlike the other switches, an empty MainMenuBox shows Off.
  f.MainMenuOn = EqualsNoCase(p.MainMenuBox, "on");
  return f;
}

void SavePreferences(const SettingsFields& f, SettingsStore& store) {
  for (const SettingsTextField& t : SettingsTextFields()) {
    const std::string& text = f.*(t.field);
    // Text goes out just as typed, the font size included; it becomes a number only when Load
    // reads it back through SettingsNumber.
    if (!text.empty()) WritePreference(store, t.key, text);
  }
  auto flag = [](bool on) { return on ? "on" : "off"; };
  WritePreference(store, PrefKey::DocumentStartBox, flag(f.DocumentStartOn));
  WritePreference(store, PrefKey::MainMenuBox, flag(f.MainMenuOn));
  WritePreference(store, PrefKey::ColorTags, flag(f.ColorTagsOn));
  WritePreference(store, PrefKey::QuoteColorTags, flag(f.QuotedItems));
  WritePreference(store, PrefKey::TableColorTags, flag(f.DifferentiateTableTags));
  WritePreference(store, PrefKey::HTML3Menu, flag(!f.HideRarelyUsedItems));
}

}  // namespace qm
