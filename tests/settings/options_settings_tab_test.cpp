// The Options dialog's Settings tab: how it fills on opening and what its
// OK writes.
#include <gtest/gtest.h>

#include <functional>

#include "base/settings_store.h"
#include "options_fixture.h"
#include "settings/choose_directory_result.h"

namespace qm {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;

// Adds nothing to the fixture; TEST_F takes the suite's name from a class, so this gives these
// tests their own.
class SettingsTab : public OptionsFixture {};

TEST_F(SettingsTab, AFreshStoreShowsEveryDefault) {
  Open();
  const SettingsFields& f = model.settings;
  // Looping over pointers checks the fields in place without copying the strings. The seven path
  // fields share one default, a drive root with a single backslash once the escape is resolved.
  for (const auto* folder : {&f.WorkingDirectory, &f.ImageDirectory, &f.Browser, &f.Browser2, &f.ImageMapper,
                             &f.FTPClient, &f.PrinterProgram})
    EXPECT_EQ(*folder, "c:\\");
  EXPECT_EQ(f.FontName, "MS Sans Serif");
  EXPECT_EQ(f.FontSize, "10");
  EXPECT_TRUE(f.DocumentStartOn);
  EXPECT_TRUE(f.MainMenuOn);
  EXPECT_TRUE(f.ColorTagsOn);
  EXPECT_TRUE(f.ColorBoxesVisible());
  EXPECT_TRUE(f.QuotedItems);
  EXPECT_TRUE(f.DifferentiateTableTags);
  EXPECT_TRUE(f.HideRarelyUsedItems);
  // No level is stored, and an absent one selects Advanced just as an empty word does.
  EXPECT_EQ(model.menuLevel, MenuLevelOption::Advanced);
  // Opening reads only.
  EXPECT_TRUE(store.values().empty());
  EXPECT_TRUE(prompts.messages.empty());
}

// One stored switch and the option it should select. The name becomes part of the test's name, so
// it must be unique in the table and hold only letters, digits and underscores.
struct FillCase {
  const char* name;
  const char* section;
  const char* key;
  const char* stored;
  // A pointer to member lets the single test body read whichever switch the row is about.
  bool SettingsFields::*shown;
  bool expected;
};

// OptionsFixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class SettingsTabFill : public OptionsFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(SettingsTabFill, StoredSwitchSelectsOption) {
  const FillCase& c = GetParam();
  Stored(c.section, c.key, c.stored);
  Open();
  EXPECT_EQ(model.settings.*(c.shown), c.expected);
}

