#pragma once

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/clock.h"
#include "base/command_table.h"
#include "base/launcher.h"
#include "base/memory_edit_surface.h"
#include "base/memory_settings_store.h"
#include "base/menu_visibility.h"
#include "base/workspace.h"
#include "shell/toolbar_buttons.h"
#include "support/scripted_prompts.h"

namespace qm {

// The program without windows: document windows are MemoryEditSurfaces by
// slot, and everything the commands ask of the windows is recorded, so a
// command runs from its handler to the text headless. The seams are the
// scripted prompts, an in-memory store and a fixed clock (7:05 PM, December
// 16, 2026).
class FakeWorkspace : public Workspace {
 public:
  struct Document {
    MemoryEditSurface editor;
    std::string caption;
    std::set<std::string, std::less<>> hidden;  // items its menu level hides
    bool toolboxChecked = false;
  };

  FakeWorkspace();
  ~FakeWorkspace() override;

  AppState& state() override { return appState; }
  Services& services() override { return seams; }
  int ActiveSlot() override { return active; }
  EditSurface* EditorInSlot(int slot) override;
  EditSurface& CreateDocumentWindow(int slot, const std::string& caption) override;
  std::string Caption(int slot) override;
  void SetCaption(int slot, const std::string& caption) override;
  void ActivateDocument(int slot) override;
  // Closes like the real window: the close request first, then the slot is freed.
  void CloseDocument(int slot) override;
  bool CloseAllDocuments() override;
  MenuVisibility* MenusOf(int slot) override;
  void SetToolboxChecked(int slot, bool checked) override;
  void Quit() override { ++quits; }
  void EnableToolbarButtons() override { toolbar.EnableToolbarButtons(); }
  void DisableToolbarButtons() override { toolbar.DisableToolbarButtons(); }
  void ShowRecentFiles(const std::vector<std::string>& captions) override { recentShown = captions; }
  void ShowMessage(const std::string& text) override { statusMessages.push_back(text); }
  void ShowSize(long length) override { sizeShown = length; }
  void ShowTime() override { ++timeShown; }
  void ShowHelp(int topic) override { helpTopics.push_back(topic); }
  RecoveryKeeper* recovery() override { return recoveryKeeper; }
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }

  Document* Doc(int slot);
  // A new document window, made by the New command, showing `caption` and
  // holding `text`; it is the active one.
  void OpenDocument(const std::string& caption, const std::string& text);
  // Runs the handler of the command-table row of that name (document bar
  // first, then the main window's); false when the row has no handler.
  bool Run(std::string_view rowName);

  ScriptedPrompts prompts;
  MemorySettingsStore settings;
  RecordingLauncher launcher;
  FixedClock clock{DateTime{2026, 12, 16, 19, 5, 0}};
  Services seams{prompts, settings, launcher, clock};
  AppState appState;
  CommandHandlers handlers;
  // The main window's toolbar buttons, as the commands turn them on and off.
  ToolbarButtons toolbar;

  std::map<int, std::unique_ptr<Document>> documents;
  int active = 0;
  int quits = 0;
  std::vector<std::string> recentShown;
  std::vector<std::string> statusMessages;
  long sizeShown = -1;
  int timeShown = 0;
  std::vector<int> helpTopics;
  std::string clipboard;
  RecoveryKeeper* recoveryKeeper = nullptr;

 private:
  class Menus;
  std::map<int, std::unique_ptr<Menus>> menus_;
};

}  // namespace qm
