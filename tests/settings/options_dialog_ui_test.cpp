// The Options dialog's wiring: its tabs, fields and buttons over the model,
// driven headless with scripted prompts.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

#include "base/app_state.h"
#include "base/clock.h"
#include "base/launcher.h"
#include "options_fixture.h"
#include "settings/choose_directory_result.h"
#include "settings/options_dialog.h"
#include "settings/options_dialog_entry.h"

namespace qm {
namespace {

// Drives the real dialog by the object names of its widgets, on top of the fixture's model, store
// and prompts. A test stores its values first, then calls Build, then types and clicks. Effects
// that follow the closing come only when the test calls model.AfterClose itself, since no modal
// loop runs here.
class OptionsDialogTest : public OptionsFixture {
 protected:
  // Opens the model and builds the dialog over it (not shown: modal loops
  // are not needed to drive it).
  void Build() {
    Open();
    dialog = std::make_unique<OptionsDialog>(model, [this](int topic) { helpTopics.push_back(topic); });
  }
  template <typename T = QWidget>
  T* Find(const char* name) {
    // The name and the widget type must both match a child of the dialog. A miss is recorded as a
    // failure with the name, but the test goes on and the caller receives the null pointer.
    auto* w = dialog->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }
  void Type(const char* name, const QString& text) { Find<QLineEdit>(name)->setText(text); }
  // QAbstractButton is the common base of push buttons, radio buttons and check boxes, so one
  // helper serves them all. click() also sends the signals of a user's click, which runs the
  // dialog's own wiring.
  void Click(const char* name) { Find<QAbstractButton>(name)->click(); }

