#pragma once

#include <QWidget>

namespace qm {

class CustomFramesModel;
class FrameMakerModel;
class FramePropsModel;
class FramesChooserModel;
class QtPrompts;
class Workspace;

// Makes the Frames chooser ("Frames"), Frame Maker ("FrameMaker"), Frame
// Properties ("FrameProps") and Custom-Made Frames ("CstmFrame") available
// through the program's prompts; they write into `workspace`'s active
// document.
void RegisterFrameDialogs(QtPrompts& prompts, Workspace& workspace);

// Each dialog, run modally over its model; true when it finished.
bool RunFramesChooser(QWidget* parent, FramesChooserModel& model);
bool RunFrameMakerDialog(Workspace& workspace, QWidget* parent, FrameMakerModel& model);
bool RunFramePropsDialog(Workspace& workspace, QWidget* parent, FramePropsModel& model);
bool RunCustomFramesDialog(Workspace& workspace, QWidget* parent, CustomFramesModel& model);

}  // namespace qm
