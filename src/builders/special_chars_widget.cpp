#include "builders/special_chars_widget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

#include "qt/qt_text.h"

namespace qm {

SpecialCharsWidget::SpecialCharsWidget(CharTab tab, std::function<void(int, int)> clicked, QWidget* parent)
    : QWidget(parent), tab_(tab), clicked_(std::move(clicked)) {
  const PictureSize size = CharPictureSize(tab);
  setFixedSize(size.width, size.height);
  setCursor(Qt::PointingHandCursor);
}

QSize SpecialCharsWidget::sizeHint() const {
  const PictureSize size = CharPictureSize(tab_);
  return {size.width, size.height};
}

bool SpecialCharsWidget::event(QEvent* event) {
  // Hovering over a sign names the reference it writes.
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const CharCell* cell = CharCellAt(tab_, help->pos().x(), help->pos().y());
    if (cell && !cell->text.empty())
      QToolTip::showText(help->globalPos(), Ui(cell->text), this);
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

void SpecialCharsWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  const QColor line = palette().mid().color();
  // One size for every sign of the picture, filling most of its lowest row;
  // Qt scales the font with the screen, so the signs stay sharp.
  int lowest = height();
  for (const CharRow& row : CharGrid(tab_)) lowest = std::min(lowest, row.below - row.from);
  QFont font = this->font();
  font.setPixelSize(std::max(8, static_cast<int>(std::lround(lowest * 0.7))));
  p.setFont(font);
  for (const CharRow& row : CharGrid(tab_)) {
    for (const CharCell& cell : row.cells) {
      if (cell.sign == 0) continue;
      const QRect box(cell.from, row.from, cell.below - cell.from, row.below - row.from);
      p.setPen(line);
      p.drawRect(box.adjusted(0, 0, -1, -1));
      p.setPen(palette().text().color());
      const char32_t sign = cell.sign;
      p.drawText(box, Qt::AlignCenter, QString::fromUcs4(&sign, 1));
    }
  }
}

void SpecialCharsWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  const int x = static_cast<int>(std::floor(at.x()));
  const int y = static_cast<int>(std::floor(at.y()));
  // A button released after dragging off the picture is no click on it.
  if (!rect().contains(x, y)) return QWidget::mouseReleaseEvent(event);
  if (clicked_) clicked_(x, y);
  event->accept();
}

}  // namespace qm
