#include "shell/toolbar_tooltips.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "qt/qt_text.h"
#include "shell/tooltip_table.h"

namespace qm {
namespace {

constexpr int kTickMs = 400;
constexpr const char* kHelpHint = "Press F1 for Help";
constexpr double kTwipsPerInch = 1440.0;

long ToTwips(int pixels, int dpi) { return std::lround(pixels * kTwipsPerInch / dpi); }
int ToPixels(long twips, int dpi) { return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch)); }

}  // namespace

ToolbarTooltips::ToolbarTooltips(QWidget* strip, std::function<void(const std::string&)> showMessage)
    : QObject(strip),
      strip_(strip),
      showMessage_(std::move(showMessage)),
      box_(new QLineEdit(strip)),
      timer_(new QTimer(this)) {
  box_->setObjectName("txtToolTip");
  box_->setReadOnly(true);
  box_->setFocusPolicy(Qt::NoFocus);
  box_->setContextMenuPolicy(Qt::NoContextMenu);
  box_->setCursor(Qt::ArrowCursor);
  box_->setAutoFillBackground(true);
  QPalette palette = box_->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, QColor(255, 255, 192));
    palette.setColor(group, QPalette::Text, Qt::black);
  }
  box_->setPalette(palette);
  box_->hide();
  Watch(box_, Area::Box);

  timer_->setObjectName("Timer1");
  timer_->setInterval(kTickMs);
  connect(timer_, &QTimer::timeout, this, &ToolbarTooltips::Tick);
}

void ToolbarTooltips::Watch(QWidget* widget, Area area) {
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
  areas_[widget] = area;
  connect(widget, &QObject::destroyed, this, [this](QObject* gone) {
    areas_.erase(gone);
    rows_.erase(gone);
  });
}

void ToolbarTooltips::AddButton(QWidget* button, const TooltipRow& row) {
  Watch(button, Area::Button);
  rows_[button] = &row;
  buttons_[row.number] = button;
}

void ToolbarTooltips::AddBackground(QWidget* widget) { Watch(widget, Area::Background); }

void ToolbarTooltips::AddStatusBar(QWidget* bar) {
  Watch(bar, Area::StatusBar);
  // The panels cover most of the bar.
  for (QWidget* panel : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    Watch(panel, Area::StatusBar);
}

void ToolbarTooltips::AddEditor(QWidget* viewport) { Watch(viewport, Area::Editor); }

void ToolbarTooltips::Clicked(const std::string& button) {
  if (ClickHidesTooltip(button)) Hide();
}

void ToolbarTooltips::Hide() {
  box_->hide();
  timer_->stop();
}

void ToolbarTooltips::Tick() {
  const TooltipRow* row = TooltipByNumber(target_);
  const auto found = buttons_.find(target_);
  if (!row || found == buttons_.end() || !found->second->isVisible()) return;
  QWidget* button = found->second;
  const int dpiX = strip_->logicalDpiX();
  const int dpiY = strip_->logicalDpiY();
  // The button inside the strip, in twips: a palette button's left is the
  // palette's left plus its own within it.
  const QRect r(button->mapTo(strip_, QPoint(0, 0)), button->size());
  const TwipsRect buttonTwips{ToTwips(r.x(), dpiX), ToTwips(r.y(), dpiY), ToTwips(r.width(), dpiX),
                              ToTwips(r.height(), dpiY)};
  const int boxHeight = box_->sizeHint().height();
  const TwipsRect place = PlaceTooltip(*row, buttonTwips, ToTwips(boxHeight, dpiY));

  const QString text = Ui(std::string(row->text));
  box_->setText(text);
  box_->setCursorPosition(0);
  // The table's widths suit a small font; a larger one widens the box
  // rather than cutting its text off.
  const QMargins m = box_->textMargins() + box_->contentsMargins();
  const int fit = box_->fontMetrics().horizontalAdvance(text) + m.left() + m.right() + 8;
  const int width = std::max(ToPixels(place.width, dpiX), fit);
  // Kept inside the strip, whose edges would cut it off.
  const int left = std::clamp(ToPixels(place.left, dpiX), 0, std::max(0, strip_->width() - width));
  const int top = std::clamp(ToPixels(place.top, dpiY), 0, std::max(0, strip_->height() - boxHeight));
  box_->setGeometry(left, top, width, boxHeight);
  box_->raise();
  box_->show();
}

bool ToolbarTooltips::OverEnabledButton(QWidget* background, QEvent* event) const {
  const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
  for (QWidget* w = background->childAt(at); w && w != background; w = w->parentWidget()) {
    const auto area = areas_.find(w);
    if (area != areas_.end() && area->second == Area::Button) return w->isEnabled();
  }
  return false;
}

bool ToolbarTooltips::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseMove && type != QEvent::Enter) return QObject::eventFilter(watched, event);
  const auto area = areas_.find(watched);
  if (area == areas_.end()) return QObject::eventFilter(watched, event);
  switch (area->second) {
    case Area::Button: {
      auto* button = static_cast<QWidget*>(watched);
      // A disabled button shows nothing, as if the mouse were over the background.
      if (!button->isEnabled()) {
        Hide();
        if (showMessage_) showMessage_(kHelpHint);
        break;
      }
      target_ = rows_.at(watched)->number;
      // Already running, the timer keeps its beat: the box moves at the next tick.
      if (!timer_->isActive()) timer_->start();
      break;
    }
    case Area::Background:
      // Enter alone is not a move over the background: the mouse may be
      // entering a button inside it. A button passes on the moves it does
      // not use, and those are not over the background either.
      if (type != QEvent::MouseMove || OverEnabledButton(static_cast<QWidget*>(watched), event)) break;
      Hide();
      if (showMessage_) showMessage_(kHelpHint);
      break;
    case Area::StatusBar:
      Hide();
      if (showMessage_) showMessage_("");
      break;
    case Area::Editor:
    case Area::Box: Hide(); break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qm
