#pragma once

#include <QWidget>

#include <map>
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
// A palette page gets its buttons when it is first chosen, so start-up
// builds only what shows.
class ToolbarStrip : public QWidget {
 public:
  ToolbarStrip(Workspace& workspace, const CommandHandlers& handlers, ToolbarButtons& buttons,
               QWidget* parent = nullptr);

  // User button 0..4 of the Custom page; kept until the page is built.
  void SetUserButtonCaption(int button, const std::string& caption);
  // Gives every palette page its buttons now rather than when first chosen.
  void BuildAllPages();
  // Moving over these puts the tooltip away.
  void WatchStatusBar(QWidget* bar);
  void WatchEditor(QWidget* viewport);

  ToolbarTooltips& tooltips() { return *tooltips_; }
  // A narrow main window cuts the strip off at its right rather than
  // growing to fit it.
  QSize minimumSizeHint() const override;
  QTabWidget* palette() const { return palette_; }

 private:
  QToolButton* MakeButton(QWidget* parent, std::size_t row);
  void AddButton(QWidget* holder, std::size_t row);
  void BuildPage(QWidget* page);
  static void ShowUserCaption(QToolButton* button, const std::string& caption);

  Workspace& workspace_;
  const CommandHandlers& handlers_;
  ToolbarButtons& buttons_;
  std::vector<CommandRow> rows_;
  // The pages not chosen yet, with the rows of their buttons.
  std::map<QWidget*, std::vector<std::size_t>> pendingPages_;
  std::vector<std::string> userCaptions_;
  ToolbarTooltips* tooltips_;
  QTabWidget* palette_;
  std::vector<QToolButton*> userButtons_;
};

// Puts a toolbar strip along the top of `window`, fixed in place.
ToolbarStrip* InstallToolbarStrip(QMainWindow& window, Workspace& workspace, const CommandHandlers& handlers,
                                  ToolbarButtons& buttons);

}  // namespace qm
