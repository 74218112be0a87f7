/*
 * Gives a scroll bar keyboard focus, arrow keys that work alike in both orientations, and a
 * visible focus frame.
 */
#include "makers/keyboard_scroll_bar_widget.h"

#include <QKeyEvent>
#include <QPainter>

namespace qm {

KeyboardScrollBar::KeyboardScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void KeyboardScrollBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: triggerAction(SliderSingleStepSub); return;
    case Qt::Key_Down:
    case Qt::Key_Right: triggerAction(SliderSingleStepAdd); return;
    default: QScrollBar::keyPressEvent(event);
  }
}

void KeyboardScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 2));
  // The inset leaves room for the two-pixel pen, so the frame is not cut off at the widget's edge.
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

}  // namespace qm
