#pragma once

#include <QWidget>

#include <functional>
#include <string_view>
#include <vector>

#include "shell/toolbox_table.h"

class QPushButton;

namespace qm {

// The toolbox (object name ToolBox): a small floating palette of tag
// buttons in five groups, one group showing at a time. It never takes the
// keyboard: its buttons act on the active document and hand the focus back.
class ToolboxWindow : public QWidget {
  Q_OBJECT

 public:
  struct Handlers {
    std::function<void(const ToolboxButtonRow&)> run;  // a tag button was clicked
    std::function<void(std::string_view)> status;      // the mouse is over a button
    std::function<void()> closedByUser;                // closed as a window, not hidden
  };

  ToolboxWindow(Handlers handlers, QWidget* parent);

  // Shows that group's buttons and hides every other one, the three first
  // buttons included, and captions the window after the group.
  void ShowGroup(ToolboxGroup group);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Tag {
    QPushButton* button;
    const ToolboxButtonRow* row;
  };
  Handlers handlers_;
  std::vector<Tag> tags_;
  std::vector<std::pair<QPushButton*, std::string_view>> statusOf_;
};

}  // namespace qm
