/*
 * Routes each of the four dialog models to the function that runs its dialog and hands the bool
 * back unchanged. The chooser's function gets only the parent and the model; the other three also
 * take the workspace.
 */
#include "makers/frame_dialogs.h"

#include "makers/frame_chooser.h"
#include "makers/frame_custom.h"
#include "makers/frame_maker.h"
#include "makers/frame_props.h"

namespace qm {

template <>
bool RunDialog(Workspace&, QWidget* parent, FramesChooserModel& model) {
  return RunFramesChooser(parent, model);
}
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, FrameMakerModel& model) {
  return RunFrameMakerDialog(workspace, parent, model);
}
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, FramePropsModel& model) {
  return RunFramePropsDialog(workspace, parent, model);
}
template <>
bool RunDialog(Workspace& workspace, QWidget* parent, CustomFramesModel& model) {
  return RunCustomFramesDialog(workspace, parent, model);
}

}  // namespace qm
