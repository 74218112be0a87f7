#include "makers/frame_dialogs.h"

#include "makers/frame_chooser.h"
#include "makers/frame_custom.h"
#include "makers/frame_maker.h"
#include "makers/frame_props.h"
#include "qt/qt_prompts.h"

namespace qm {

void RegisterFrameDialogs(QtPrompts& prompts, Workspace& workspace) {
  prompts.RegisterDialog("Frames", [](QWidget* parent, DialogModel& model) {
    return RunFramesChooser(parent, dynamic_cast<FramesChooserModel&>(model));
  });
  prompts.RegisterDialog("FrameMaker", [&workspace](QWidget* parent, DialogModel& model) {
    return RunFrameMakerDialog(workspace, parent, dynamic_cast<FrameMakerModel&>(model));
  });
  prompts.RegisterDialog("FrameProps", [&workspace](QWidget* parent, DialogModel& model) {
    return RunFramePropsDialog(workspace, parent, dynamic_cast<FramePropsModel&>(model));
  });
  prompts.RegisterDialog("CstmFrame", [&workspace](QWidget* parent, DialogModel& model) {
    return RunCustomFramesDialog(workspace, parent, dynamic_cast<CustomFramesModel&>(model));
  });
}

}  // namespace qm
