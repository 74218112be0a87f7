#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <string>

class QLineEdit;
class QTimer;
class QWidget;

namespace qm {

struct TooltipRow;

// The toolbar's own tooltips: moving over a button makes its tooltip the
// target (`TooltipTarget`) and starts the 400 ms timer (`Timer1`); each tick
// shows the target's text in the pale yellow box `txtToolTip` next to its
// button, so the box follows the mouse from button to button at the next
// tick. Moving over the strip's or the palette's background, the status
// bar, the box itself or a document's edit control puts it away, as does a
// click on a button that opens something.
class ToolbarTooltips : public QObject {
 public:
  // `strip` holds the box; `showMessage` writes the status bar's message panel.
  ToolbarTooltips(QWidget* strip, std::function<void(const std::string&)> showMessage);

  // A button with a tooltip: moving over it while it is enabled targets it.
  void AddButton(QWidget* button, const TooltipRow& row);
  // The background of the strip or the palette: moving over it hides the box
  // and shows the help hint.
  void AddBackground(QWidget* widget);
  // The status bar: moving over it hides the box and empties the message.
  void AddStatusBar(QWidget* bar);
  // A document's edit control (its viewport): moving over it hides the box.
  void AddEditor(QWidget* viewport);

  // A button was clicked; the ones that open something hide the box.
  void Clicked(const std::string& button);
  void Hide();
  // One tick of the timer: the box shows the target's tooltip.
  void Tick();

  int TooltipTarget() const { return target_; }
  QLineEdit* box() const { return box_; }
  QTimer* timer() const { return timer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Area { Button, Background, StatusBar, Editor, Box };
  void Watch(QWidget* widget, Area area);
  // Whether a move over `background` is really over one of its enabled buttons.
  bool OverEnabledButton(QWidget* background, QEvent* event) const;

  QWidget* strip_;
  std::function<void(const std::string&)> showMessage_;
  QLineEdit* box_;
  QTimer* timer_;
  int target_ = 0;
  std::map<QObject*, Area> areas_;
  std::map<QObject*, const TooltipRow*> rows_;
  std::map<int, QWidget*> buttons_;  // by tooltip number
};

}  // namespace qm
