#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "settings/preference_keys.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace qm {

class DocumentFiles;
class DocumentWindow;
class EditSurface;
class HelpWindow;

// The program's frame (object name MDIForm1), captioned "Quillmark 97": the
// document windows in its client area, the status bar below. While no
// document window is open it shows its own short menu bar (File, Options,
// Help); otherwise the active document window's menus.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(AppState& state, Services& services, QWidget* parent = nullptr);
  ~MainWindow() override;

  AppState& state() { return state_; }
  Services& services() { return services_; }
  DocumentFiles& files() { return *files_; }

  // The start-up sequence: preferences, placement, start screens, the first
  // document window, the command line's document.
  void Start();

  // Document windows.
  DocumentWindow* NewDocument();
  DocumentWindow* ActiveDocument() const;
  EditSurface* ActiveEditor() const;
  DocumentWindow* DocumentInSlot(int slot) const;
  // Makes the window of a slot just taken, shown maximised and active.
  DocumentWindow* CreateDocumentWindow(int slot, const std::string& caption);
  // The preferred font on a new document's edit control.
  void ApplyNewDocumentFont(EditSurface& editor);
  // `folder` when it exists, otherwise the user's home folder.
  static std::string ExistingFolder(const std::string& folder);
  void ActivateDocument(DocumentWindow* window);
  void CloseDocumentWindow(DocumentWindow* window);
  // Asks every document window to close; false when one stayed open.
  bool CloseAllDocuments();

  // New pages.
  void NewPageFromDocumentMenu();
  void NewPageFromMainMenu();
  // Fills the first window with the start-up page.
  void MakeStartupPage(DocumentWindow& window, const std::string& title);

  // Saving the active document.
  void SaveActive(bool ignoreCase);
  void SaveActiveAs();
  bool SaveActiveTo(const std::string& path);

  // Window menu.
  void Cascade();
  void TileHorizontally();
  void TileVertically();
  void ArrangeIcons();
  void FillWindowList(QMenu* menu);

  // Options and help.
  void ShowOptions();
  void RefreshTagColors();
  // Colours a document's tags by the preferences, with the status texts.
  void ColorizeDocument(EditSurface& editor);
  void ShowHelp(int topic);
  void ShowAbout();
  // The four recent-file items (a separator and four hidden entries).
  void AddRecentFileItems(QMenu* menu, QObject* owner);

  // Status bar.
  void ShowSize(long length);
  void ShowPosition(long position);
  void ShowTime();
  void ShowMessage(const std::string& text);
  void OnMouseOverEditor();
  void InsertDateAndTime();

  // Called once, when the first document window has painted.
  void OnFirstDocumentPainted(std::function<void()> callback) { firstPaint_ = std::move(callback); }
  // Supplies the tag reference page of the help.
  void SetTagReference(std::function<std::string()> page) { tagReference_ = std::move(page); }

  PreferencesContext MakePreferencesContext();
  void LoadPreferences();
  // The main window's geometry as the "Window" section stores it, in twips.
  void WritePlacement();
  void ApplyPlacement();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Tile(bool horizontally);
  void OnSubWindowActivated(QMdiSubWindow* sub);
  void OnDocumentClosed(int slot);
  void ShowMenusFor(DocumentWindow* doc);
  void BuildShortMenus();
  void BuildStatusBar();
  void NewPage(bool longForm, bool quickColors);
  // Makes the current folder the working folder, or the home folder when the
  // stored one does not exist.
  void EnterWorkingFolder();

  AppState& state_;
  Services& services_;
  QMdiArea* mdi_;
  std::unique_ptr<DocumentFiles> files_;
  std::vector<QPointer<DocumentWindow>> windows_;  // DocumentWindows, slot n at n - 1
  QList<QMenu*> shortMenus_;
  QLabel* message_ = nullptr;   // Panel3D2
  QLabel* time_ = nullptr;      // Panel3D3
  QLabel* size_ = nullptr;      // Panel3D6
  QLabel* position_ = nullptr;  // SSPanel1
  QPointer<HelpWindow> help_;
  std::vector<std::string> userButtonCaptions_;
  std::function<void()> firstPaint_;
  std::function<std::string()> tagReference_;
};

}  // namespace qm
