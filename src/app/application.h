#pragma once

#include <memory>

#include "base/app_state.h"
#include "base/clock.h"
#include "base/settings_store.h"
#include "qt/process_launcher.h"
#include "qt/qt_prompts.h"

namespace qm {

class MainWindow;

// Owns the program-wide state, the real seams and the main window.
class Application {
 public:
  explicit Application(std::unique_ptr<SettingsStore> settings);
  ~Application();

  AppState& state() { return state_; }
  Services& services() { return services_; }
  MainWindow& mainWindow() { return *mainWindow_; }

 private:
  std::unique_ptr<SettingsStore> settings_;
  QtPrompts prompts_;
  ProcessLauncher launcher_;
  SystemClock clock_;
  Services services_;
  AppState state_;
  std::unique_ptr<MainWindow> mainWindow_;
};

// Runs the program: checks for a display, starts Qt, shows the main window
// and returns the exit code.
int RunApplication(int argc, char** argv);

}  // namespace qm
