#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "base/command_table.h"

class QMainWindow;
class QTabWidget;
class QToolButton;

namespace qm {

class ToolbarButtons;
class ToolbarTooltips;
class Workspace;

// The main window's toolbar strip (Picture1): the two fixed rows of picture
// buttons and, to their right, the tag palette SSTab1 with its six pages,
// "Forms" in front at start. Every button is a row of the command table's
// toolbar bar and runs that row's command; a button is enabled while the
// program's toolbar state enables it and its command has a handler. The
// Custom page's five user buttons show the captions set by
// SetUserButtonCaption (from the preferences, whenever they are loaded).
class ToolbarStrip : public QWidget {
 public:
  ToolbarStrip(Workspace& workspace, const CommandHandlers& handlers, ToolbarButtons& buttons,
               QWidget* parent = nullptr);

  // User button 0..4 of the Custom page.
  void SetUserButtonCaption(int button, const std::string& caption);
  // Moving over these puts the tooltip away.
  void WatchStatusBar(QWidget* bar);
  void WatchEditor(QWidget* viewport);

  ToolbarTooltips& tooltips() { return *tooltips_; }
  QTabWidget* palette() const { return palette_; }

 private:
  QToolButton* MakeButton(QWidget* parent, std::size_t row);

  Workspace& workspace_;
  const CommandHandlers& handlers_;
  std::vector<CommandRow> rows_;
  ToolbarTooltips* tooltips_;
  QTabWidget* palette_;
  std::vector<QToolButton*> userButtons_;
};

// Puts a toolbar strip along the top of `window`, fixed in place.
ToolbarStrip* InstallToolbarStrip(QMainWindow& window, Workspace& workspace, const CommandHandlers& handlers,
                                  ToolbarButtons& buttons);

}  // namespace qm