  // As a member of the derived class, the dialog is destroyed before the fixture's model that it
  // was built over. Moving it into a base declared ahead of the model would turn that order round.
  std::unique_ptr<OptionsDialog> dialog;
  std::vector<int> helpTopics;
};

TEST_F(OptionsDialogTest, TabsInOrderWithToolboxInFront) {
  Build();
  EXPECT_EQ(dialog->objectName(), "OptionsFrm");
  EXPECT_EQ(dialog->windowTitle(), "Options");
  EXPECT_TRUE(dialog->isModal());
  auto* tabs = Find<QTabWidget>("OptionsTabs");
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->tabText(0), "Settings");
  EXPECT_EQ(tabs->tabText(1), "Toolbox");
  EXPECT_EQ(tabs->tabText(2), "Favorite URLs");
  EXPECT_EQ(tabs->tabText(3), "Menu System");
  EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST_F(OptionsDialogTest, AFreshStoreShowsTheDefaults) {
  Build();
  for (const char* name :
       {"WorkingDirectory", "ImageDirectory", "Browser", "Browser2", "ImageMapper", "FTPClient", "PrinterProgram"})
    EXPECT_EQ(Text(name), "c:\\") << name;
  EXPECT_EQ(Text("FontName"), "MS Sans Serif");
  EXPECT_EQ(Text("FontSize"), "10");
  for (const char* name : {"DocumentStartOn", "MainMenuOn", "ColorTagsOn", "QuotedItems", "DifferentiateTableTags",
                           "HideRarelyUsedItems", "advancedOption"})
    EXPECT_TRUE(Find<QAbstractButton>(name)->isChecked()) << name;
  // The dialog is not shown here, so isVisible would be false for every child. isHidden tells
  // whether the widget itself was hidden, which is what the switch controls.
  EXPECT_FALSE(Find("QuotedItems")->isHidden());
  EXPECT_FALSE(Find("DifferentiateTableTags")->isHidden());
}

// Starting from a stored "off" checks the state set while the dialog is built, and the two clicks
// then check the change in both directions.
TEST_F(OptionsDialogTest, ColourBoxesShowExactlyWhileColoredTagsIsOn) {
  Stored("Miscellaneous", "ColorTags", "off");
  Build();
  EXPECT_TRUE(Find("QuotedItems")->isHidden());
  Click("ColorTagsOn");
  EXPECT_FALSE(Find("QuotedItems")->isHidden());
  EXPECT_FALSE(Find("DifferentiateTableTags")->isHidden());
  Click("ColorTagsOff");
  EXPECT_TRUE(Find("QuotedItems")->isHidden());
  EXPECT_TRUE(Find("DifferentiateTableTags")->isHidden());
}

// Hiding the two colour boxes keeps their room: the shown dialog neither
// shrinks nor moves when "Colored Tags:" goes Off and back On.
TEST_F(OptionsDialogTest, ColoredTagsOffKeepsTheDialogsSizeAndPlace) {
  Build();
  // The dialog opens with Toolbox in front. The Settings page has to be the current one for its
  // widgets to be laid out and give geometry worth comparing.
  Find<QTabWidget>("OptionsTabs")->setCurrentIndex(0);
  dialog->show();
  // Showing and hiding only queue layout work. The events must be handled before each measurement,
  // or the old geometry would be compared with itself.
  QApplication::processEvents();
  const QRect before = dialog->geometry();
  // What stands below the two boxes stays where it was, too.
  const QRect below = Find("HideRarelyUsedItems")->geometry();
  for (const char* option : {"ColorTagsOff", "ColorTagsOn"}) {
    SCOPED_TRACE(option);
    Click(option);
    QApplication::processEvents();
    // Turning one side into a std::string makes this compare the text; two plain literals would
    // compare as pointers.
    EXPECT_EQ(Find("QuotedItems")->isHidden(), option == std::string("ColorTagsOff"));
    EXPECT_EQ(dialog->geometry(), before);
    EXPECT_EQ(Find("HideRarelyUsedItems")->geometry(), below);
  }
  dialog->hide();
}

TEST_F(OptionsDialogTest, SettingsOkWritesTheTypedFieldsAndCloses) {
  Stored("Font", "FontSize", "12");
  Build();
  Type("FontName", "DejaVu Sans");
  // An emptied field is left out of the writes, so the stored "12" survives and only eight of the
  // nine text fields count towards the total below.
  Type("FontSize", "");
  Type("PrinterProgram", "/usr/bin/lp -o \"x y\"");
  Click("MainMenuOff");
  // The box and its key run in opposite senses: unticking "hide" stores HTML3Menu as "on".
  Find<QCheckBox>("HideRarelyUsedItems")->setChecked(false);
  Click("SettingsOK");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Value("Font", "FontName"), "DejaVu Sans");
  EXPECT_EQ(Value("Font", "FontSize"), "12");
  EXPECT_EQ(Value("Apps", "PrinterProgram"), "/usr/bin/lp -o \"x y\"");
  EXPECT_EQ(Value("Miscellaneous", "MainMenuBox"), "off");
  EXPECT_EQ(Value("Menu", "HTML3Menu"), "on");
  EXPECT_EQ(store.writes.size(), 14u);  // eight filled fields and six switches
  model.AfterClose();
  EXPECT_EQ(editor.FontName(), "DejaVu Sans");
  EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(OptionsDialogTest, CancelOnEveryTabWritesNothing) {
  for (const char* cancel : {"SettingsCancel", "ToolboxCancel", "FavoritesCancel", "MenuCancel"}) {
    SCOPED_TRACE(cancel);
    Build();
    const auto before = store.values();
    // The edits touch both the Settings and the Toolbox tab, so each Cancel button must also drop
    // what was typed on a tab other than its own.
    Type("FontName", "Changed");
    Type("ButtonText4", "x");
    Type("ButtonInsText4", "y");
    Click(cancel);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    model.AfterClose();
    EXPECT_EQ(store.values(), before);
    EXPECT_TRUE(prompts.messages.empty());
  }
}

TEST_F(OptionsDialogTest, BrowseButtonsFillTheirFields) {
  Stored("Apps", "Browser2", "/usr/bin/lynx");
  Build();
  // The answers are used in order: the path goes to the first browse and nullopt, a cancelled one,
  // to the second. Cancelling empties the field, so Browser2 loses the path it showed.
  prompts.files = {std::string("/opt/browser/run"), std::nullopt};
  Click("BrowserBrowse");
  EXPECT_EQ(Text("Browser"), "/opt/browser/run");
  Click("Browser2Browse");
  EXPECT_EQ(Text("Browser2"), "");
  ASSERT_EQ(prompts.fileRequests.size(), 2u);
  EXPECT_EQ(prompts.fileRequests[1].title, "Browse For Browser...");

  prompts.dialogs["DirForm"].push_back([](DialogModel& m) {
    // The handler stands in for the user: it fills in the result and returns true for OK. The
    // folder need not exist, and the path reaches the store unchanged.
    dynamic_cast<ChooseDirectoryResult&>(m).path = "/no/such/folder";
    return true;
  });
  Click("ImageDirectoryBrowse");
  EXPECT_EQ(Text("ImageDirectory"), "/no/such/folder");

  prompts.fonts = {FontChoice{"Liberation Mono", 11}};
  Click("FontsButton");
  EXPECT_EQ(Text("FontName"), "Liberation Mono");
  EXPECT_EQ(Text("FontSize"), "11");

  Click("SettingsOK");
  // Browser2 was emptied by the cancelled browse, and OK skips empty fields, so the stored path is
  // still there.
  EXPECT_EQ(Value("Apps", "Browser2"), "/usr/bin/lynx");
  EXPECT_EQ(Value("Directory", "ImageDirectory"), "/no/such/folder");
}

// The topics arrive through the callback given to the dialog in Build, so the order of the clicks
// is the order in the list.
TEST_F(OptionsDialogTest, HelpButtonsOpenTheirTopics) {
  Build();
  Click("SettingsHelp");
  Click("ToolboxHelp");
  EXPECT_EQ(helpTopics, (std::vector<int>{17, 18}));
}

TEST_F(OptionsDialogTest, ToolboxOkWritesFullRowsOnly) {
  Build();
  Type("ButtonText4", "Hr");
  Type("ButtonInsText4", "<HR>");
  // Row 6 gets a caption but no insert text, so neither of its keys is written, while row 4 has
  // both and is stored. Unlike the Settings and Menu System tabs, this OK brings no restart
  // message.
  Type("ButtonText6", "Half");
  Click("ToolboxOK");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  const std::vector<std::pair<std::string, std::string>> expected = {{"ButtonText4", "Hr"}, {"ButtonInsText4", "<HR>"}};
  EXPECT_EQ(store.writes, expected);
  model.AfterClose();
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(OptionsDialogTest, ReplaceInsertUrlReplacesTheSelectedLine) {
  Build();
  auto* list = Find<QListWidget>("URLList");
  ASSERT_EQ(list->count(), 15);
  Type("URLText", "http://plain.example/");
  Click("ReplaceInsertURL");  // nothing selected: only the box empties
  EXPECT_EQ(Text("URLText"), "");
  EXPECT_EQ(list->count(), 15);
  // List rows count from 0 but the keys and the preferences count from 1, so row 4 is stored as
  // URL5 and read from FavoriteURLs[5].
  list->setCurrentRow(4);
  Type("URLText", "http://e.example/");
  Click("ReplaceInsertURL");
  EXPECT_EQ(list->item(4)->text(), "http://e.example/");
  EXPECT_EQ(Text("URLText"), "");
  Click("FavoritesOK");
  EXPECT_EQ(Value("Favorite URLs", "URL5"), "http://e.example/");
  EXPECT_EQ(prefs.FavoriteURLs[5], "http://e.example/");
}

TEST_F(OptionsDialogTest, MenuSystemOptionsAndTheCustomDialog) {
  Stored("Menu", "MenuSystem", "Custom");
  Build();
  EXPECT_TRUE(Find<QRadioButton>("customOption")->isChecked());
  EXPECT_TRUE(prompts.dialogsRun.empty());  // filling the tab opens nothing
  // Moving to another level first makes the later click on customOption a real change of the
  // selected button, and shows that a plain level opens no dialog.
  Click("beginnerOption");
  EXPECT_TRUE(prompts.dialogsRun.empty());
  prompts.dialogs["CustomMenufrm"].push_back([](DialogModel& m) {
    // Only index 4 is ticked, so TablesMenu becomes "on" and an unticked box such as JavaMenu is
    // written as "off".
    dynamic_cast<CustomMenuChoices&>(m).ticked[4] = true;  // Tables
    return true;
  });
  Click("customOption");
  EXPECT_EQ(prompts.dialogsRun, std::vector<std::string>{"CustomMenufrm"});
  Click("MenuOK");
  EXPECT_EQ(Value("Menu", "TablesMenu"), "on");
  EXPECT_EQ(Value("Menu", "JavaMenu"), "off");
  EXPECT_EQ(Value("Menu", "MenuSystem"), "custom");
  model.AfterClose();
  EXPECT_EQ(prompts.messages.size(), 1u);
}

// Goes through the entry function instead of the fixture, so the modal loop, the reload of the
// preferences and the closing message are exercised together, without a call to AfterClose from
// the test.
TEST(RunOptionsDialog, SettingsOkReloadsTheFontIntoTheActiveDocument) {
  AppState state;
  RecordingStore store;
  ScriptedPrompts prompts;
  RecordingLauncher launcher;
  FixedClock clock(DateTime{});
  Services services{prompts, store, launcher, clock};
  MemoryEditSurface editor;
  PreferencesContext context;
  context.activeEditor = &editor;
  bool clicked = false;
  // RunOptionsDialog blocks until the dialog closes, so the clicks must be queued beforehand; the
  // timer fires once the modal loop handles events. Capturing by reference works because the
  // locals outlive that call.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    // A failed ASSERT leaves only this lambda, not the test. The clicked flag, checked after the
    // call, shows whether the script ran to its end.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "OptionsFrm");
    dialog->findChild<QLineEdit*>("FontSize")->setText("16");
    dialog->findChild<QPushButton*>("SettingsOK")->click();
    clicked = true;
  });
  RunOptionsDialog(nullptr, state.preferences, services, context, [](int) {});
  EXPECT_TRUE(clicked);
  EXPECT_EQ(state.preferences.FontSize, 16);
  EXPECT_EQ(editor.FontSize(), 16);
  EXPECT_EQ(prompts.messages.size(), 1u);
}

}  // namespace
}  // namespace qm
