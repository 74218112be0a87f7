#pragma once

#include "search/search_dialog.h"

namespace qm {

// Find: a Find What box, the direction, Match Case, and Find (the default
// button, enabled while the box is not empty) and Cancel.
class FindDialog : public SearchDialog {
 public:
  FindDialog(Workspace& workspace, QWidget* parent);

 private:
  void Find();

  QPushButton* findButton_ = nullptr;
};

}  // namespace qm
