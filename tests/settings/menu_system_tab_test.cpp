// The Options dialog's Menu System tab and the Custom Menu Settings choices.
#include <gtest/gtest.h>

#include "options_fixture.h"
#include "settings/menu_level_choice.h"

namespace qm {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;
// The text is compared whole with the message shown, so its wording and both spaces after the
// first full stop must match exactly.
constexpr const char* kRestart =
    "Program settings have changed.  You should exit and restart Quillmark for any changes to "
    "take effect.";

class MenuSystemTab : public OptionsFixture {
 protected:
  // Scripts the next Custom Menu Settings dialog: OK with the given boxes
  // ticked (by index), or Cancel.
  void CustomDialogAnswers(bool ok, std::vector<size_t> ticked = {}) {
    // The handler runs later, when PickMenuLevel opens the dialog, so it copies ok and ticked
    // instead of referring to parameters that are gone by then. Queue it before picking Custom.
    prompts.dialogs["CustomMenufrm"].push_back([=](DialogModel& m) {
      auto& choices = dynamic_cast<CustomMenuChoices&>(m);
      // Stored values do not pre-tick the boxes: even with FormsMenu stored as "on", pressing OK
      // with nothing ticked turns it off.
      for (bool t : choices.ticked) EXPECT_FALSE(t) << "boxes start unticked";
      for (size_t i : ticked) choices.ticked[i] = true;
      return ok;
    });
  }
};

TEST(MenuLevelOption, StoredWordSelectsItsOptionWithoutRegardToCase) {
  const std::pair<const char*, std::optional<MenuLevelOption>> cases[] = {
      {"", MenuLevelOption::Advanced},
      {"advanced", MenuLevelOption::Advanced},
      {"beginner", MenuLevelOption::Beginner},
      {"INTERMEDIATE", MenuLevelOption::Intermediate},
      {"Custom", MenuLevelOption::Custom},
      {"expert", std::nullopt},
      {" custom", std::nullopt},
  };
  // An empty word counts as Advanced. Case is ignored but blanks are not trimmed, so "Custom"
  // matches while " custom" gives no option, just like the unknown "expert".
  for (const auto& [word, option] : cases) EXPECT_EQ(MenuLevelOptionFor(word), option) << word;
}

TEST_F(MenuSystemTab, OpeningWithCustomStoredDoesNotOpenTheCustomDialog) {
  Stored("Menu", "MenuSystem", "CUSTOM");
  Open();
  EXPECT_EQ(model.menuLevel, MenuLevelOption::Custom);
  EXPECT_TRUE(prompts.dialogsRun.empty());
}

// StructMenu is stored beforehand to show that a level other than Custom leaves the box keys out
// of the writes. The preferences already hold the new level after Ok, while the message waits for
// AfterClose.
TEST_F(MenuSystemTab, PickingALevelWritesOnlyTheLevelAndAsksForARestart) {
  Stored("Menu", "StructMenu", "on");
  Open();
  model.PickMenuLevel(MenuLevelOption::Beginner);
  EXPECT_TRUE(prompts.dialogsRun.empty());
  model.Ok(OptionsTab::MenuSystem);
  EXPECT_EQ(store.writes, (Writes{{"MenuSystem", "beginner"}}));
  EXPECT_EQ(prefs.MenuSystem, "beginner");
  EXPECT_TRUE(prompts.messages.empty());
  model.AfterClose();
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{kRestart});
}

TEST_F(MenuSystemTab, CustomWritesTheBoxesThenTheLevel) {
  Open();
  // The indexes follow the order of the keys written below: 0 is HTML3Menu, 3 is FormsMenu and 7
  // is JavaMenu. The five boxes left unticked are written as "off", not skipped.
  CustomDialogAnswers(true, {0, 3, 7});  // HTML 3 Tags, Forms, Java Tags
  model.PickMenuLevel(MenuLevelOption::Custom);
  EXPECT_EQ(prompts.dialogsRun, std::vector<std::string>{"CustomMenufrm"});
  model.Ok(OptionsTab::MenuSystem);
  const Writes expected = {
      {"HTML3Menu", "on"}, {"StructMenu", "off"}, {"AnchorMenu", "off"},
      {"FormsMenu", "on"}, {"TablesMenu", "off"}, {"NetscapeMenu", "off"},
      {"IEMenu", "off"},   {"JavaMenu", "on"},    {"MenuSystem", "custom"},
  };
  EXPECT_EQ(store.writes, expected);
  EXPECT_EQ(prefs.FormsMenu, "on");
  EXPECT_EQ(prefs.TablesMenu, "off");
}

TEST_F(MenuSystemTab, CustomValuesNeverChosenAreWrittenEmpty) {
  Open();  // level advanced: the custom keys were not read
  CustomDialogAnswers(false);
  // Cancelling the custom dialog does not undo the choice of level: "custom" is still written,
  // with seven of the box keys empty and HTML3Menu as "off".
  model.PickMenuLevel(MenuLevelOption::Custom);
  model.Ok(OptionsTab::MenuSystem);
  const Writes expected = {
      {"HTML3Menu", "off"}, {"StructMenu", ""}, {"AnchorMenu", ""}, {"FormsMenu", ""},        {"TablesMenu", ""},
      {"NetscapeMenu", ""}, {"IEMenu", ""},     {"JavaMenu", ""},   {"MenuSystem", "custom"},
  };
  EXPECT_EQ(store.writes, expected);
}

TEST_F(MenuSystemTab, StoredCustomValuesAreWrittenBackWhenTheDialogIsNotUsed) {
  Stored("Menu", "MenuSystem", "custom");
  Stored("Menu", "TablesMenu", "on");
  Open();
  model.Ok(OptionsTab::MenuSystem);
  EXPECT_EQ(Value("Menu", "TablesMenu"), "on");
  // StructMenu was not stored, so "off" here proves that it was written. With Custom stored at
  // opening, a missing box value becomes "off" and not empty.
  EXPECT_EQ(Value("Menu", "StructMenu"), "off");
  EXPECT_EQ(store.writes.back(), (std::pair<std::string, std::string>{"MenuSystem", "custom"}));
}

// No option matches "expert", so menuLevel stays empty, and Ok writes the stored word back instead
// of replacing it with a default.
TEST_F(MenuSystemTab, AnUnknownStoredLevelSelectsNothingAndIsKept) {
  Stored("Menu", "MenuSystem", "expert");
  Open();
  EXPECT_FALSE(model.menuLevel);
  model.Ok(OptionsTab::MenuSystem);
  EXPECT_EQ(store.writes, (Writes{{"MenuSystem", "expert"}}));
}

TEST_F(MenuSystemTab, CancelLeavesStoreAndMenusAsTheyWere) {
  Stored("Menu", "MenuSystem", "custom");
  Stored("Menu", "FormsMenu", "on");
  Open();
  const auto before = store.values();
  CustomDialogAnswers(true, {});  // everything unticked
  model.PickMenuLevel(MenuLevelOption::Custom);
  // Index 3 is Forms. The pending value has already turned "off" while the store still holds "on",
  // so the checks below show that leaving without Ok drops it.
  EXPECT_EQ(model.PendingCustomValues()[3], "off");
  model.AfterClose();
  EXPECT_EQ(store.values(), before);
  EXPECT_EQ(prefs.FormsMenu, "on");
  EXPECT_EQ(prefs.MenuSystem, "custom");
  EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace qm
