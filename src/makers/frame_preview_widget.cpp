/*
 * Draws a layout as coloured, labelled boxes at a fixed size. SetLayout stores the number and asks
 * for a repaint, and paintEvent then fetches the boxes from CustomLayoutPreview anew, so the
 * layout number is the only state kept.
 */
#include "makers/frame_preview_widget.h"

#include <QPainter>

#include "makers/frame_custom_layouts.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

QColor FillOf(FrameRole role) {
  switch (role) {
    case FrameRole::Top:
    case FrameRole::Bottom: return QColor(0, 128, 128);
    case FrameRole::SideMenu: return QColor(128, 0, 128);
    case FrameRole::Main: break;
  }
  return QColor(255, 255, 224);
}

}  // namespace

FramePreview::FramePreview(QWidget* parent) : QWidget(parent) {
  setObjectName("Picture1");
  setFixedSize(200, 160);
}

void FramePreview::SetLayout(int layout) {
  layout_ = layout;
  update();
}

void FramePreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  // A one-pixel outline is drawn one pixel past its rectangle's right and
  // bottom edges: the last pixel column and row are left for it.
  const QRect page = rect().adjusted(0, 0, -2, -2);
  for (const PreviewBox& box : CustomLayoutPreview(layout_)) {
    // Percentages become pixels in the 198 by 158 page: 25 percent of the width is 198 * 25 / 100
    // = 49. A box ending there and one starting there share that column, so no gap shows between
    // them.
    const QRect area(
        QPoint(page.left() + page.width() * box.left / 100, page.top() + page.height() * box.top / 100),
        QPoint(page.left() + page.width() * box.right / 100, page.top() + page.height() * box.bottom / 100));
    painter.fillRect(area, FillOf(box.role));
    painter.setPen(Qt::black);
    painter.drawRect(area);
    painter.setPen(box.role == FrameRole::Main ? Qt::black : Qt::white);
    painter.drawText(area.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, Ui(PreviewLabel(box.role)));
  }
}

}  // namespace qm
