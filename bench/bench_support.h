/*
 * Gives the benchmarks two settings in which editor code runs unattended: a workspace over one
 * in-memory document without windows, and a real main window. Both build their own state and the
 * same four services, with prompts that return at once, so no dialog can hold up a timed loop.
 * What the windowed runs share is the application object, which has to exist before the first
 * widget and is made on the first call for it.
 */
#pragma once

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_state.h"
#include "base/clock.h"
#include "base/launcher.h"
#include "base/memory_edit_surface.h"
#include "base/memory_settings_store.h"
#include "base/prompts.h"
#include "base/workspace.h"
#include "shell/main_window.h"

namespace qm::bench {

// The widgets need one application object for the whole run, on the
// offscreen platform unless the caller chose another.
inline QApplication& App() {
  // QApplication keeps a reference to argc and uses argv for its whole life, so these are static
  // rather than locals of the first call.
  static int argc = 1;
  static char name[] = "quillmark_bench";
  static char* argv[] = {name, nullptr};
  // Initialised ahead of app below, because Qt picks its platform from this variable while
  // QApplication is being constructed.
  static const bool platformSet = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
  }();
  (void)platformSet;
  static QApplication app(argc, argv);
  return app;
}

// Prompts that answer nothing: the benchmark page has no broken values.
class SilentPrompts : public qm::Prompts {
 public:
  // The answer is Ok whatever buttons were offered, so a yes-or-no question gets Ok too.
  qm::MessageAnswer Message(std::string_view, std::string_view, qm::MessageButtons, qm::MessageIcon) override {
    return qm::MessageAnswer::Ok;
  }
  std::optional<std::string> OpenFile(const qm::FileDialogRequest&) override { return {}; }
  std::optional<std::string> SaveFile(const qm::FileDialogRequest&) override { return {}; }
  std::optional<qm::Rgb> ChooseColor(qm::Rgb) override { return {}; }
  std::optional<qm::FontChoice> ChooseFont(const qm::FontChoice&) override { return {}; }
  std::optional<std::string> ChooseFolder(std::string_view) override { return {}; }
  void Beep() override {}
  void SetBusy(bool) override {}
  bool RunModal(std::string_view, qm::DialogModel&) override { return false; }
  bool CanRunModal(std::string_view) const override { return false; }
  void ShowModeless(std::string_view, const qm::DialogModel&) override {}
  void CloseModeless(std::string_view) override {}
  bool RaiseModeless(std::string_view) override { return false; }
};

// One document over the memory surface and silent seams, without windows.
class MemoryWorkspace : public Workspace {
 public:
  AppState& state() override { return state_; }
  Services& services() override { return services_; }
  int ActiveSlot() override { return 1; }
  // Slot 1 is the one slot with an editor, matching ActiveSlot; any other number gives null.
  EditSurface* EditorInSlot(int slot) override { return slot == 1 ? &editor : nullptr; }
  // Makes nothing new: whatever slot is asked for, the caller gets the same editor with its
  // present text.
  EditSurface& CreateDocumentWindow(int, const std::string&) override { return editor; }
  std::string Caption(int) override { return {}; }
  void SetCaption(int, const std::string&) override {}
  void ActivateDocument(int) override {}
  void CloseDocument(int) override {}
  bool CloseAllDocuments() override { return true; }
  MenuVisibility* MenusOf(int) override { return nullptr; }
  void SetToolboxChecked(int, bool) override {}
  void Quit() override {}
  void EnableToolbarButtons() override {}
  void DisableToolbarButtons() override {}
  void ShowRecentFiles(const std::vector<std::string>&) override {}
  void ShowMessage(const std::string&) override {}
  void ShowSize(long) override {}
  void ShowTime() override {}
  void ShowHelp(int) override {}
  std::string ClipboardText() override { return {}; }
  void SetClipboardText(const std::string&) override {}

  MemoryEditSurface editor;

 private:
  SilentPrompts prompts_;
  MemorySettingsStore settings_;
  RecordingLauncher launcher_;
  FixedClock clock_{DateTime{}};
  // Services holds references, so it is declared after the four objects it binds, in the order
  // prompts, settings, launcher, clock.
  Services services_{prompts_, settings_, launcher_, clock_};
  AppState state_;
};

// A shown main window over silent seams, with one document when asked,
// as after start-up.
struct Program {
  SilentPrompts prompts;
  MemorySettingsStore settings;
  RecordingLauncher launcher;
  FixedClock clock{DateTime{}};
  Services services{prompts, settings, launcher, clock};
  AppState state;
  // A pointer, so that the window can be built after App() has run and be destroyed before the
  // state and services it was given.
  std::unique_ptr<MainWindow> window;

  explicit Program(bool withDocument = true, const std::string& colorTags = "off") {
    App();
    // Set before the window and its document are made, so that both start with this value.
    state.preferences.ColorTags = colorTags;
    window = std::make_unique<MainWindow>(state, services);
    window->resize(800, 600);
    window->show();
    if (withDocument) window->NewDocument();
    // Works off the events queued by showing the window, which would otherwise land in the
    // caller's first timed pass.
    QApplication::processEvents();
  }
  ~Program() {
    // Slots count from 1 up to and including UpperBound. With the flags cleared, closing finds no
    // document marked as changed.
    for (int s = 1; s <= state.DocumentStates.UpperBound(); ++s) state.DocumentStates[s].Dirty = false;
    window->close();
    window.reset();
    // Events left over from closing are handled here instead of in the next benchmark.
    QApplication::processEvents();
  }
};

}  // namespace qm::bench
