#include "shell/status_panels.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>

#include <algorithm>

#include "base/clock.h"
#include "base/date_format.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

constexpr const char* kHelpHint = "Press F1 for Help";

// The message panel: in a narrow window its text ends in an ellipsis rather
// than being cut off; text() keeps the whole message.
class MessagePanel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin() + 2, 0, -margin() - 2, 0);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
  }
};

// A number panel grows with its text and never gives way.
void FitToText(QLabel* panel) {
  panel->setMinimumWidth(std::max(panel->property("baseWidth").toInt(), panel->sizeHint().width()));
}

QLabel* Panel(QStatusBar* bar, const char* name, int minWidth, QLabel* label = nullptr) {
  if (!label) label = new QLabel(bar);
  label->setObjectName(name);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setMinimumWidth(minWidth);
  label->setProperty("baseWidth", minWidth);
  return label;
}

}  // namespace

StatusPanels::StatusPanels(QStatusBar* bar, const Clock& clock, std::function<void()> onTimeClicked)
    : QObject(bar),
      clock_(clock),
      onTimeClicked_(std::move(onTimeClicked)),
      message_(Panel(bar, "Panel3D2", 40, new MessagePanel(bar))),
      time_(Panel(bar, "Panel3D3", 64)),
      size_(Panel(bar, "Panel3D6", 72)),
      position_(Panel(bar, "SSPanel1", 64)) {
  // In a narrow window the message panel gives way (clipping its text)
  // rather than running under its neighbours.
  message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  message_->setText(kHelpHint);
  time_->installEventFilter(this);
  time_->setCursor(Qt::PointingHandCursor);
  bar->setObjectName("Picture2");
  bar->addWidget(message_, 1);
  bar->addWidget(time_);
  bar->addWidget(size_);
  bar->addWidget(position_);
  bar->setSizeGripEnabled(false);
}

void StatusPanels::ShowSize(long length) {
  size_->setText(QString(" %1 bytes").arg(length));
  FitToText(size_);
}

void StatusPanels::ShowPosition(long position) {
  position_->setText(QString("Pos: %1").arg(position));
  FitToText(position_);
}

void StatusPanels::ShowTime() {
  time_->setText(Ui(TimeText(clock_.Now())));
  FitToText(time_);
}

void StatusPanels::ClearDocumentFigures() {
  size_->clear();
  position_->clear();
}

void StatusPanels::ShowMessage(const std::string& text) { message_->setText(Ui(text)); }

void StatusPanels::OnMouseOverEditor() {
  message_->setText(kHelpHint);
  ShowTime();
}

bool StatusPanels::eventFilter(QObject* watched, QEvent* event) {
  if (watched == time_ && event->type() == QEvent::MouseButtonPress) {
    if (onTimeClicked_) onTimeClicked_();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qm
