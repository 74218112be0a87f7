#include <gtest/gtest.h>

#include "base/memory_settings_store.h"
#include "settings/preference_keys.h"
#include "base/memory_edit_surface.h"
#include "support/scripted_prompts.h"

namespace qm {
namespace {

class LoadPreferencesTest : public ::testing::Test {
 protected:
  void Load() {
    ctx.programFolder = "/opt/quillmark/";
    ctx.screenWidthTwips = 19200;
    ctx.screenHeightTwips = 12000;
    ctx.setUserButtonCaption = [this](int i, const std::string& c) { captions.push_back({i, c}); };
    LoadPreferences(prefs, store, prompts, ctx);
  }
  MemorySettingsStore store;
  ScriptedPrompts prompts;
  PreferencesContext ctx;
  Preferences prefs;
  std::vector<std::pair<int, std::string>> captions;
};

TEST_F(LoadPreferencesTest, AFreshStoreGivesEveryDefault) {
  MemoryEditSurface editor;
  ctx.activeEditor = &editor;
  Load();
  EXPECT_EQ(prefs.FontName, "MS Sans Serif");
  EXPECT_EQ(prefs.FontSize, 10);
  EXPECT_EQ(editor.FontName(), "MS Sans Serif");
  EXPECT_EQ(editor.FontSize(), 10);
  for (const std::string* f : {&prefs.WorkingDirectory, &prefs.ImageDirectory, &prefs.Browser, &prefs.Browser2,
                               &prefs.ImageMapper, &prefs.FTPClient, &prefs.PrinterProgram})
    EXPECT_EQ(*f, "c:\\");
  EXPECT_EQ(prefs.LeftXCoord, 0);
  EXPECT_EQ(prefs.WindowXSize, 5000);
  EXPECT_EQ(prefs.WindowYSize, 5000);
  for (const std::string* f : {&prefs.DocumentStartBox, &prefs.MainMenuBox, &prefs.ColorTags,
                               &prefs.TableColorTags, &prefs.QuoteColorTags})
    EXPECT_EQ(*f, "on");
  EXPECT_EQ(prefs.HTML3Menu, "off");
  EXPECT_EQ(prefs.MenuSystem, "");
  EXPECT_EQ(prefs.StructMenu, "") << "custom keys are read only for the custom level";
  EXPECT_EQ(prefs.FavoriteURLs[15], "");
  EXPECT_EQ(captions.size(), 5u);
  EXPECT_EQ(captions.front(), (std::pair<int, std::string>{0, ""}));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(store.writeCount(), 0) << "loading writes nothing";
}

TEST_F(LoadPreferencesTest, StoredValuesAndNumbers) {
  store.Write("Font", "FontSize", " 12.5");
  store.Write("Window", "WindowXSize", "0");
  store.Write("Window", "WindowYSize", "abc");
  store.Write("Window", "LeftXCoord", " 765");
  store.Write("Menu", "MenuSystem", "CUSTOM");
  store.Write("Menu", "JavaMenu", "on");
  store.Write("Favorite URLs", "URL15", "http://x/");
  store.Write("Toolbox", "ButtonText8", "Sig");
  store.Write("Toolbox", "ButtonInsText8", "<P>Me</P>");
  Load();
  EXPECT_EQ(prefs.FontSize, 12);
  EXPECT_EQ(prefs.WindowXSize, 19200) << "width 0 is the screen's";
  EXPECT_EQ(prefs.WindowYSize, 12000) << "a height that reads as 0 is the screen's";
  EXPECT_EQ(prefs.LeftXCoord, 765);
  EXPECT_EQ(prefs.JavaMenu, "on");
  EXPECT_EQ(prefs.IEMenu, "off");
  EXPECT_EQ(prefs.FavoriteURLs[15], "http://x/");
  EXPECT_EQ(captions.back(), (std::pair<int, std::string>{4, "Sig"}));
  EXPECT_EQ(prefs.ButtonInsText[8], "<P>Me</P>");
}

TEST_F(LoadPreferencesTest, MissingFoldersAreReported) {
  store.Write("Directory", "WorkingDirectory", "");
  store.Write("Directory", "ImageDirectory", "");
  Load();
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Working Directory statements not found in INI file."});
  store.Write("Directory", "WorkingDirectory", "/home/me");
  prompts.messages.clear();
  Load();
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Image Directory statements not found in INI file."});
}

TEST(PreferenceKeys, OneTableWithSectionsAndDefaults) {
  EXPECT_EQ(PreferenceDefault("Startup", "RecentFile4"), "Not Used");
  EXPECT_EQ(PreferenceDefault("Favorite URLs", "URL15"), "");
  EXPECT_EQ(PreferenceDefault("Apps", "PrinterProgram"), "c:\\");
  EXPECT_EQ(PreferenceDefault("Window", "WindowYSize"), "5000");
  EXPECT_EQ(PreferenceDefault("Toolbox", "ButtonInsText4"), "");
  size_t urls = 0;
  for (const PreferenceKey& k : PreferenceKeys()) urls += k.section == "Favorite URLs";
  EXPECT_EQ(urls, 15u);
}

TEST(PlacementText, LeadingBlankOrMinus) {
  EXPECT_EQ(PlacementText(765), " 765");
  EXPECT_EQ(PlacementText(0), " 0");
  EXPECT_EQ(PlacementText(-20), "-20");
}

}  // namespace
}  // namespace qm
