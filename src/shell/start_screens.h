#pragma once

#include <functional>

#include "base/prompts.h"

namespace qm {

// The main-menu screen's answers.
struct MainMenuModel : DialogModel {
  bool webWizard = false;      // "Use Web Wizard" was chosen
  bool dontShowAgain = false;  // the check box was ticked when the screen closed
  std::function<void(int topic)> openHelp;
};

// The Start screen's answer: 1 for a new document, 0 for opening one. Its
// close box leaves the value as it was.
struct StartScreenModel : DialogModel {
  int newPageMode = 0;
};

inline constexpr const char* kMainMenuDialog = "mainmenu";
inline constexpr const char* kStartDialog = "Start";

}  // namespace qm
