#include "settings/preference_keys.h"

#include <algorithm>
#include <deque>

#include "base/ascii.h"
#include "settings/settings_number.h"
#include "base/settings_store.h"
#include "base/edit_surface.h"
#include "base/prompts.h"

namespace qm {

const std::vector<PreferenceKey>& PreferenceKeys() {
  static const std::vector<PreferenceKey> keys = [] {
    std::vector<PreferenceKey> k = {
        {"Font", "FontName", "MS Sans Serif"},
        {"Font", "FontSize", "10"},
        {"Directory", "WorkingDirectory", kDefaultFolder},
        {"Directory", "ImageDirectory", kDefaultFolder},
        {"Apps", "Browser", kDefaultFolder},
        {"Apps", "Browser2", kDefaultFolder},
        {"Apps", "ImageMapper", kDefaultFolder},
        {"Apps", "FTPClient", kDefaultFolder},
        {"Apps", "PrinterProgram", kDefaultFolder},
        {"Window", "LeftXCoord", "0"},
        {"Window", "LeftYCoord", "0"},
        {"Window", "WindowXSize", "5000"},
        {"Window", "WindowYSize", "5000"},
        {"Miscellaneous", "DocumentStartBox", "on"},
        {"Miscellaneous", "MainMenuBox", "on"},
        {"Miscellaneous", "ColorTags", "on"},
        {"Miscellaneous", "TableColorTags", "on"},
        {"Miscellaneous", "QuoteColorTags", "on"},
        {"Menu", "HTML3Menu", "off"},
        {"Menu", "MenuSystem", ""},
        {"Menu", "StructMenu", "off"},
        {"Menu", "AnchorMenu", "off"},
        {"Menu", "FormsMenu", "off"},
        {"Menu", "TablesMenu", "off"},
        {"Menu", "NetscapeMenu", "off"},
        {"Menu", "IEMenu", "off"},
        {"Menu", "JavaMenu", "off"},
    };
    // Numbered keys: the names must outlive the table, so they are kept here.
    static std::deque<std::string> names;
    auto numbered = [&](std::string_view section, std::string prefix, int from, int to,
                        std::string_view fallback) {
      for (int i = from; i <= to; ++i) {
        names.push_back(prefix + std::to_string(i));
        k.push_back({section, names.back(), fallback});
      }
    };
    numbered("Favorite URLs", "URL", 1, 15, "");
    numbered("Toolbox", "ButtonText", 4, 8, "");
    numbered("Toolbox", "ButtonInsText", 4, 8, "");
    numbered("Startup", "RecentFile", 1, 4, kRecentFileUnused);
    return k;
  }();
  return keys;
}

std::string_view PreferenceDefault(std::string_view section, std::string_view key) {
  for (const PreferenceKey& k : PreferenceKeys())
    if (EqualsNoCase(k.section, section) && EqualsNoCase(k.key, key)) return k.fallback;
  return {};
}

bool OnOrEmpty(std::string_view flag) { return flag.empty() || EqualsNoCase(flag, "on"); }

namespace {

std::string Read(const SettingsStore& store, std::string_view section, std::string_view key) {
  return store.Read(section, key, PreferenceDefault(section, key));
}

}  // namespace

void LoadPreferences(Preferences& p, const SettingsStore& store, Prompts& prompts,
                     const PreferencesContext& ctx) {
  // 1. Folders fall back to the program's own folder if the store fails.
  p.WorkingDirectory = ctx.programFolder;
  p.ImageDirectory = ctx.programFolder;

  // 2. The font, given to the active document's edit control at once.
  p.FontName = Read(store, "Font", "FontName");
  if (ctx.activeEditor) ctx.activeEditor->SetFontName(p.FontName);
  p.FontSize = SettingsNumber(Read(store, "Font", "FontSize"));
  if (ctx.activeEditor) ctx.activeEditor->SetFontSize(p.FontSize);

  // 3. Folders and programs.
  p.WorkingDirectory = Read(store, "Directory", "WorkingDirectory");
  p.ImageDirectory = Read(store, "Directory", "ImageDirectory");
  p.Browser = Read(store, "Apps", "Browser");
  p.Browser2 = Read(store, "Apps", "Browser2");
  p.ImageMapper = Read(store, "Apps", "ImageMapper");
  p.FTPClient = Read(store, "Apps", "FTPClient");
  p.PrinterProgram = Read(store, "Apps", "PrinterProgram");

  // 4. Window placement.
  p.LeftXCoord = SettingsNumber(Read(store, "Window", "LeftXCoord"));
  p.LeftYCoord = SettingsNumber(Read(store, "Window", "LeftYCoord"));
  p.WindowXSize = SettingsNumber(Read(store, "Window", "WindowXSize"));
  p.WindowYSize = SettingsNumber(Read(store, "Window", "WindowYSize"));

  // 5. Switches and the menu level.
  p.DocumentStartBox = Read(store, "Miscellaneous", "DocumentStartBox");
  p.MainMenuBox = Read(store, "Miscellaneous", "MainMenuBox");
  p.ColorTags = Read(store, "Miscellaneous", "ColorTags");
  p.TableColorTags = Read(store, "Miscellaneous", "TableColorTags");
  p.QuoteColorTags = Read(store, "Miscellaneous", "QuoteColorTags");
  p.HTML3Menu = Read(store, "Menu", "HTML3Menu");
  p.MenuSystem = Read(store, "Menu", "MenuSystem");

  // 6. Custom menu choices, only for the custom level.
  if (EqualsNoCase(p.MenuSystem, "custom")) {
    p.StructMenu = Read(store, "Menu", "StructMenu");
    p.AnchorMenu = Read(store, "Menu", "AnchorMenu");
    p.FormsMenu = Read(store, "Menu", "FormsMenu");
    p.TablesMenu = Read(store, "Menu", "TablesMenu");
    p.NetscapeMenu = Read(store, "Menu", "NetscapeMenu");
    p.IEMenu = Read(store, "Menu", "IEMenu");
    p.JavaMenu = Read(store, "Menu", "JavaMenu");
  }

  // 7. Favourite addresses.
  for (int i = 1; i <= 15; ++i)
    p.FavoriteURLs[static_cast<size_t>(i)] = Read(store, "Favorite URLs", "URL" + std::to_string(i));

  // 8. A width or height of 0 means the whole screen.
  if (p.WindowXSize == 0) p.WindowXSize = static_cast<std::int16_t>(std::min(ctx.screenWidthTwips, 32767));
  if (p.WindowYSize == 0) p.WindowYSize = static_cast<std::int16_t>(std::min(ctx.screenHeightTwips, 32767));

  // 9. Missing folders.
  if (p.WorkingDirectory.empty())
    prompts.Message("Working Directory statements not found in INI file.");
  else if (p.ImageDirectory.empty())
    prompts.Message("Image Directory statements not found in INI file.");

  // 10. The user buttons of the toolbox.
  for (int i = 4; i <= 8; ++i) {
    const auto slot = static_cast<size_t>(i);
    p.ButtonText[slot] = Read(store, "Toolbox", "ButtonText" + std::to_string(i));
    if (ctx.setUserButtonCaption) ctx.setUserButtonCaption(i - 4, p.ButtonText[slot]);
    p.ButtonInsText[slot] = Read(store, "Toolbox", "ButtonInsText" + std::to_string(i));
  }
}

std::string PlacementText(long twips) {
  return twips >= 0 ? " " + std::to_string(twips) : std::to_string(twips);
}

}  // namespace qm
