#pragma once

#include "qt/modal_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace qm {

class AdvancedImageModel;
class Workspace;

// Advanced Inline Image (Video), opened from Insert Inline Image: the clip
// and its folder, Loop, Start and VCR Controls, and the ISMAP and USEMAP
// boxes (one at a time) with the map name. OK, and Enter in the clip and
// folder boxes, the two lists and the VCR Controls box, runs
// ApplyAdvancedImage and closes; Enter elsewhere does nothing. It writes
// nothing into the document.
class AdvancedImageDialog : public ModalDialog {
 public:
  AdvancedImageDialog(Workspace& workspace, AdvancedImageModel& model, QWidget* parent);

 private:
  QWidget* VideoFrame();
  QWidget* MapFrame();
  void RunOk();

  Workspace& workspace_;
  AdvancedImageModel& model_;
  QLineEdit* clip_ = nullptr;
  QLineEdit* clipFolder_ = nullptr;
  QComboBox* loop_ = nullptr;
  QComboBox* start_ = nullptr;
  QCheckBox* controls_ = nullptr;
  QCheckBox* serverMap_ = nullptr;
  QCheckBox* clientMap_ = nullptr;
  QLabel* mapLabel_ = nullptr;
  QLineEdit* mapName_ = nullptr;
};

}  // namespace qm
