#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/workspace.h"
#include "shell/toolbar_buttons.h"

class QMdiArea;
class QMenu;

namespace qm {

class DocumentMenus;
class DocumentRegistry;
class DocumentWindow;
class FilePane;
class HelpWindow;
class LivePreviewHost;
class RecoveryHost;
class StatusPanels;
class ToolbarStrip;
class ToolboxHost;
struct PreferencesContext;

// The program's frame (object name MDIForm1), captioned "Quillmark 97": the
// document windows in its client area, the status bar below. While no
// document window is open it shows its own short menu bar (File, Options,
// Help); otherwise the shared document menus with the active window's state.
// It is the Workspace the commands run over.
class MainWindow : public QMainWindow, public Workspace {
  Q_OBJECT

 public:
  MainWindow(AppState& state, Services& services, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The handlers of the command table. The subsystems' handlers are
  // registered by the constructor, before any menu is built: a row without a
  // handler at that time is built disabled.
  CommandHandlers& handlers() { return handlers_; }

  // The start-up sequence: preferences, placement, start screens, the first
  // document window, the command line's document.
  void Start();

  // Workspace.
  AppState& state() override { return state_; }
  Services& services() override { return services_; }
  int ActiveSlot() override;
  EditSurface* EditorInSlot(int slot) override;
  EditSurface& CreateDocumentWindow(int slot, const std::string& caption) override;
  std::string Caption(int slot) override;
  void SetCaption(int slot, const std::string& caption) override;
  void ActivateDocument(int slot) override;
  void CloseDocument(int slot) override;
  bool CloseAllDocuments() override;
  MenuVisibility* MenusOf(int slot) override;
  void SetToolboxChecked(int slot, bool checked) override;
  void Quit() override;
  void EnableToolbarButtons() override { toolbarButtons_.EnableToolbarButtons(); }
  void DisableToolbarButtons() override { toolbarButtons_.DisableToolbarButtons(); }
  void ShowRecentFiles(const std::vector<std::string>& captions) override;
  void ShowMessage(const std::string& text) override;
  void ShowSize(long length) override;
  void ShowTime() override;
  void ShowHelp(int topic) override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  RecoveryKeeper* recovery() override;
  RecoveryHost& recoveryHost() { return *recovery_; }

  // Document windows as windows.
  DocumentWindow* NewDocument();
  DocumentWindow* ActiveDocument() const;
  DocumentWindow* DocumentInSlot(int slot) const;
  DocumentRegistry& documents() { return *documents_; }
  StatusPanels& panels() { return *panels_; }
  ToolbarStrip& toolbar() { return *toolbar_; }
  // Which toolbar buttons are on; the strip's buttons follow it.
  const ToolbarButtons& toolbarButtons() const { return toolbarButtons_; }
  DocumentMenus& documentMenus() { return *documentMenus_; }
  ToolboxHost& toolbox() { return *toolbox_; }
  // The file pane, once start-up has laid it out.
  FilePane* filePane() { return filePane_; }
  // The short menus shown while no document is open.
  const QList<QMenu*>& mainMenus();

  void ShowOptions();
  void ShowAbout();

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
  void RegisterWindowCommands();
  void OnActivated(DocumentWindow* doc);
  void OnDocumentClosed(int slot);
  void ShowMenusFor(DocumentWindow* doc);

  AppState& state_;
  Services& services_;
  CommandHandlers handlers_;
  ToolbarButtons toolbarButtons_;
  QMdiArea* mdi_;
  DocumentRegistry* documents_;
  StatusPanels* panels_;
  ToolbarStrip* toolbar_ = nullptr;
  ToolboxHost* toolbox_ = nullptr;
  LivePreviewHost* livePreview_ = nullptr;  // made on first use
  FilePane* filePane_ = nullptr;
  std::unique_ptr<DocumentMenus> documentMenus_;
  QWidget* mainMenuHolder_;
  QList<QMenu*> mainMenus_;
  bool mainMenusBuilt_ = false;
  // The document whose menu state the shared menus show, and whether the
  // menu bar holds the document menus (rather than the short ones).
  DocumentWindow* shownFor_ = nullptr;
  bool documentMenusShown_ = false;
  QPointer<HelpWindow> help_;
  std::vector<std::string> userButtonCaptions_;
  std::function<void()> firstPaint_;
  std::function<std::string()> tagReference_;
  RecoveryHost* recovery_;
};

}  // namespace qm
