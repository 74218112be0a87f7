#pragma once

#include <QDialog>

#include "search/tag_check_command.h"

class QListWidget;
class QListWidgetItem;

namespace qm {

class Workspace;

// The modeless "Check Tags" window: one line per problem the nesting rules
// find in the active document (line, column, message), or "No problems
// found."; Enter or a double-click on a line selects that tag in the
// document, "Check Again" checks the current text again, Close and Escape
// close the window.
class CheckTagsWindow : public QDialog {
 public:
  explicit CheckTagsWindow(Workspace& workspace, QWidget* parent = nullptr);

  // Checks the active document and lists what was found.
  void CheckAgain();

 private:
  void GoTo(const QListWidgetItem* item);

  Workspace& workspace_;
  QListWidget* problems_;
  TagCheckResult result_;
};

}  // namespace qm
