#pragma once

#include "qt/dialog_registry.h"

namespace qm {

class AppletModel;
class AppletParamModel;
class BackgroundSoundModel;
class CharFormatModel;
class EmbeddedObjectModel;
class MarqueeModel;
class RuleModel;
class SpecialCharsModel;

// Background Sound ("BGSound"), Marquee ("Marquee"), Embedded Object
// ("EMBEDITEM"), Applet ("Applet"), Applet Parameter ("Parametr"),
// Horizontal Rule ("HRForm"), Special Characters ("Vowels") and Format
// Character ("FormatChar"); they write into the workspace's active document.
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, BackgroundSoundModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, MarqueeModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, EmbeddedObjectModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, AppletModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, AppletParamModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, RuleModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, SpecialCharsModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, CharFormatModel& model);

// The dialogs that live in files of their own; each runs modally and
// returns true when it was accepted.
bool RunAppletDialog(Workspace& workspace, QWidget* parent, AppletModel& model);
bool RunAppletParamDialog(Workspace& workspace, QWidget* parent, AppletParamModel& model);
bool RunRuleDialog(Workspace& workspace, QWidget* parent, RuleModel& model);
bool RunSpecialCharsDialog(Workspace& workspace, QWidget* parent);
bool RunCharFormatDialog(Workspace& workspace, QWidget* parent, CharFormatModel& model);

}  // namespace qm
