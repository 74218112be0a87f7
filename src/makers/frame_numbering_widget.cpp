#include "makers/frame_numbering_widget.h"

#include <QPainter>

namespace qm {

FrameNumbering::FrameNumbering(QWidget* parent) : QWidget(parent) {
  setObjectName("Picture1");
  setFixedSize(91, 70);
}

void FrameNumbering::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect page = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(page, Qt::white);
  painter.setPen(Qt::black);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const QRect cell(QPoint(page.left() + page.width() * column / 3, page.top() + page.height() * row / 3),
                       QPoint(page.left() + page.width() * (column + 1) / 3, page.top() + page.height() * (row + 1) / 3));
      painter.drawRect(cell);
      painter.drawText(cell, Qt::AlignCenter, QString::number(row * 3 + column + 1));
    }
  }
}

}  // namespace qm
