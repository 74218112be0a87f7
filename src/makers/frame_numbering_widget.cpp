#include "makers/frame_numbering_widget.h"

#include <QPainter>

namespace qm {

FrameNumbering::FrameNumbering(QWidget* parent) : QWidget(parent) {
  setObjectName("Picture1");
  setFixedSize(91, 70);
}

void FrameNumbering::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(Qt::black);
  // The lines sit on pixels 0 to width - 1 (height - 1), so the outer
  // border is drawn on all four sides, inside the widget.
  const int right = width() - 1;
  const int bottom = height() - 1;
  auto x = [right](int line) { return right * line / 3; };
  auto y = [bottom](int line) { return bottom * line / 3; };
  for (int line = 0; line <= 3; ++line) {
    painter.drawLine(x(line), 0, x(line), bottom);
    painter.drawLine(0, y(line), right, y(line));
  }
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      painter.drawText(QRect(QPoint(x(column), y(row)), QPoint(x(column + 1), y(row + 1))), Qt::AlignCenter,
                       QString::number(row * 3 + column + 1));
}

}  // namespace qm