// Empty does not mean the same for each key. ColorTags, QuoteColorTags and DocumentStartBox count
// as on when empty, but MainMenuBox counts as off, although it shows on when the key is absent
// altogether. HTML3Menu is inverted: "on" clears the hide box and empty ticks it. A word other
// than those expected, such as "yes" for ColorTags, reads as off.
INSTANTIATE_TEST_SUITE_P(
    Switches, SettingsTabFill,
    ::testing::Values(
        FillCase{"ColorTagsEmptyIsOn", "Miscellaneous", "ColorTags", "", &SettingsFields::ColorTagsOn, true},
        FillCase{"ColorTagsOff", "Miscellaneous", "ColorTags", "off", &SettingsFields::ColorTagsOn, false},
        FillCase{"ColorTagsOtherWordIsOff", "Miscellaneous", "ColorTags", "yes", &SettingsFields::ColorTagsOn, false},
        FillCase{"QuotedEmptyIsTicked", "Miscellaneous", "QuoteColorTags", "", &SettingsFields::QuotedItems, true},
        FillCase{"QuotedOff", "Miscellaneous", "QuoteColorTags", "off", &SettingsFields::QuotedItems, false},
        FillCase{"TableOff", "Miscellaneous", "TableColorTags", "off", &SettingsFields::DifferentiateTableTags, false},
        FillCase{"Html3EmptyHides", "Menu", "HTML3Menu", "", &SettingsFields::HideRarelyUsedItems, true},
        FillCase{"Html3OnShows", "Menu", "HTML3Menu", "on", &SettingsFields::HideRarelyUsedItems, false},
        FillCase{"DocumentStartEmptyIsOn", "Miscellaneous", "DocumentStartBox", "", &SettingsFields::DocumentStartOn,
                 true},
        FillCase{"DocumentStartOff", "Miscellaneous", "DocumentStartBox", "off", &SettingsFields::DocumentStartOn,
                 false},
        FillCase{"MainMenuEmptyIsOff", "Miscellaneous", "MainMenuBox", "", &SettingsFields::MainMenuOn, false},
        FillCase{"MainMenuOn", "Miscellaneous", "MainMenuBox", "on", &SettingsFields::MainMenuOn, true},
        FillCase{"MainMenuOff", "Miscellaneous", "MainMenuBox", "off", &SettingsFields::MainMenuOn, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTab, OkWritesEveryFieldAndSwitchInOrder) {
  Open();
  model.settings.ColorTagsOn = false;  // hides the boxes, whose ticks are still written
  model.settings.QuotedItems = false;
  model.settings.MainMenuOn = false;
  // Clearing the hide box is what makes HTML3Menu "on" in the list below, while TableColorTags is
  // "on" because its default tick was left alone.
  model.settings.HideRarelyUsedItems = false;
  model.Ok(OptionsTab::Settings);
  const Writes expected = {
      {"WorkingDirectory", "c:\\"}, {"ImageDirectory", "c:\\"}, {"FontName", "MS Sans Serif"}, {"FontSize", "10"},
      {"Browser", "c:\\"},          {"Browser2", "c:\\"},       {"ImageMapper", "c:\\"},       {"FTPClient", "c:\\"},
      {"PrinterProgram", "c:\\"},   {"DocumentStartBox", "on"}, {"MainMenuBox", "off"},        {"ColorTags", "off"},
      {"QuoteColorTags", "off"},    {"TableColorTags", "on"},   {"HTML3Menu", "on"},
  };
  // The vectors are compared element by element, so this fixes the order too: nine text fields,
  // then six switches. A new field or a reordered write in Ok has to be matched here.
  EXPECT_EQ(store.writes, expected);
  EXPECT_EQ(Value("Directory", "WorkingDirectory"), "c:\\");
  EXPECT_EQ(Value("Menu", "HTML3Menu"), "on");
}

TEST_F(SettingsTab, EmptyFieldsKeepTheStoredValues) {
  Stored("Directory", "WorkingDirectory", "/home/ann/pages");
  Stored("Font", "FontSize", "12");
  Open();
  model.settings.WorkingDirectory.clear();
  model.settings.FontSize.clear();
  model.Ok(OptionsTab::Settings);
  model.AfterClose();
  EXPECT_EQ(Value("Directory", "WorkingDirectory"), "/home/ann/pages");
  EXPECT_EQ(Value("Font", "FontSize"), "12");
  // The stored values alone could not tell a skipped write from one that put the same text back,
  // so the recorded keys are searched as well.
  for (const auto& [key, value] : store.writes) {
    EXPECT_NE(key, "WorkingDirectory");
    EXPECT_NE(key, "FontSize");
  }
  // The next opening shows the stored values again.
  Open();
  EXPECT_EQ(model.settings.WorkingDirectory, "/home/ann/pages");
  EXPECT_EQ(model.settings.FontSize, "12");
}

TEST_F(SettingsTab, AfterOkThePreferencesReloadAndARestartIsAsked) {
  Open();
  model.settings.FontName = "DejaVu Sans Mono";
  model.settings.FontSize = "14";
  model.settings.ColorTagsOn = false;
  model.Ok(OptionsTab::Settings);
  EXPECT_TRUE(prompts.messages.empty());  // the message follows the closing
  // Closing after OK is what reloads the preferences, passes the font to the active editor and
  // shows the message. The size typed as the text "14" comes back as the number 14.
  model.AfterClose();
  EXPECT_EQ(prefs.FontName, "DejaVu Sans Mono");
  EXPECT_EQ(prefs.FontSize, 14);
  EXPECT_EQ(prefs.ColorTags, "off");
  EXPECT_EQ(editor.FontName(), "DejaVu Sans Mono");
  EXPECT_EQ(editor.FontSize(), 14);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            "Program settings have changed.  You should exit and restart Quillmark for any "
            "changes to take effect.");
  EXPECT_EQ(prompts.messages[0].title, "Quillmark 97");
  EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::Ok);
}

