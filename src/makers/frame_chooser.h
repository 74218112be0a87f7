#pragma once

#include "base/prompts.h"

namespace qm {

class Workspace;

// The Frames chooser ("Frames"): which maker builds the frameset of the
// page just made for it.
class FramesChooserModel : public DialogModel {
 public:
  enum class Choice { None, DoItYourself, CustomMade };

  explicit FramesChooserModel(Workspace& workspace) : workspace_(workspace) {}

  Choice choice() const { return choice_; }
  // "Do-it-yourself": the chooser closes, then the Frame Maker opens.
  void ChooseDoItYourself() { choice_ = Choice::DoItYourself; }
  // "Custom-made Frames templates": Custom-Made Frames opens over the
  // chooser, which closes after it.
  void ChooseCustomMade();

 private:
  Workspace& workspace_;
  Choice choice_ = Choice::None;
};

// Shows the chooser modally and, for "Do-it-yourself", the Frame Maker after
// it. Closing the chooser leaves the document alone.
void OpenFramesChooser(Workspace& workspace);

}  // namespace qm
