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
// The Applet, Applet Parameter, Rule, Special Characters and Format
// Character dialogs are defined in files of their own.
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

}  // namespace qm
