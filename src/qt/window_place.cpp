#include "qt/window_place.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qm {
namespace {

// Moves `r` so that as much of it as possible lies on `screen`, its top-left
// corner always on it (the caption can be grabbed).
QRect KeptOn(QRect r, const QRect& screen) {
  if (screen.isEmpty()) return r;
  r.moveLeft(std::max(screen.left(), std::min(r.left(), screen.right() + 1 - r.width())));
  r.moveTop(std::max(screen.top(), std::min(r.top(), screen.bottom() + 1 - r.height())));
  return r;
}

}  // namespace

QRect CentredOver(QSize size, const QRect& owner, const QRect& screen) {
  QRect r(QPoint(0, 0), size);
  r.moveCenter(owner.center());
  return KeptOn(r, screen);
}

QRect ClearOf(QSize size, const QRect& owner, const QRect& screen, const QRect& avoid) {
  constexpr int kGap = 8;
  QRect r(QPoint(0, 0), size);
  const int top = std::clamp(owner.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
  // Beside the owner, on the side with more room, when the window fits there.
  const int roomRight = screen.right() - owner.right() - kGap;
  const int roomLeft = owner.left() - screen.left() - kGap;
  if (std::max(roomRight, roomLeft) >= size.width()) {
    r.moveTopLeft(roomRight >= roomLeft ? QPoint(owner.right() + 1 + kGap, top)
                                        : QPoint(owner.left() - kGap - size.width(), top));
    return r;
  }
  // Over the owner, centred across, and above or below the text to keep clear.
  r.moveCenter(owner.center());
  if (!avoid.isEmpty() && r.intersects(avoid)) {
    const int roomAbove = avoid.top() - std::max(owner.top(), screen.top());
    const int roomBelow = std::min(owner.bottom(), screen.bottom()) - avoid.bottom();
    if (roomBelow >= roomAbove)
      r.moveTop(avoid.bottom() + 1 + kGap);
    else
      r.moveBottom(avoid.top() - 1 - kGap);
  }
  return KeptOn(r, screen);
}

QWidget* PromptOwner(QWidget* fallback) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return fallback;
}

void PlaceOverOwner(QWidget& window, const QWidget* owner) {
  if (!owner) return;
  if (!window.isVisible()) window.adjustSize();
  const QScreen* screen = owner->screen();
  const QRect area = screen ? screen->availableGeometry() : QRect();
  // The frame (caption and borders) is part of what is centred; before the
  // first show it is not known yet and counts as nothing.
  const QRect where = CentredOver(window.frameGeometry().size(), owner->frameGeometry(), area);
  window.move(where.topLeft());
}

int ExecOverOwner(QDialog& dialog, const QWidget* owner) {
  // Modal before it shows: a window's modality is fixed when it is shown.
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  PlaceOverOwner(dialog, owner);
  return dialog.exec();
}

}  // namespace qm
