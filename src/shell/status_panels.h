#pragma once

#include <QObject>

#include <functional>
#include <string>

class QLabel;
class QStatusBar;

namespace qm {

class Clock;

// The status bar's panels: the message (Panel3D2), the time of the last
// change (Panel3D3, a click on it calls `onTimeClicked`), the size
// (Panel3D6) and the caret position (SSPanel1).
class StatusPanels : public QObject {
 public:
  StatusPanels(QStatusBar* bar, const Clock& clock, std::function<void()> onTimeClicked);

  void ShowSize(long length);
  void ShowPosition(long position);
  void ShowTime();
  void ShowMessage(const std::string& text);
  // With no document left, the size and position panels are emptied.
  void ClearDocumentFigures();
  // The mouse over a document: the help hint and the time.
  void OnMouseOverEditor();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const Clock& clock_;
  std::function<void()> onTimeClicked_;
  QLabel* message_;
  QLabel* time_;
  QLabel* size_;
  QLabel* position_;
};

}  // namespace qm
