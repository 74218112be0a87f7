#pragma once

#include <string>

namespace qm {

class Clock;
class Launcher;
class Prompts;
class SettingsStore;

// The seams through which the program reaches the outside world.
struct Services {
  Prompts& prompts;
  SettingsStore& settings;
  Launcher& launcher;
  Clock& clock;
};

// The program-wide state, owned by the application and passed by reference.
struct AppState {
  // The document named on the command line, opened at the end of start-up.
  std::string commandLineDocument;
};

}  // namespace qm
