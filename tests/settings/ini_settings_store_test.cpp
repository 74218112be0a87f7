/*
 * Checks that settings survive in an INI file, mostly by writing through one IniSettingsStore and
 * reading through another on the same path, so that a value has to pass through the file to be
 * seen. The tests also let two stores share a file, and feed the store damaged or hand-edited text
 * that a write must not lose. Where the file cannot be read or written, the same store must still
 * return what it was given. The last test covers the default path, which comes from the
 * environment.
 */
#include <gtest/gtest.h>

#include "settings/ini_settings_store.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

TEST(IniSettingsStore, AWrittenValueIsSeenByAFreshStore) {
  TempDir dir;
  const auto file = dir.path() / "cfg" / "Quillmark" / "Quillmark.ini";
  // Neither folder under the temporary one exists yet, so Write has to create them. The store is
  // gone at the end of the statement, so the value can only come back from the file.
  IniSettingsStore(file).Write("Favorite URLs", "URL1", "http://example.com/a b");
  IniSettingsStore later(file);
  EXPECT_EQ(later.Read("Favorite URLs", "URL1", ""), "http://example.com/a b");
  // Sections and keys stand in the file as the program names them.
  EXPECT_EQ(TempDir::ReadFile(file), "[Favorite URLs]\nURL1=http://example.com/a b\n");
}

TEST(IniSettingsStore, AWriteKeepsWhatAnotherRunWroteMeanwhile) {
  TempDir dir;
  const auto file = dir.path() / "Quillmark.ini";
  IniSettingsStore first(file);
  // Both stores exist before either one writes. If second wrote back only what it knew when it was
  // made, RecentFile1 would be lost.
  IniSettingsStore second(file);
  first.Write("Startup", "RecentFile1", "/a.htm");
  second.Write("Window", "LeftXCoord", " 0");
  IniSettingsStore third(file);
  EXPECT_EQ(third.Read("Startup", "RecentFile1", ""), "/a.htm");
  EXPECT_EQ(third.Read("Window", "LeftXCoord", ""), " 0");
}

TEST(IniSettingsStore, ADamagedFileYieldsWhatCanBeReadAndKeepsTheRest) {
  TempDir dir;
  const std::string damaged =
      "garbage without equals\n"
      "[Font\n"
      "FontName=Orphan\n"
      "\x01\x02\xff\n"
      "[Font]\n"
      "FontSize=12\n"
      "=no key\n"
      "; a comment\n";
  const auto file = dir.WriteFile("Quillmark.ini", damaged);
  IniSettingsStore store(file);
  EXPECT_EQ(store.Read("Font", "FontSize", "10"), "12");
  // FontName stands under a heading without its closing bracket, so it does not count as part of
  // [Font] and the default is returned.
  EXPECT_EQ(store.Read("Font", "FontName", "MS Sans Serif"), "MS Sans Serif");
  store.Write("Font", "FontSize", "14");
  const std::string after = TempDir::ReadFile(file);
  EXPECT_NE(after.find("garbage without equals\n"), std::string::npos);
  EXPECT_NE(after.find("; a comment\n"), std::string::npos);
  EXPECT_NE(after.find("[Font]\nFontSize=14\n"), std::string::npos);
}

TEST(IniSettingsStore, AFileThatCannotBeReadFallsBackAndIsNeverOverwritten) {
  TempDir dir;
  const auto file = dir.path() / "Quillmark.ini";
  // A folder in the file's place blocks reading and writing even for root, whom file permissions
  // would not stop.
  std::filesystem::create_directories(file);  // a folder where the file should be
  IniSettingsStore store(file);
  EXPECT_EQ(store.Read("Font", "FontName", "MS Sans Serif"), "MS Sans Serif");
  store.Write("Font", "FontName", "Courier");
  // The value comes from the store's memory, since the folder is still there and nothing could be
  // saved.
  EXPECT_EQ(store.Read("Font", "FontName", ""), "Courier");
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST(IniSettingsStore, AnUnwritableFolderKeepsValuesForThisRun) {
  TempDir dir;
  // A plain file stands where a parent folder is needed, so the folders cannot be created. The
  // second write below must not drop the value kept from the first.
  const auto blocker = dir.WriteFile("not-a-folder", "x");
  IniSettingsStore store(blocker / "Quillmark" / "Quillmark.ini");
  store.Write("Miscellaneous", "MainMenuBox", "off");
  store.Write("Miscellaneous", "DocumentStartBox", "off");
  EXPECT_EQ(store.Read("Miscellaneous", "MainMenuBox", "on"), "off");
  EXPECT_EQ(store.Read("Miscellaneous", "DocumentStartBox", "on"), "off");
}

TEST(IniSettingsStore, HandEditedValuesMayHaveBlanksAroundTheEqualsSign) {
  TempDir dir;
  const auto file = dir.WriteFile("Quillmark.ini", "[ Apps ]\r\n Browser = /usr/bin/firefox \r\n");
  IniSettingsStore store(file);
  EXPECT_EQ(store.Read("Apps", "Browser", "c:\\"), "/usr/bin/firefox");
}

// A value ending in CR, in a file with CR LF line ends, must not lose its CR
// when the file is rewritten for another setting.
TEST(IniSettingsStore, AValueEndingInCarriageReturnSurvivesOtherWrites) {
  TempDir dir;
  // Only the last CR LF is the line end, so the CR before it belongs to the value, which is "v\r".
  const auto file = dir.WriteFile("Quillmark.ini", "[S]\r\nk=v\r\r\n");
  IniSettingsStore store(file);
  EXPECT_EQ(store.Read("S", "k", ""), "v\r");
  store.Write("S", "other", "1");
  EXPECT_EQ(IniSettingsStore(file).Read("S", "k", ""), "v\r");
  store.Write("S", "k", "w\r");
  EXPECT_EQ(IniSettingsStore(file).Read("S", "k", ""), "w\r");
  EXPECT_EQ(IniSettingsStore(file).Read("S", "other", ""), "1");
}

TEST(DefaultSettingsFile, FollowsXdgConfigHome) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // Copied before setenv, which may make the pointer from getenv invalid. After that, old only
  // tells whether the variable was set.
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", "/tmp/xdg-here", 1);
  EXPECT_EQ(DefaultSettingsFile(), std::filesystem::path("/tmp/xdg-here/Quillmark/Quillmark.ini"));
  unsetenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (home) {
    EXPECT_EQ(DefaultSettingsFile(), std::filesystem::path(home) / ".config/Quillmark/Quillmark.ini");
  }
  // The environment is shared by the whole test process, so the old value is put back. If there
  // was none, the unsetenv above has already restored that.
  if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace qm
