// The main window's start-up sequence, new pages, and window placement.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QScreen>

#include "files/document_files.h"
#include "base/ascii.h"
#include "base/settings_store.h"
#include "tags/menu_level_actions.h"
#include "tools/quick_color_tags.h"
#include "shell/document_window.h"
#include "shell/main_window.h"
#include "files/page_skeleton.h"
#include "qt/qt_text.h"
#include "qt/scintilla_edit_surface.h"
#include "shell/start_screens.h"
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
  };
  return ctx;
}

void MainWindow::LoadPreferences() {
  qm::LoadPreferences(state_.preferences, services_.settings, services_.prompts, MakePreferencesContext());
}

void MainWindow::ApplyPlacement() {
  const Preferences& p = state_.preferences;
  const PixelRect r =
      PlaceMainWindow(p.LeftXCoord, p.LeftYCoord, p.WindowXSize, p.WindowYSize, LogicalDpi(), Screens());
  move(r.x, r.y);
  resize(r.width, r.height);
}

void MainWindow::WritePlacement() {
  const QRect g = isMaximized() || isMinimized() ? normalGeometry() : QRect(pos(), size());
  const double dpi = LogicalDpi();
  SettingsStore& store = services_.settings;
  store.Write("Window", "LeftXCoord", PlacementText(PixelsToTwips(g.x(), dpi)));
  store.Write("Window", "LeftYCoord", PlacementText(PixelsToTwips(g.y(), dpi)));
  store.Write("Window", "WindowXSize", PlacementText(PixelsToTwips(g.width(), dpi)));
  store.Write("Window", "WindowYSize", PlacementText(PixelsToTwips(g.height(), dpi)));
}

std::string MainWindow::ExistingFolder(const std::string& folder) {
  const QString f = Ui(folder);
  return !f.isEmpty() && QFileInfo(f).isDir() ? folder : Utf8(QDir::homePath());
}

void MainWindow::EnterWorkingFolder() {
  QDir::setCurrent(Ui(ExistingFolder(state_.preferences.WorkingDirectory)));
  std::string path = Utf8(QDir::currentPath());
  if (path.empty() || path.back() != '/') path += '/';
  state_.SaveDirectory = path;
}

void MainWindow::MakeStartupPage(DocumentWindow& window, const std::string& title) {
  EditSurface& editor = window.editor();
  ApplyNewDocumentFont(editor);
  const std::string page = PageSkeleton(SkeletonForm::Short, title,
                                        state_.newPage.NewPageBodyAttributes, services_.clock.Now());
  editor.SetText(page);
  editor.EmptyUndoBuffer();
  if (EqualsNoCase(state_.preferences.ColorTags, "on")) ColorizeDocument(editor);
  state_.DocumentStates[window.SlotIndex()].Dirty = false;
  editor.SetSelStart(editor.Length() + 5000);
  editor.SetSelStart(editor.SelStart() - kPageCaretBack);
  ApplyStartupMenuLevel(&window, state_.preferences);
}

void MainWindow::NewPage(bool longForm, bool quickColors) {
  state_.newPage.NewPageMode = 1;
  state_.newPage.NewPageBodyAttributes.clear();
  DocumentWindow* doc = NewDocument();
  doc->editor().SetFocus();
  const int slot = state_.NewDocumentSlot;
  EditSurface& editor = doc->editor();
  const std::string page =
      PageSkeleton(longForm ? SkeletonForm::Long : SkeletonForm::Short, state_.newPage.NewPageTitle,
                   state_.newPage.NewPageBodyAttributes, services_.clock.Now());
  // The text up to and including "<BODY" first, then the rest at the caret.
  const auto split = page.find("<BODY") + 5;
  editor.SetText(page.substr(0, split));
  editor.SetSelStart(editor.Length());
  editor.SetSelText(page.substr(split));
  editor.EmptyUndoBuffer();
  // The document menu's New colours quickly, and only for exactly "on".
  const std::string& colorTags = state_.preferences.ColorTags;
  if (quickColors ? colorTags == "on" : EqualsNoCase(colorTags, "on")) {
    if (quickColors)
      QuickColorTags(editor);
    else
      ColorizeDocument(editor);
  }
  if (state_.DocumentStates.Valid(slot)) state_.DocumentStates[slot].Dirty = false;
  editor.SetSelStart(editor.Length() + 5000);
  editor.SetSelStart(editor.SelStart() - kPageCaretBack);
  state_.newPage.NewPageMode = 0;
}

void MainWindow::NewPageFromDocumentMenu() {
  // The toolbox is put away first: no check mark, not shown in new windows.
  if (DocumentWindow* doc = ActiveDocument())
    if (QAction* toolbox = doc->item("mnuToolbox")) toolbox->setChecked(false);
  state_.ToolboxShown = 0;
  NewPage(/*longForm=*/false, /*quickColors=*/true);
}

void MainWindow::NewPageFromMainMenu() { NewPage(/*longForm=*/true, /*quickColors=*/false); }

void MainWindow::Start() {
  // 1-2. Preferences.
  state_.StartupComplete = false;
  LoadPreferences();
  // 3. Placement.
  ApplyPlacement();
  show();
  // 4. The working folder.
  EnterWorkingFolder();
  Prompts& prompts = services_.prompts;
  // 5. The main-menu screen.
  if (OnOrEmpty(state_.preferences.MainMenuBox)) {
    MainMenuModel menu;
    menu.openHelp = [this](int topic) { ShowHelp(topic); };
    prompts.RunModal(kMainMenuDialog, menu);
    if (menu.webWizard) state_.StartWebWizard = "yes";
    if (menu.dontShowAgain) services_.settings.Write("Miscellaneous", "MainMenuBox", "off");
  }
  // 6-7. The first document window.
  const bool wizard = EqualsNoCase(state_.StartWebWizard, "yes");
  const bool startScreen = !wizard && EqualsNoCase(state_.preferences.DocumentStartBox, "on");
  state_.DocumentStates = DocumentSlots();
  state_.toolbar.EnableToolbarButtons();
  if (!startScreen) {
    state_.NewDocumentSlot = state_.DocumentStates.FindFreeDocumentSlot();
    MakeStartupPage(*CreateDocumentWindow(1, "Untitled:1"), kStartupPageTitle);
  } else {
    StartScreenModel start;
    start.newPageMode = state_.newPage.NewPageMode;
    prompts.RunModal(kStartDialog, start);
    state_.newPage.NewPageMode = start.newPageMode;
    state_.NewDocumentSlot = state_.DocumentStates.FindFreeDocumentSlot();
    DocumentWindow* first = CreateDocumentWindow(1, "Untitled:1");
    if (state_.newPage.NewPageMode == 1) {
      MakeStartupPage(*first, state_.newPage.NewPageTitle);
      state_.newPage.NewPageMode = 0;
    } else {
      ApplyNewDocumentFont(first->editor());
      first->editor().SetFocus();
      files_->OpenDocumentDialog();
    }
  }
  // 8. The recent files in the File menus.
  files_->RefreshRecentFileMenus();
  // 10-11. Preferences again, now with a document to take the font.
  LoadPreferences();
  state_.StartupComplete = true;
  // 13. The document named on the command line, whole and unchanged.
  if (!state_.commandLineDocument.empty()) files_->LoadDocumentFile(state_.commandLineDocument);
}

}  // namespace qm
