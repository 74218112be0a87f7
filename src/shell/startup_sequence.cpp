// The main window's start-up sequence and window placement.
#include <QApplication>
#include <QDir>
#include <QScreen>

#include "base/ascii.h"
#include "base/folders.h"
#include "base/settings_store.h"
#include "builders/page_properties.h"
#include "files/document_commands.h"
#include "files/file_commands.h"
#include "files/recovery_offer.h"
#include "shell/new_page.h"
#include "shell/recovery_host.h"
#include "files/page_skeleton.h"
#include "makers/web_wizard_commands.h"
#include "qt/qt_text.h"
#include "settings/preference_keys.h"
#include "shell/main_window.h"
#include "shell/file_pane.h"
#include "shell/start_screens.h"
#include "shell/toolbar_strip.h"
#include "shell/toolbox_host.h"
#include "shell/window_placement.h"

namespace qm {
namespace {

double LogicalDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInchX() : 96.0;
}

std::vector<PixelRect> Screens() {
  std::vector<PixelRect> rects;
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect r = s->availableGeometry();
    rects.push_back({r.x(), r.y(), r.width(), r.height()});
  }
  return rects;
}

// Makes the current folder the working folder, or the home folder when the
// stored one does not exist; new files are saved there first.
void EnterWorkingFolder(AppState& state) {
  QDir::setCurrent(Ui(ExistingFolder(state.preferences.WorkingDirectory)));
  std::string path = Utf8(QDir::currentPath());
  if (path.empty() || path.back() != '/') path += '/';
  state.SaveDirectory = path;
}

// The main-menu screen, unless switched off: it may ask for the Web Wizard,
// and may be switched off for good.
void ShowMainMenuScreen(MainWindow& main) {
  if (!OnOrEmpty(main.state().preferences.MainMenuBox)) return;
  MainMenuModel menu;
  menu.openHelp = [&main](int topic) { main.ShowHelp(topic); };
  main.services().prompts.RunModal(kMainMenuDialog, menu);
  if (menu.webWizard) main.state().StartWebWizard = "yes";
  if (menu.dontShowAgain) WritePreference(main.services().settings, PrefKey::MainMenuBox, "off");
}

// The first document window: the start-up page, or, when the Start screen
// asks to open a file, an empty window and the Open dialog.
void OpenFirstDocument(MainWindow& main) {
  AppState& state = main.state();
  const bool wizard = EqualsNoCase(state.StartWebWizard, "yes");
  const bool startScreen = !wizard && EqualsNoCase(state.preferences.DocumentStartBox, "on");
  state.DocumentStates = DocumentSlots();
  main.EnableToolbarButtons();
  if (!startScreen) {
    state.NewDocumentSlot = state.DocumentStates.FindFreeDocumentSlot();
    main.CreateDocumentWindow(state.NewDocumentSlot, "Untitled:1");
    MakeStartupPage(main, state.NewDocumentSlot, kStartupPageTitle);
    return;
  }
  StartScreenModel start;
  start.newPageMode = state.newPage.NewPageMode;
  main.services().prompts.RunModal(kStartDialog, start);
  state.newPage.NewPageMode = start.newPageMode;
  // A new document: its title and BODY attributes come from Page Properties.
  if (state.newPage.NewPageMode == 1) OpenPageProperties(main);
  state.NewDocumentSlot = state.DocumentStates.FindFreeDocumentSlot();
  EditSurface& first = main.CreateDocumentWindow(state.NewDocumentSlot, "Untitled:1");
  if (state.newPage.NewPageMode == 1) {
    MakeStartupPage(main, state.NewDocumentSlot, state.newPage.NewPageTitle);
    state.newPage.NewPageMode = 0;
  } else {
    ApplyNewDocumentFont(state.preferences, first);
    first.SetFocus();
    OpenDocumentDialog(main);
  }
}

}  // namespace

PreferencesContext MainWindow::MakePreferencesContext() {
  PreferencesContext ctx;
  ctx.programFolder = Utf8(QCoreApplication::applicationDirPath()) + "/";
  const std::vector<PixelRect> screens = Screens();
  if (!screens.empty()) {
    ctx.screenWidthTwips = static_cast<int>(PixelsToTwips(screens.front().width, LogicalDpi()));
    ctx.screenHeightTwips = static_cast<int>(PixelsToTwips(screens.front().height, LogicalDpi()));
  }
  ctx.activeEditor = ActiveEditor();
  ctx.setUserButtonCaption = [this](int button, const std::string& caption) {
    if (userButtonCaptions_.size() < 5) userButtonCaptions_.resize(5);
    userButtonCaptions_[static_cast<size_t>(button)] = caption;
    if (toolbar_) toolbar_->SetUserButtonCaption(button, caption);
  };
  return ctx;
}

void MainWindow::LoadPreferences() {
  qm::LoadPreferences(state_.preferences, services_.settings, services_.prompts, MakePreferencesContext());
}

void MainWindow::ApplyPlacement() {
  const Preferences& p = state_.preferences;
  const std::vector<PixelRect> screens = Screens();
  // With nothing stored yet (a first run), a window that fits the screen;
  // stored values, whatever they are, always win.
  const PixelRect r =
      WindowPlacementStored(services_.settings) || screens.empty()
          ? PlaceMainWindow(p.LeftXCoord, p.LeftYCoord, p.WindowXSize, p.WindowYSize, LogicalDpi(), screens)
          : FirstRunPlacement(screens.front());
  move(r.x, r.y);
  resize(r.width, r.height);
}

void MainWindow::WritePlacement() {
  const QRect g = isMaximized() || isMinimized() ? normalGeometry() : QRect(pos(), size());
  const double dpi = LogicalDpi();
  WriteWindowPlacement(services_.settings, PixelsToTwips(g.x(), dpi), PixelsToTwips(g.y(), dpi),
                       PixelsToTwips(g.width(), dpi), PixelsToTwips(g.height(), dpi));
}

void MainWindow::Start() {
  state_.StartupComplete = false;
  LoadPreferences();
  ApplyPlacement();
  show();
  EnterWorkingFolder(state_);
  recovery_->ApplySetting(services_.settings);
  // Unsaved work of an earlier run that ended abnormally, offered back
  // before anything else; recovered documents are the first windows.
  if (OfferRecoveryAtStartup(*this, recovery_->root()) == 0) {
    ShowMainMenuScreen(*this);
    OpenFirstDocument(*this);
  }
  RefreshRecentFileMenus(*this);
  // The toolbox starts hidden; its window is made when it first shows.
  toolbox_->Hide();
  // Again, now with a document to take the preferred font.
  LoadPreferences();
  state_.StartupComplete = true;
  if (!filePane_) filePane_ = AttachFilePane(*this, *this);
  // The document named on the command line, whole and unchanged.
  if (!state_.commandLineDocument.empty()) LoadDocumentFile(*this, state_.commandLineDocument);
  // The wizard chosen on the main-menu screen, over the first window.
  if (EqualsNoCase(state_.StartWebWizard, "yes"))
    OpenWebWizardAtStartup(*this, /*documentOpenedFromCommandLine=*/!state_.commandLineDocument.empty());
}

}  // namespace qm
