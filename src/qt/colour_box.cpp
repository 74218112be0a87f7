/*
 * Turns a left click into a question to the chooser and shows the answer twice, as text in the
 * field and as the box's background.
 */
#include "qt/colour_box.h"

#include <QLineEdit>
#include <QMouseEvent>

#include "qt/qt_text.h"

namespace qm {

ColourBox::ColourBox(QLineEdit* field, std::function<std::optional<std::string>()> choose, QWidget* parent)
    : QFrame(parent), field_(field), choose_(std::move(choose)) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setFixedSize(22, 22);
  setCursor(Qt::PointingHandCursor);
  // Without this, Qt would not fill the box with the Window colour that Paint sets.
  setAutoFillBackground(true);
}

void ColourBox::Paint(const std::string& hex) {
  // The digits ff0000 become #ff0000; text that QColor cannot read leaves the old colour.
  const QColor colour(QString("#") + Ui(hex));
  if (!colour.isValid()) return;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colour);
  setPalette(palette);
}

void ColourBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !choose_) return QFrame::mousePressEvent(event);
  const std::optional<std::string> hex = choose_();
  if (!hex) return;
  // The field may be null; then only the box is painted.
  if (field_) {
    field_->setText(Ui(*hex));
    field_->setFocus();
  }
  Paint(*hex);
}

}  // namespace qm
