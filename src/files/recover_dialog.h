#pragma once

class QWidget;

namespace qm {

class DialogModel;

// The Recover dialog ("Recover Unsaved Work") over a RecoverModel: the
// documents on offer, one line each, and Recover, Discard or Decide Later
// (also Escape and the close button).
bool RunRecoverDialog(QWidget* parent, DialogModel& model);

}  // namespace qm
