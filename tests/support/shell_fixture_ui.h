#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "base/app_state.h"
#include "base/clock.h"
#include "base/launcher.h"
#include "base/memory_settings_store.h"
#include "qt/scintilla_edit_surface.h"
#include "shell/document_window.h"
#include "shell/main_window.h"
#include "support/scripted_prompts.h"

namespace qm {

// A main window on the offscreen platform with scripted prompts, an
// in-memory settings store and a fixed clock (7:05 PM, December 16, 2026).
class ShellFixture : public ::testing::Test {
 protected:
  ShellFixture();
  ~ShellFixture() override;

  // Runs start-up with both start screens switched off.
  void StartPlain();
  DocumentWindow& Active();
  std::string ActiveCaption();
  // Closes every window without prompts, so the fixture can end.
  void CloseQuietly();

  ScriptedPrompts prompts;
  MemorySettingsStore settings;
  RecordingLauncher launcher;
  FixedClock clock{DateTime{2026, 12, 16, 19, 5, 0}};
  Services services{prompts, settings, launcher, clock};
  AppState state;
  std::unique_ptr<MainWindow> window;
};

}  // namespace qm
