#include "shell/status_panels.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>

#include "base/clock.h"
#include "base/date_format.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

constexpr const char* kHelpHint = "Press F1 for Help";

QLabel* Panel(QStatusBar* bar, const char* name, int minWidth) {
  auto* label = new QLabel(bar);
  label->setObjectName(name);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setMinimumWidth(minWidth);
  return label;
}

}  // namespace

StatusPanels::StatusPanels(QStatusBar* bar, const Clock& clock, std::function<void()> onTimeClicked)
    : QObject(bar),
      clock_(clock),
      onTimeClicked_(std::move(onTimeClicked)),
      message_(Panel(bar, "Panel3D2", 40)),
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

void StatusPanels::ShowSize(long length) { size_->setText(QString(" %1 bytes").arg(length)); }

void StatusPanels::ShowPosition(long position) { position_->setText(QString("Pos: %1").arg(position)); }

void StatusPanels::ShowTime() { time_->setText(Ui(TimeText(clock_.Now()))); }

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
