/*
 * Checks how stored settings become a Preferences record and how single keys are named, read and
 * written. The LoadPreferencesTest cases fill a memory store, call Load() and then look at the
 * record, the captions passed to the callback and the messages shown. The round trip writes
 * through the key table and compares the result with a second, hand-written list of keys, so a
 * wrong name or field in the table can't confirm itself. The remaining tests call the key and
 * placement functions directly, each on its own store.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>

#include "base/memory_edit_surface.h"
#include "base/memory_settings_store.h"
#include "settings/preference_keys.h"
#include "support/scripted_prompts.h"

namespace qm {
namespace {

class LoadPreferencesTest : public ::testing::Test {
 protected:
  // Store contents and ctx.activeEditor have to be set before this call, since the loading happens
  // inside it. It may be called again after changing the store, but captions and prompts.messages
  // keep what the earlier call added.
  void Load() {
    ctx.programFolder = "/opt/quillmark/";
    // Width and height differ from each other and from the 5000 default, so a test can tell which
    // of them a window size came from.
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
  // Loading also passes the font name and size on to the active editor, so the pointer must be in
  // place first.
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
  for (const std::string* f :
       {&prefs.DocumentStartBox, &prefs.MainMenuBox, &prefs.ColorTags, &prefs.TableColorTags, &prefs.QuoteColorTags})
    EXPECT_EQ(*f, "on");
  EXPECT_EQ(prefs.HTML3Menu, "off");
  EXPECT_EQ(prefs.MenuSystem, "");
  EXPECT_EQ(prefs.StructMenu, "") << "custom keys are read only for the custom level";
  EXPECT_EQ(prefs.FavoriteURLs[15], "");
  // The callback runs once for each of the five buttons even when nothing is stored, with an empty
  // caption, so an old caption would be cleared.
  EXPECT_EQ(captions.size(), 5u);
  EXPECT_EQ(captions.front(), (std::pair<int, std::string>{0, ""}));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(store.writeCount(), 0) << "loading writes nothing";
}

TEST_F(LoadPreferencesTest, StoredValuesAndNumbers) {
  // The leading blank is skipped and 12.5 lies halfway, so it goes to the even neighbour, 12.
  store.Write("Font", "FontSize", " 12.5");
  store.Write("Window", "WindowXSize", "0");
  store.Write("Window", "WindowYSize", "abc");
  store.Write("Window", "LeftXCoord", " 765");
  // The level is recognised without regard to case: JavaMenu is read because of it. IEMenu has no
  // stored value and takes the default "off", not the empty text it has at other levels.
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
  // Button 8 is reported as index 4, counting from key 4, and comes last because the buttons are
  // loaded in rising order. The insert text stays under the key's own number, 8.
  EXPECT_EQ(captions.back(), (std::pair<int, std::string>{4, "Sig"}));
  EXPECT_EQ(prefs.ButtonInsText[8], "<P>Me</P>");
}

TEST_F(LoadPreferencesTest, MissingFoldersAreReported) {
  // A folder stored as empty counts as missing, while a folder key that is absent quietly takes
  // its default. With both empty only the working folder is reported; the image folder's message
  // appears once the working folder is filled.
  store.Write("Directory", "WorkingDirectory", "");
  store.Write("Directory", "ImageDirectory", "");
  Load();
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Working Directory statements not found in INI file."});
  store.Write("Directory", "WorkingDirectory", "/home/me");
  // The recorder keeps adding messages, so without this the second check would see the first
  // load's message too.
  prompts.messages.clear();
  Load();
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Image Directory statements not found in INI file."});
}

// Where each stored key must land in the record, spelled out independently of
// the key table: stored files written by earlier runs depend on these names.
struct StoredKey {
  const char* section;
  const char* key;
  // Gives the field as text whatever its type, so number fields and text fields can be compared
  // with stored values in the same way.
  std::function<std::string(const Preferences&)> field;
};

std::vector<StoredKey> EveryStoredKey() {
  auto text = [](std::string Preferences::*f) { return [f](const Preferences& p) { return p.*f; }; };
  auto number = [](std::int16_t Preferences::*f) { return [f](const Preferences& p) { return std::to_string(p.*f); }; };
  std::vector<StoredKey> keys = {
      {"Font", "FontName", text(&Preferences::FontName)},
      {"Font", "FontSize", number(&Preferences::FontSize)},
      {"Directory", "WorkingDirectory", text(&Preferences::WorkingDirectory)},
      {"Directory", "ImageDirectory", text(&Preferences::ImageDirectory)},
      {"Apps", "Browser", text(&Preferences::Browser)},
      {"Apps", "Browser2", text(&Preferences::Browser2)},
      {"Apps", "ImageMapper", text(&Preferences::ImageMapper)},
      {"Apps", "FTPClient", text(&Preferences::FTPClient)},
      {"Apps", "PrinterProgram", text(&Preferences::PrinterProgram)},
      {"Window", "LeftXCoord", number(&Preferences::LeftXCoord)},
      {"Window", "LeftYCoord", number(&Preferences::LeftYCoord)},
      {"Window", "WindowXSize", number(&Preferences::WindowXSize)},
      {"Window", "WindowYSize", number(&Preferences::WindowYSize)},
      {"Miscellaneous", "DocumentStartBox", text(&Preferences::DocumentStartBox)},
      {"Miscellaneous", "MainMenuBox", text(&Preferences::MainMenuBox)},
      {"Miscellaneous", "ColorTags", text(&Preferences::ColorTags)},
      {"Miscellaneous", "TableColorTags", text(&Preferences::TableColorTags)},
      {"Miscellaneous", "QuoteColorTags", text(&Preferences::QuoteColorTags)},
      {"Menu", "HTML3Menu", text(&Preferences::HTML3Menu)},
      {"Menu", "MenuSystem", text(&Preferences::MenuSystem)},
      {"Menu", "StructMenu", text(&Preferences::StructMenu)},
      {"Menu", "AnchorMenu", text(&Preferences::AnchorMenu)},
      {"Menu", "FormsMenu", text(&Preferences::FormsMenu)},
      {"Menu", "TablesMenu", text(&Preferences::TablesMenu)},
      {"Menu", "NetscapeMenu", text(&Preferences::NetscapeMenu)},
      {"Menu", "IEMenu", text(&Preferences::IEMenu)},
      {"Menu", "JavaMenu", text(&Preferences::JavaMenu)},
  };
  // The entries hold bare c_str() pointers into these strings. A deque leaves its existing
  // elements in place when it grows at the end; a vector would move them, and the pointers could
  // dangle.
  static std::deque<std::string> names;  // the numbered keys' names outlive the list
  auto slots = [&](const char* section, const std::string& prefix, int from, int to, auto list) {
    for (int n = from; n <= to; ++n) {
      names.push_back(prefix + std::to_string(n));
      // The key's number is the array index without any shift: URL1 is read from FavoriteURLs[1]
      // and ButtonText4 from ButtonText[4].
      keys.push_back({section, names.back().c_str(),
                      [list, n](const Preferences& p) { return (p.*list)[static_cast<size_t>(n)]; }});
    }
  };
  slots("Favorite URLs", "URL", 1, 15, &Preferences::FavoriteURLs);
  slots("Toolbox", "ButtonText", 4, 8, &Preferences::ButtonText);
  slots("Toolbox", "ButtonInsText", 4, 8, &Preferences::ButtonInsText);
  return keys;
}

// Every number a row covers; 0 alone for a key without numbers.
std::vector<int> NumbersOf(const PreferenceKey& row) {
  // 0 is the number the key functions accept for a key without numbers, so callers can loop over
  // either kind of row without a special case.
  if (!row.Numbered()) return {0};
  std::vector<int> numbers;
  for (int n = row.firstNumber; n <= row.lastNumber; ++n) numbers.push_back(n);
  return numbers;
}

// A different value for every key: a number for the number fields (none of
// them 0, which would stand for the screen size), "custom" for the menu
// level so that the custom keys are read too.
std::string DistinctValue(const PreferenceKey& row, int number, int serial) {
  // Counting from 100 keeps the value above 0 and well inside the 16-bit fields.
  if (std::holds_alternative<NumberField>(row.field)) return std::to_string(100 + serial);
  if (row.id == PrefKey::MenuSystem) return "custom";
  return std::string(row.section) + "/" + PreferenceKeyName(row.id, number);
}

// Each key written through the table comes back from LoadPreferences into the
// field named after it, under the section and name earlier runs stored it in;
// and every such key and field is in the table.
TEST_F(LoadPreferencesTest, EveryKeyRoundTripsThroughTheTableIntoItsField) {
  std::map<std::pair<std::string, std::string>, std::string> written;
  int serial = 0;
  for (const PreferenceKey& row : PreferenceKeys()) {
    for (int n : NumbersOf(row)) {
      // The serial rises for text keys as well, so no two number keys get the same value and two
      // swapped fields would be noticed.
      const std::string value = DistinctValue(row, n, serial++);
      WritePreference(store, row.id, n, value);
      written[{std::string(row.section), PreferenceKeyName(row.id, n)}] = value;
    }
  }
  // Loading waits until everything is written, because the custom menu keys are read only if
  // MenuSystem is already stored as "custom".
  Load();
  for (const StoredKey& k : EveryStoredKey()) {
    SCOPED_TRACE(std::string(k.section) + "/" + k.key);
    const auto it = written.find({k.section, k.key});
    ASSERT_NE(it, written.end()) << "not in the key table";
    EXPECT_EQ(k.field(prefs), it->second);
    // Reads by the literal section and name, bypassing the table, to prove where the value was
    // really stored.
    EXPECT_EQ(store.Read(k.section, k.key, "<unset>"), it->second);
    // Taking out each matched key leaves just the table rows that no field accounts for, which the
    // loop at the end examines.
    written.erase(it);
  }
  // What is left has no field: the recent-file list and the recovery switch,
  // kept in the store alone.
  written.erase({"Recovery", "Enabled"});
  for (const auto& [name, value] : written) {
    SCOPED_TRACE(name.first + "/" + name.second);
    EXPECT_EQ(name.first, "Startup");
    EXPECT_TRUE(name.second.starts_with("RecentFile"));
  }
}

TEST(PreferenceKeys, NumberedKeysTakeOnlyTheirOwnNumbers) {
  struct Case {
    const char* name;
    PrefKey id;
    int number;
    const char* stored;  // nullptr: refused
  };
  const Case cases[] = {
      {"FirstUrl", PrefKey::URL, 1, "URL1"},
      {"LastUrl", PrefKey::URL, 15, "URL15"},
      {"UrlZero", PrefKey::URL, 0, nullptr},
      {"UrlPastTheEnd", PrefKey::URL, 16, nullptr},
      {"FirstButton", PrefKey::ButtonText, 4, "ButtonText4"},
      {"ButtonBelowTheRange", PrefKey::ButtonInsText, 3, nullptr},
      {"ButtonPastTheEnd", PrefKey::ButtonInsText, 9, nullptr},
      {"LastRecentFile", PrefKey::RecentFile, 4, "RecentFile4"},
      {"RecentFilePastTheEnd", PrefKey::RecentFile, 5, nullptr},
      {"PlainKey", PrefKey::MainMenuBox, 0, "MainMenuBox"},
      {"PlainKeyWithANumber", PrefKey::MainMenuBox, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySettingsStore store;
    // An accepted number is checked by its name and by a write that must land under that name in
    // the row's section. PlainKey shows that 0 is valid for a key without numbers, whereas URL
    // refuses 0 because its range is 1 to 15.
    if (c.stored) {
      EXPECT_EQ(PreferenceKeyName(c.id, c.number), c.stored);
      WritePreference(store, c.id, c.number, "x");
      EXPECT_EQ(store.Read(PreferenceRow(c.id).section, c.stored, ""), "x");
    } else {
      EXPECT_THROW(PreferenceKeyName(c.id, c.number), std::out_of_range);
      EXPECT_THROW(WritePreference(store, c.id, c.number, "x"), std::out_of_range);
      EXPECT_THROW(ReadPreference(store, c.id, c.number), std::out_of_range);
      // The refused write must throw before it touches the store, leaving no half-done change.
      EXPECT_EQ(store.writeCount(), 0);
    }
  }
}

TEST(PreferenceKeys, ReadFallsBackToTheKeysDefaultButKeepsAStoredEmptyValue) {
  MemorySettingsStore store;
  // An absent key gives its default, but one stored as empty gives the empty text: presence
  // decides, not content. Number 3 still reads as "Not Used" afterwards, so writing number 4
  // didn't affect its neighbour.
  EXPECT_EQ(ReadPreference(store, PrefKey::RecentFile, 4), "Not Used");
  WritePreference(store, PrefKey::RecentFile, 4, "");
  EXPECT_EQ(ReadPreference(store, PrefKey::RecentFile, 4), "");
  EXPECT_EQ(ReadPreference(store, PrefKey::RecentFile, 3), "Not Used");
}

TEST(WriteWindowPlacement, WritesTheFourEdgesInOrderAsPlacementText) {
  // Logs each write in order and then passes it on to the base store, so the store still behaves
  // normally.
  struct Recording : MemorySettingsStore {
    std::vector<std::string> writes;
    void Write(std::string_view section, std::string_view key, std::string_view value) override {
      writes.push_back(std::string(section) + "/" + std::string(key) + "=" + std::string(value));
      MemorySettingsStore::Write(section, key, value);
    }
  } store;
  // The arguments are left, top, width and height. Numbers from 0 up are stored with a leading
  // blank and negative ones with a minus, so 765 becomes " 765" and -20 stays "-20".
  WriteWindowPlacement(store, 765, -20, 0, 9600);
  EXPECT_EQ(store.writes, (std::vector<std::string>{"Window/LeftXCoord= 765", "Window/LeftYCoord=-20",
                                                    "Window/WindowXSize= 0", "Window/WindowYSize= 9600"}));
}

TEST(WindowPlacementStored, AnyOfTheFourKeysCountsEvenEmpty) {
  for (const char* key : {"LeftXCoord", "LeftYCoord", "WindowXSize", "WindowYSize"}) {
    MemorySettingsStore store;
    // An unrelated key comes first, to show that a store which merely isn't empty doesn't count as
    // having a placement.
    store.Write("Miscellaneous", "MainMenuBox", "off");
    EXPECT_FALSE(WindowPlacementStored(store)) << key;
    store.Write("Window", key, "");
    EXPECT_TRUE(WindowPlacementStored(store)) << key;
  }
}

TEST(PlacementText, LeadingBlankOrMinus) {
  // The blank stands where a minus would be. It does no harm on reading, as loading " 765" gives
  // 765 again.
  EXPECT_EQ(PlacementText(765), " 765");
  EXPECT_EQ(PlacementText(0), " 0");
  EXPECT_EQ(PlacementText(-20), "-20");
}

}  // namespace
}  // namespace qm
