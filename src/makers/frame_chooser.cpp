/*
 * Runs the frames chooser and the maker picked in it: the custom-made templates open from within
 * the running chooser, while the do-it-yourself maker opens only after the chooser has returned,
 * and only when there is an active editor.
 */
#include "makers/frame_chooser.h"

#include "base/app_state.h"
#include "base/workspace.h"
#include "makers/frame_custom.h"
#include "makers/frame_maker.h"

namespace qm {

void FramesChooserModel::ChooseCustomMade() {
  choice_ = Choice::CustomMade;
  CustomFramesModel model;
  workspace_.services().prompts.RunModal("CstmFrame", model);
}

void OpenFramesChooser(Workspace& ws) {
  FramesChooserModel chooser(ws);
  ws.services().prompts.RunModal("Frames", chooser);
  if (chooser.choice() != FramesChooserModel::Choice::DoItYourself || !ws.ActiveEditor()) return;
  FrameMakerModel maker;
  ws.services().prompts.RunModal("FrameMaker", maker);
}

}  // namespace qm
