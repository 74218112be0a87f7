#include "builders/image_align_preview_widget.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {
namespace {

constexpr int kCanvasWidth = 360;
constexpr int kCanvasHeight = 96;
constexpr int kMargin = 8;
constexpr int kRedWidth = 36;
constexpr int kRedHeight = 48;
constexpr int kBlueSize = 28;
// The wrapped text beside a Left or Right image, and that image's size.
constexpr int kWrapWidth = 150;
constexpr int kFloatSize = 44;

QFrame* Box(QWidget* parent, const char* name, const char* colour) {
  auto* box = new QFrame(parent);
  box->setObjectName(name);
  box->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid black; }").arg(name, colour));
  return box;
}

}  // namespace

ImageAlignPreview::ImageAlignPreview(QWidget* parent) : QGroupBox("Align Preview", parent) {
  setObjectName("AlignPreview");
  auto* layout = new QVBoxLayout(this);
  canvas_ = new QWidget(this);
  canvas_->setFixedSize(kCanvasWidth, kCanvasHeight);
  redBox_ = Box(canvas_, "RedBox", "red");
  blueBox_ = Box(canvas_, "BlueBox", "blue");
  neighborText_ = new QLabel(canvas_);
  neighborText_->setObjectName("NeighborText");
  layout->addWidget(canvas_);
  redLabel_ = new QLabel("Red box is an existing image or object on the same line.", this);
  redLabel_->setObjectName("RedBoxLabel");
  // Its line stays when it hides with the red box, so that the frame keeps
  // its size from one alignment to the next.
  QSizePolicy keepPlace = redLabel_->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  redLabel_->setSizePolicy(keepPlace);
  layout->addWidget(redLabel_);
  auto* blueLabel = new QLabel("Blue box is new image.", this);
  blueLabel->setObjectName("BlueBoxLabel");
  layout->addWidget(blueLabel);
  explanation_ = new QLabel(this);
  explanation_->setObjectName("AlignExplanation");
  explanation_->setWordWrap(true);
  // Room for the longest explanation, so that the frame does not grow.
  explanation_->setMinimumHeight(2 * explanation_->fontMetrics().lineSpacing());
  layout->addWidget(explanation_);
  // Hidden, the frame takes no room in the dialog.
  hide();
}

void ImageAlignPreview::ShowItem(const QString& item, const QString& explanation) {
  if (item.isEmpty() || item == "None") {
    hide();
    return;
  }
  explanation_->setText(explanation);
  const bool floating = item == "Left" || item == "Right";
  redBox_->setVisible(!floating);
  redLabel_->setVisible(!floating);
  if (floating) {
    // The image sits at the margin and the text wraps beside it.
    neighborText_->setText("This is neighboring text and more text.");
    neighborText_->setWordWrap(true);
    const int blueX = item == "Left" ? kMargin : kCanvasWidth - kMargin - kFloatSize;
    const int textX = item == "Left" ? blueX + kFloatSize + kMargin : blueX - kMargin - kWrapWidth;
    blueBox_->setGeometry(blueX, kMargin, kFloatSize, kFloatSize);
    neighborText_->setGeometry(textX, kMargin, kWrapWidth, kCanvasHeight - 2 * kMargin);
    neighborText_->setAlignment(Qt::AlignTop | (item == "Left" ? Qt::AlignLeft : Qt::AlignRight));
    show();
    return;
  }
  // One line: the red item, the text and the new image, on a common baseline.
  neighborText_->setText("This is neighboring text.");
  neighborText_->setWordWrap(false);
  neighborText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QFontMetrics fm(neighborText_->font());
  const int baseline = kCanvasHeight - kMargin - fm.descent() - 4;
  const int redTop = baseline - kRedHeight;
  redBox_->setGeometry(kMargin, redTop, kRedWidth, kRedHeight);
  const int textX = kMargin + kRedWidth + kMargin;
  const int textTop = baseline - fm.ascent();
  const int textWidth = fm.horizontalAdvance(neighborText_->text()) + 2;
  neighborText_->setGeometry(textX, textTop, textWidth, fm.height());
  int blueTop = baseline - kBlueSize;  // Bottom(Default) and Baseline
  if (item == "Top")
    blueTop = std::min(redTop, textTop);
  else if (item == "Middle")
    blueTop = baseline - kBlueSize / 2;
  else if (item == "Texttop")
    blueTop = textTop;
  else if (item == "Absmiddle")
    blueTop = redTop + kRedHeight / 2 - kBlueSize / 2;
  else if (item == "Absbottom")
    blueTop = std::max(baseline, baseline + fm.descent()) - kBlueSize;
  blueBox_->setGeometry(textX + textWidth + kMargin, blueTop, kBlueSize, kBlueSize);
  show();
}

}  // namespace qm
