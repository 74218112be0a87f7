#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qm {

// Places a dialog in the middle of the screen its parent is on (or the
// primary screen), at its preferred size.
inline void CentreOnScreen(QWidget& dialog) {
  dialog.adjustSize();
  QScreen* screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = dialog.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  dialog.move(frame.topLeft());
}

}  // namespace qm
