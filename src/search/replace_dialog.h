#pragma once

#include "search/search_dialog.h"

namespace qm {

// Replace: Find and Replace boxes, the direction, Match Case, and Find Next
// (enabled while the Find box is not empty), Replace and Replace All (while
// both are not empty) and Cancel. No default button.
class ReplaceDialog : public SearchDialog {
 public:
  ReplaceDialog(Workspace& workspace, QWidget* parent);

  // With a selection taken as the text to find, the Replace box comes first.
  void PutReplaceFirst();

 private:
  void UpdateButtons();
  std::string FindText() const;
  std::string ReplaceText() const;

  QLineEdit* replace_ = nullptr;
  QPushButton* findNext_ = nullptr;
  QPushButton* replaceOne_ = nullptr;
  QPushButton* replaceAll_ = nullptr;
};

}  // namespace qm
