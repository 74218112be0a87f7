// One contract for both settings stores: the in-memory one that tests use and
// the INI file the program uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/memory_settings_store.h"
#include "settings/ini_settings_store.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

struct MemoryFactory {
  static constexpr const char* kName = "Memory";
  std::unique_ptr<SettingsStore> Make(const TempDir&) { return std::make_unique<MemorySettingsStore>(); }
};
struct IniFactory {
  static constexpr const char* kName = "Ini";
  // Nothing here creates the "Quillmark" folder, so the store must cope with a path whose folder
  // is missing.
  std::unique_ptr<SettingsStore> Make(const TempDir& dir) {
    return std::make_unique<IniSettingsStore>(dir.path() / "Quillmark" / "Quillmark.ini");
  }
};

template <typename F>
class SettingsStoreContract : public ::testing::Test {
 protected:
  SettingsStoreContract() : store_(F().Make(dir_)) {}
  // Must stay declared before store_: members are built in this order and Make reads dir_.
  // Destruction runs in reverse, so the store is gone before its folder.
  TempDir dir_;
  std::unique_ptr<SettingsStore> store_;
};

// GoogleTest asks this class for each type's name, so results read "Memory" and "Ini" instead of 0
// and 1.
class FactoryNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    return T::kName;
  }
};
using Factories = ::testing::Types<MemoryFactory, IniFactory>;
TYPED_TEST_SUITE(SettingsStoreContract, Factories, FactoryNames);

TYPED_TEST(SettingsStoreContract, MissingKeysReadAsTheFallback) {
  // The fixture is a template, so its members are only found through "this->".
  EXPECT_EQ(this->store_->Read("Font", "FontName", "MS Sans Serif"), "MS Sans Serif");
  EXPECT_EQ(this->store_->Read("Startup", "RecentFile1", "Not Used"), "Not Used");
}

TYPED_TEST(SettingsStoreContract, ValuesRoundTripExactly) {
  const std::string values[] = {
      "c:\\",
      "",
      "  leading and trailing  ",
      "a=b=c",
      "x;y",
      "\"quoted\"",
      "#hash",
      "; looks like a comment",
      "\"",
      "tab\there",
      "two\r\nlines",
      "\\x41 raw",
      "caf\xE9",
      "[Section]",
      "\\",
  };
  int i = 0;
  // Every value gets its own key in one shared section. Quotes, line breaks, backslashes, edge
  // spaces and a leading ";" or "[" would all be misread if written to an INI line unescaped.
  for (const std::string& v : values) {
    const std::string key = "Key" + std::to_string(i++);
    this->store_->Write("Favorite URLs", key, v);
    EXPECT_EQ(this->store_->Read("Favorite URLs", key, "default"), v) << key;
  }
}

TYPED_TEST(SettingsStoreContract, AStoredEmptyStringIsNotTheFallback) {
  this->store_->Write("Menu", "MenuSystem", "");
  // The fallback differs from the stored value, so a store that dropped empty values would be
  // caught.
  EXPECT_EQ(this->store_->Read("Menu", "MenuSystem", "advanced"), "");
}

TYPED_TEST(SettingsStoreContract, AWriteOverwritesAndSectionsAreSeparate) {
  this->store_->Write("Window", "LeftXCoord", " 765");
  this->store_->Write("Window", "LeftXCoord", "-20");
  this->store_->Write("Apps", "LeftXCoord", "other");
  EXPECT_EQ(this->store_->Read("Window", "LeftXCoord", ""), "-20");
  EXPECT_EQ(this->store_->Read("Apps", "LeftXCoord", ""), "other");
}

TYPED_TEST(SettingsStoreContract, SectionsAndKeysIgnoreLetterCase) {
  this->store_->Write("Miscellaneous", "ColorTags", "off");
  // Both section and key are spelled differently from the write, and a failed lookup would return
  // "on".
  EXPECT_EQ(this->store_->Read("miscellaneous", "COLORTAGS", "on"), "off");
}

}  // namespace
}  // namespace qm
