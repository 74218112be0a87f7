/*
 * Starts the real main window from prepared settings and scripted dialogs, then checks which
 * dialogs ran, what the first document holds and where the window stands. The order matters:
 * settings and scripts have to be in place before Start or StartPlain, because start-up reads the
 * settings and runs the dialogs itself. The helper functions build the scripts; each one fills in
 * the dialog's model and returns true for OK or false for Cancel. Later tests go on from a started
 * window to the help topics, the Toolbox item and the commands that make new pages.
 */
#include <QApplication>
#include <QDir>
#include <QScreen>

#include "builders/page_properties.h"
#include "shell/help_window.h"
#include "shell/new_page.h"
#include "shell/start_screens.h"
#include "support/shell_fixture_ui.h"

namespace qm {
namespace {

using StartupTest = ShellFixture;

ScriptedPrompts::DialogScript MainMenu(bool wizard, bool dontShow) {
  // Captured by value, since the script runs later, inside Start. The cast to a reference throws
  // if another dialog's model arrives, so a wrong dialog cannot pass unnoticed.
  return [=](DialogModel& m) {
    auto& menu = dynamic_cast<MainMenuModel&>(m);
    menu.webWizard = wizard;
    menu.dontShowAgain = dontShow;
    return true;
  };
}

// Mode 0 leads to opening an existing document, mode 1 to making a new page.
ScriptedPrompts::DialogScript StartScreen(int mode) {
  return [=](DialogModel& m) {
    dynamic_cast<StartScreenModel&>(m).newPageMode = mode;
    return true;
  };
}

// Page Properties as a user fills it in, for a page being made: OK only
// stores what the page is built from.
ScriptedPrompts::DialogScript PageProperties(Workspace& ws, const char* title, const char* background) {
  // The workspace is held by reference and the texts as bare pointers, so both must outlive the
  // queued script; the tests pass string literals.
  return [&ws, title, background](DialogModel& m) {
    auto& page = dynamic_cast<PagePropertiesModel&>(m);
    // The mode is 1 only while a page is being made; the tests check that it is back at 0
    // afterwards.
    EXPECT_EQ(ws.state().newPage.NewPageMode, 1);
    page.SetField(PagePropertiesModel::kTitle, title);
    page.SetField(PagePropertiesModel::kBackgroundColor, background);
    // RunOk returns a false value when the fields are accepted, hence the negation: the script
    // answers OK only then.
    return !page.RunOk(ws);
  };
}

ScriptedPrompts::DialogScript Cancelled() {
  return [](DialogModel&) { return false; };
}

TEST_F(StartupTest, MainMenuScreenWritesOffWhenAskedNotToShowAgain) {
  // Turns the Start screen off, so the main-menu screen is the only dialog to expect.
  settings.Write("Miscellaneous", "DocumentStartBox", "off");
  prompts.dialogs[kMainMenuDialog].push_back(MainMenu(false, true));
  window->Start();
  EXPECT_EQ(prompts.dialogsRun, std::vector<std::string>{kMainMenuDialog});
  // The default "?" tells a missing key from a stored value.
  EXPECT_EQ(settings.Read("Miscellaneous", "MainMenuBox", "?"), "off");
  EXPECT_EQ(ActiveCaption(), "Untitled:1");
}

TEST_F(StartupTest, AnEmptyMainMenuBoxStillShowsTheScreen) {
  settings.Write("Miscellaneous", "MainMenuBox", "");
  settings.Write("Miscellaneous", "DocumentStartBox", "off");
  prompts.dialogs[kMainMenuDialog].push_back(MainMenu(false, false));
  window->Start();
  EXPECT_EQ(prompts.dialogsRun, std::vector<std::string>{kMainMenuDialog});
  // Without the request not to show it again, the setting is left as it was, still empty.
  EXPECT_EQ(settings.Read("Miscellaneous", "MainMenuBox", "?"), "");
}

TEST_F(StartupTest, TheWebWizardSkipsTheStartScreenAndOpensOverTheFirstWindow) {
  // The Start screen is switched on here, so its absence from the dialogs run is due to the choice
  // of the wizard.
  settings.Write("Miscellaneous", "DocumentStartBox", "ON");
  prompts.dialogs[kMainMenuDialog].push_back(MainMenu(true, false));
  std::string textUnderWizard;
  prompts.dialogs["WebWiz"].push_back([&](DialogModel&) {
    // Read while the wizard is open, which shows that the first window and its page exist before
    // it comes up.
    textUnderWizard = Active().editor().Text();
    return true;
  });
  window->Start();
  EXPECT_EQ(prompts.dialogsRun, (std::vector<std::string>{kMainMenuDialog, "WebWiz"}));
  EXPECT_EQ(state.StartWebWizard, "yes");
  EXPECT_NE(textUnderWizard.find("Document Title should go here"), std::string::npos);
  EXPECT_EQ(settings.Read("Miscellaneous", "DocumentStartBox", "?"), "ON") << "the stored value stays";
}

TEST_F(StartupTest, OpeningAnExistingDocumentLeavesAnEmptyUntitled1) {
  settings.Write("Miscellaneous", "MainMenuBox", "off");
  prompts.dialogs[kStartDialog].push_back(StartScreen(0));
  // No file name stands for Cancel. Start-up must still end with a document window, here an empty
  // one that is not dirty.
  prompts.files.push_back(std::nullopt);  // the Open dialog, cancelled
  window->Start();
  EXPECT_EQ(prompts.fileRequests.at(0).title, "Open");
  EXPECT_EQ(ActiveCaption(), "Untitled:1");
  EXPECT_EQ(Active().editor().Text(), "");
  EXPECT_FALSE(state.DocumentStates[1].Dirty);
}

TEST_F(StartupTest, ANewDocumentFromTheStartScreenGetsThePage) {
  settings.Write("Miscellaneous", "MainMenuBox", "off");
  prompts.dialogs[kStartDialog].push_back(StartScreen(1));
  // The colour is given without "#"; the page built from it has one.
  prompts.dialogs["BGCOLOR"].push_back(PageProperties(*window, "Home", "FFFFFF"));
  window->Start();
  const std::string text = Active().editor().Text();
  EXPECT_NE(text.find("<TITLE>Home</TITLE>"), std::string::npos);
  EXPECT_NE(text.find("\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n"), std::string::npos);
  EXPECT_FALSE(state.DocumentStates[1].Dirty);
  EXPECT_EQ(state.newPage.NewPageMode, 0);
  // After the BODY line come three CRLFs, "</BODY>", a CRLF and "</HTML>": 6 + 7 + 2 + 7 = 22
  // characters, so the caret is on the first empty line of the body.
  EXPECT_EQ(Active().editor().SelStart(), Active().editor().Length() - 22);
}

TEST_F(StartupTest, AStoredWidthOfZeroIsTheScreensWidth) {
  settings.Write("Window", "WindowXSize", "0");
  // Text that is not a number counts like zero, and so gives the screen's height.
  settings.Write("Window", "WindowYSize", "abc");
  StartPlain();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(window->width(), screen.width());
  EXPECT_EQ(window->height(), screen.height());
}

TEST_F(StartupTest, WithNothingStoredTheWindowFitsTheScreen) {
  StartPlain();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Four fifths of the free screen area, centred: on 1280 by 800 that is 1024 by 640, with margins
  // of 128 and 80. The integer division must match the window's own rounding.
  EXPECT_EQ(window->width(), screen.width() * 4 / 5);
  EXPECT_EQ(window->height(), screen.height() * 4 / 5);
  EXPECT_EQ(window->pos(), QPoint(screen.x() + (screen.width() - window->width()) / 2,
                                  screen.y() + (screen.height() - window->height()) / 2));
}

TEST_F(StartupTest, AStoredPlacementWinsOverTheFirstRunSize) {
  // One stored value is enough: the others take their defaults, as always.
  settings.Write("Window", "WindowXSize", " 7200");
  StartPlain();
  EXPECT_EQ(window->width(), 480);
  EXPECT_EQ(window->height(), 333);
}

TEST_F(StartupTest, AWorkingFolderThatDoesNotExistMeansTheHomeFolder) {
  settings.Write("Directory", "WorkingDirectory", "/no/such/folder/here");
  StartPlain();
  EXPECT_EQ(QDir::currentPath(), QDir::homePath());
  // The save folder carries a closing slash, which homePath does not have.
  EXPECT_EQ(state.SaveDirectory, QDir::homePath().toStdString() + "/");
}

TEST_F(StartupTest, TheFirstDocumentGetsThePreferredFont) {
  settings.Write("Font", "FontName", "DejaVu Sans Mono");
  settings.Write("Font", "FontSize", "14");
  StartPlain();
  EXPECT_EQ(Active().editor().FontName(), "DejaVu Sans Mono");
  EXPECT_EQ(Active().editor().FontSize(), 14);
}

TEST_F(StartupTest, HelpOpensAtTheTopicsOfTheMenus) {
  StartPlain();
  struct Case {
    const char* item;
    const char* page;
    const char* heading;
  };
  // The last heading is a tag name, so it is found only if the help shows it as text and does not
  // take it for markup.
  const Case cases[] = {{"mnuContents", "contents.html", "Quillmark Help"},
                        {"mnuTutorial", "tutorial.html", "HTML tutorial"},
                        {"mnuHowTo", "howto.html", "How to use Quillmark"},
                        {"mnuTagReference", "tags.html", "<BLOCKQUOTE>"}};
  for (const Case& c : cases) {
    Active().item(c.item)->trigger();
    // Looked up after each trigger, since the help window need not exist before the first one.
    auto* help = window->findChild<HelpWindow*>("HelpWindow");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->CurrentPage().toStdString(), c.page) << c.item;
    EXPECT_TRUE(help->ShownText().contains(c.heading))
        << c.item << " shows: " << help->ShownText().left(80).toStdString();
    EXPECT_TRUE(help->isVisible());
  }
}

// The shown state and the check mark have to change together, as both are set by the same command.
TEST_F(StartupTest, TheToolboxItemCarriesTheCheckMark) {
  StartPlain();
  QAction* toolbox = Active().item("mnuToolbox");
  EXPECT_FALSE(toolbox->isChecked());
  toolbox->trigger();
  EXPECT_EQ(state.ToolboxShown, 1);
  EXPECT_TRUE(toolbox->isChecked());
  toolbox->trigger();
  EXPECT_EQ(state.ToolboxShown, 0);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

TEST_F(StartupTest, TheNewCommandsMakeTheirPages) {
  settings.Write("Miscellaneous", "ColorTags", "off");
  StartPlain();
  state.newPage.NewPageTitle = "Kept title";
  // The Toolbox is shown first so that New has something to put away.
  Active().item("mnuToolbox")->trigger();
  ASSERT_EQ(state.ToolboxShown, 1);
  // This reference stays with the first window. New makes another one active, and the first one's
  // check mark is still read through it.
  DocumentWindow& first = Active();
  // Cancel in Page Properties still makes the page, with the kept title and a plain BODY tag.
  prompts.dialogs["BGCOLOR"].push_back(Cancelled());
  first.item("mnuNew")->trigger();
  EXPECT_EQ(state.ToolboxShown, 0);
  EXPECT_FALSE(first.item("mnuToolbox")->isChecked());
  ScintillaEditSurface& shortPage = Active().editor();
  EXPECT_EQ(ActiveCaption(), "Untitled:2");
  const std::string text = shortPage.Text();
  EXPECT_NE(text.find("<TITLE>Kept title</TITLE>\r\n</HEAD>\r\n\r\n<!-- Created"), std::string::npos);
  EXPECT_NE(text.find("\r\n<BODY>\r\n"), std::string::npos);
  EXPECT_EQ(shortPage.SelStart(), shortPage.Length() - 22);
  EXPECT_FALSE(state.DocumentStates[2].Dirty) << "a fresh page closes without the save prompt";
  EXPECT_EQ(state.newPage.NewPageMode, 0);

  // An empty title is replaced by the placeholder text, which then becomes the title kept for the
  // next page.
  prompts.dialogs["BGCOLOR"].push_back(PageProperties(*window, "", "000080"));
  NewPageFromMainMenu(*window);
  const std::string longText = Active().editor().Text();
  EXPECT_NE(longText.find("<TITLE>Document Title should be typed here</TITLE>\r\n</HEAD>\r\n\r\n\r\n<!-- Created"),
            std::string::npos)
      << "two empty lines";
  EXPECT_NE(longText.find("\r\n<BODY BGCOLOR=\"#000080\">\r\n"), std::string::npos);
  EXPECT_EQ(Active().editor().SelStart(), Active().editor().Length() - 22);
  EXPECT_EQ(state.newPage.NewPageMode, 0);

  // Cancel keeps the title of the last page made, and no attributes.
  prompts.dialogs["BGCOLOR"].push_back(Cancelled());
  // The page before had a background colour; the bare BODY tag below shows that it is not carried
  // over.
  NewPageFromMainMenu(*window);
  const std::string third = Active().editor().Text();
  EXPECT_NE(third.find("<TITLE>Document Title should be typed here</TITLE>"), std::string::npos);
  EXPECT_NE(third.find("\r\n<BODY>\r\n"), std::string::npos);
}

}  // namespace
}  // namespace qm
