/*
 * Paints a page with two row lines and two column lines that follow the divider values. The
 * setters clamp and store a value and ask for a repaint. Pixel positions are worked out from the
 * stored steps when needed, by way of twips and the widget's logical dpi.
 */
#include "makers/frame_sketch_widget.h"

#include <QPainter>

#include <algorithm>

namespace qm {
namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kRowTwipsPerStep = 35;
constexpr int kColumnTwipsPerStep = 45;
constexpr int kSteps = 100;

}  // namespace

FrameSketch::FrameSketch(QWidget* parent) : QWidget(parent) {
  setObjectName("Picture1");
  // The extra pixel gives step 100 a place: at 96 dpi the rows come to 3500 * 96 / 1440 = 233, the
  // last pixel row of a height of 234.
  setFixedSize(PixelsOfTwips(*this, kColumnTwipsPerStep * kSteps, true) + 1,
               PixelsOfTwips(*this, kRowTwipsPerStep * kSteps, false) + 1);
}

int FrameSketch::PixelsOfTwips(const QWidget& widget, int twips, bool horizontal) {
  const int dpi = horizontal ? widget.logicalDpiX() : widget.logicalDpiY();
  return twips * dpi / kTwipsPerInch;
}

void FrameSketch::SetRowDivider(int which, int value) {
  rows_[static_cast<size_t>(std::clamp(which, 0, 1))] = std::clamp(value, 0, kSteps);
  update();
}

void FrameSketch::SetColumnDivider(int which, int value) {
  columns_[static_cast<size_t>(std::clamp(which, 0, 1))] = std::clamp(value, 0, kSteps);
  update();
}

int FrameSketch::RowLineY(int which) const {
  return PixelsOfTwips(*this, kRowTwipsPerStep * rows_[static_cast<size_t>(std::clamp(which, 0, 1))], false);
}

int FrameSketch::ColumnLineX(int which) const {
  return PixelsOfTwips(*this, kColumnTwipsPerStep * columns_[static_cast<size_t>(std::clamp(which, 0, 1))], true);
}

void FrameSketch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(QPen(Qt::blue, 2));
  for (int which = 0; which < 2; ++which) {
    // The size is fixed at construction but the dpi is read anew, so each line is held to the last
    // pixel.
    const int y = std::min(RowLineY(which), height() - 1);
    const int x = std::min(ColumnLineX(which), width() - 1);
    painter.drawLine(0, y, width(), y);
    painter.drawLine(x, 0, x, height());
  }
}

}  // namespace qm
