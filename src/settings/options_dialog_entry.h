#pragma once

#include <functional>

class QWidget;

namespace qm {

struct Preferences;
struct PreferencesContext;
struct Services;
class QtPrompts;

// Opens the Options dialog over the program's preferences, modally: loads
// the preferences, lets the user edit the four tabs and carries out the OK
// of the tab it was closed with. `openHelp` opens the help at a topic.
void RunOptionsDialog(QWidget* parent, Preferences& preferences, Services& services, const PreferencesContext& context,
                      std::function<void(int topic)> openHelp);

// Makes the Options dialog's sub-dialogs ("DirForm", "CustomMenufrm")
// available through the program's prompts.
void RegisterSettingsDialogs(QtPrompts& prompts);

}  // namespace qm