TEST_F(SettingsTab, CancelWritesNothing) {
  Stored("Font", "FontName", "Courier");
  Open();
  const auto before = store.values();
  // One field is changed and another emptied, so that neither kind of edit can reach the store
  // when the dialog closes without OK.
  model.settings.FontName = "Times";
  model.settings.WorkingDirectory.clear();
  model.AfterClose();  // closed without OK
  EXPECT_EQ(store.values(), before);
  EXPECT_TRUE(prompts.messages.empty());
  // The record holds the stored font, not the "Times" left in the dialog's fields.
  EXPECT_EQ(prefs.FontName, "Courier");
}

// One text typed into one field. The store must hold typed exactly, while shownAgain may differ
// from it, as it does for font sizes that are not plain numbers in range.
struct TypedCase {
  const char* name;
  std::string SettingsFields::*field;
  const char* section;
  const char* key;
  const char* typed;
  const char* shownAgain;  // the field on the next opening
};

class SettingsTabTyped : public OptionsFixture, public ::testing::WithParamInterface<TypedCase> {};

// Whatever is typed is stored as typed; the font size is shown again as the
// number the numeric rule reads from it, which is also the record's size.
TEST_P(SettingsTabTyped, IsStoredAsTypedAndShownAgain) {
  const TypedCase& c = GetParam();
  Open();
  model.settings.*(c.field) = c.typed;
  model.Ok(OptionsTab::Settings);
  model.AfterClose();
  // This checks the raw text: for a typed size of "abc" the store holds "abc", although the field
  // will show "0" next time.
  EXPECT_EQ(Value(c.section, c.key), c.typed);
  // Opening again fills the fields from the store, so the next check sees what was read back and
  // not what was left in the model.
  Open();
  EXPECT_EQ(model.settings.*(c.field), c.shownAgain);
  // This holds for the folder and program rows too, where the size keeps its default and both
  // sides give "10".
  EXPECT_EQ(std::to_string(prefs.FontSize), model.settings.FontSize);
}

// Paths are neither trimmed nor checked, so three blanks and a folder that does not exist come
// back unchanged. Sizes pass through the numeric rule: "abc" gives 0, "-3" keeps its sign, "99999"
// stops at 32767, and " 12pt" skips the blank and ends at the letter, giving 12.
INSTANTIATE_TEST_SUITE_P(
    BadInput, SettingsTabTyped,
    ::testing::Values(
        TypedCase{"MissingFolder", &SettingsFields::WorkingDirectory, "Directory", "WorkingDirectory",
                  "/no/such/folder", "/no/such/folder"},
        TypedCase{"BlankFolder", &SettingsFields::ImageDirectory, "Directory", "ImageDirectory", "   ", "   "},
        TypedCase{"ProgramWithBlanks", &SettingsFields::Browser, "Apps", "Browser", "/opt/my browser/run it",
                  "/opt/my browser/run it"},
        TypedCase{"ProgramWithQuotes", &SettingsFields::PrinterProgram, "Apps", "PrinterProgram",
                  "\"lp\" -d x; rm -rf ~", "\"lp\" -d x; rm -rf ~"},
        TypedCase{"FontSizeWordReadsAsZero", &SettingsFields::FontSize, "Font", "FontSize", "abc", "0"},
        TypedCase{"FontSizeNegative", &SettingsFields::FontSize, "Font", "FontSize", "-3", "-3"},
        TypedCase{"FontSizeHugeStopsAtTheLimit", &SettingsFields::FontSize, "Font", "FontSize", "99999", "32767"},
        TypedCase{"FontSizeWithBlanksAndUnit", &SettingsFields::FontSize, "Font", "FontSize", " 12pt", "12"}),
    [](const auto& info) { return std::string(info.param.name); });

// Ties a browse button to the field it must fill and the title it must ask with.
struct ProgramCase {
  ProgramField which;
  std::string SettingsFields::*field;
  const char* title;
};

