#pragma once

class QWidget;

namespace qm {

class AppletModel;
class AppletParamModel;
class CharFormatModel;
class QtPrompts;
class RuleModel;
class Workspace;

// Makes the multimedia and character dialogs available through the
// program's prompts: "BGSound", "Marquee", "EMBEDITEM", "Applet",
// "Parametr", "HRForm", "Vowels" and "FormatChar". They write into
// `workspace`'s active document.
void RegisterMediaDialogs(QtPrompts& prompts, Workspace& workspace);

// The dialogs that live in files of their own; each runs modally and
// returns true when it was accepted.
bool RunAppletDialog(Workspace& workspace, QWidget* parent, AppletModel& model);
bool RunAppletParamDialog(Workspace& workspace, QWidget* parent, AppletParamModel& model);
bool RunRuleDialog(Workspace& workspace, QWidget* parent, RuleModel& model);
bool RunSpecialCharsDialog(Workspace& workspace, QWidget* parent);
bool RunCharFormatDialog(Workspace& workspace, QWidget* parent, CharFormatModel& model);

}  // namespace qm
