/*
 * Paints how an applet box sits against a line of text for one alignment name. SetAlign stores the
 * name and schedules a repaint; paintEvent then reads it, with ShowsRedBox choosing between the
 * margin layout and the baseline layout and NeighbourText supplying the matching text. An empty or
 * unknown name takes the baseline layout and is drawn like the default bottom alignment.
 */
#include "builders/applet_preview_widget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

#include "builders/applet_builder.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 92;
// The line: the red box stands on the baseline and is the tallest item.
constexpr int kRedTop = 12;
constexpr int kBaseline = 72;
constexpr int kRedWidth = 36;
constexpr int kAppletWidth = 64;
constexpr int kAppletHeight = 26;

}  // namespace

AppletPreviewWidget::AppletPreviewWidget(QWidget* parent) : QWidget(parent) {
  setObjectName("AlignPicture");
  setMinimumSize(kWidth, kHeight);
}

QSize AppletPreviewWidget::sizeHint() const { return {kWidth, kHeight}; }

void AppletPreviewWidget::SetAlign(const QString& item) {
  align_ = item;
  update();
}

bool AppletPreviewWidget::ShowsRedBox() const { return align_ != "Left" && align_ != "Right"; }

QString AppletPreviewWidget::NeighbourText() const {
  return Ui(ShowsRedBox() ? AppletModel::kNeighbour : AppletModel::kNeighbourWrapped);
}

void AppletPreviewWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(rect(), palette().base());
  const QFontMetrics fm(font());
  const QColor red(200, 0, 0), blue(0, 0, 200);

  auto drawApplet = [&](const QRect& box) {
    p.fillRect(box, blue);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, "Applet");
  };

  if (!ShowsRedBox()) {
    // At a margin, with the text wrapped in the rest of the width.
    const bool left = align_ == "Left";
    const QRect applet(left ? 6 : width() - 6 - kAppletWidth, 8, kAppletWidth, kAppletHeight * 2);
    drawApplet(applet);
    // QRect::right() is left + width - 1, so at the left margin the applet ends at 69 and the text
    // starts at 79. With a width of 360 the text is 268 wide and stops short of either edge.
    const QRect textArea(left ? applet.right() + 10 : 6, 8, width() - kAppletWidth - 28, height() - 16);
    p.setPen(palette().text().color());
    QTextOption wrap(left ? Qt::AlignLeft : Qt::AlignRight);
    wrap.setWrapMode(QTextOption::WordWrap);
    p.drawText(textArea, NeighbourText(), wrap);
    return;
  }

  const QRect redBox(6, kRedTop, kRedWidth, kBaseline - kRedTop);
  p.fillRect(redBox, red);
  // Where the applet's top goes, by the item.
  const int textTop = kBaseline - fm.ascent();
  // An applet top of 72 - 26 = 46 rests its lower edge on the baseline. Middle gives 72 - 13 = 59,
  // and Absmiddle 41 - 13 = 28 from the red box's centre. Absbottom also comes to 46, because the
  // red box itself stands on the baseline.
  int top = kBaseline - kAppletHeight;  // Bottom(Default), Baseline
  if (align_ == "Top")
    top = kRedTop;
  else if (align_ == "Middle")
    top = kBaseline - kAppletHeight / 2;
  else if (align_ == "Texttop")
    top = textTop;
  else if (align_ == "Absmiddle")
    top = redBox.center().y() - kAppletHeight / 2;
  else if (align_ == "Absbottom")
    top = redBox.bottom() + 1 - kAppletHeight;
  const QRect applet(redBox.right() + 8, top, kAppletWidth, kAppletHeight);
  drawApplet(applet);
  p.setPen(palette().text().color());
  // This drawText overload takes the left end of the text's baseline, not a top corner, so
  // kBaseline is passed unchanged.
  p.drawText(QPoint(applet.right() + 8, kBaseline), NeighbourText());
  // The baseline, faintly, so that Middle and Baseline can be told apart.
  p.setPen(QPen(palette().mid().color(), 1, Qt::DotLine));
  p.drawLine(0, kBaseline, width(), kBaseline);
}

}  // namespace qm