TEST_F(SettingsTab, ProgramBrowseButtonsAskWithTheirTitleAndFilter) {
  // Both browsers ask with the same title, so only the field pointer shows that the answer landed
  // in the right one of the two.
  const ProgramCase cases[] = {
      {ProgramField::Browser, &SettingsFields::Browser, "Browse For Browser..."},
      {ProgramField::Browser2, &SettingsFields::Browser2, "Browse For Browser..."},
      {ProgramField::ImageMapper, &SettingsFields::ImageMapper, "Browse For ImageMapper..."},
      {ProgramField::FTPClient, &SettingsFields::FTPClient, "Browse For FTP Client..."},
      {ProgramField::PrinterProgram, &SettingsFields::PrinterProgram, "Browse For Printing Program..."},
  };
  Open();
  for (const ProgramCase& c : cases) {
    SCOPED_TRACE(c.title);
    // Requests pile up from one round to the next; clearing them lets the size check and index 0
    // refer to the current button alone.
    prompts.fileRequests.clear();
    prompts.files = {std::string("/usr/bin/tool one")};
    model.BrowseProgram(c.which);
    EXPECT_EQ(model.settings.*(c.field), "/usr/bin/tool one");
    ASSERT_EQ(prompts.fileRequests.size(), 1u);
    EXPECT_EQ(prompts.fileRequests[0].title, c.title);
    EXPECT_EQ(prompts.fileRequests[0].filter, "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat");
    EXPECT_EQ(prompts.fileRequests[0].filterIndex, 2);
  }
}

TEST_F(SettingsTab, CancelledProgramBrowseEmptiesTheFieldAndKeepsTheStoredPath) {
  Stored("Apps", "FTPClient", "/usr/bin/ftp");
  Open();
  prompts.files = {std::nullopt};
  model.BrowseProgram(ProgramField::FTPClient);
  // Cancelling empties the field instead of keeping the old path. The store is still unharmed,
  // because OK skips empty fields.
  EXPECT_EQ(model.settings.FTPClient, "");
  model.Ok(OptionsTab::Settings);
  EXPECT_EQ(Value("Apps", "FTPClient"), "/usr/bin/ftp");
}

TEST_F(SettingsTab, FolderBrowseTakesTheChooseDirectoryAnswer) {
  Open();
  prompts.dialogs["DirForm"].push_back([](DialogModel& m) {
    dynamic_cast<ChooseDirectoryResult&>(m).path = "/home/ann/img";
    return true;
  });
  // The second answer returns false, which stands for Cancel. Answers are taken in the order
  // queued, so the first serves the image folder and this one the working folder.
  prompts.dialogs["DirForm"].push_back([](DialogModel&) { return false; });
  model.BrowseFolder(FolderField::ImageDirectory);
  EXPECT_EQ(model.settings.ImageDirectory, "/home/ann/img");
  EXPECT_EQ(model.settings.WorkingDirectory, "c:\\");
  model.BrowseFolder(FolderField::WorkingDirectory);  // cancelled
  EXPECT_EQ(model.settings.WorkingDirectory, "");
  model.Ok(OptionsTab::Settings);
  EXPECT_EQ(Value("Directory", "ImageDirectory"), "/home/ann/img");
  // The field had shown the default "c:\\", but the cancelled browse emptied it, so OK wrote
  // nothing and the key is still absent from the store.
  EXPECT_EQ(Value("Directory", "WorkingDirectory"), "<unset>");
}

TEST_F(SettingsTab, FontsButtonFillsFamilyAndSizeOrChangesNothing) {
  Open();
  // The first answer is a cancelled font dialog, which leaves both fields as they were, unlike a
  // cancelled browse, which empties its field. The second sets both, with the number 13 turned
  // into text.
  prompts.fonts = {std::nullopt, FontChoice{"Liberation Serif", 13}};
  model.ChooseFont();
  EXPECT_EQ(model.settings.FontName, "MS Sans Serif");
  EXPECT_EQ(model.settings.FontSize, "10");
  model.ChooseFont();
  EXPECT_EQ(model.settings.FontName, "Liberation Serif");
  EXPECT_EQ(model.settings.FontSize, "13");
}

}  // namespace
}  // namespace qm
