#pragma once

#include "qt/dialog_registry.h"

namespace qm {

class CustomFramesModel;
class FrameMakerModel;
class FramePropsModel;
class FramesChooserModel;

// The Frames chooser ("Frames"), Frame Maker ("FrameMaker"), Frame
// Properties ("FrameProps") and Custom-Made Frames ("CstmFrame"); they write
// into the workspace's active document. Each is defined in its dialog's
// own file.
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, FramesChooserModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, FrameMakerModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, FramePropsModel& model);
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, CustomFramesModel& model);

}  // namespace qm
