#include "qt/app_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <map>

static void LoadIconResources() { Q_INIT_RESOURCE(icons); }

namespace qm {
namespace {

constexpr std::array kSizes = {16, 22, 24, 32, 48, 64, 128, 256};
// Sizes up to this are drawn often (a document's title bar, menus) and are
// kept once read; the big ones (the window manager's copy, the About box)
// are read again when asked for, so that they do not stay in memory.
constexpr int kKeptSide = 32;

// The shipped picture that draws a square of `side`: the smallest one at
// least that big, else the biggest.
int BestSide(int side) {
  for (int s : kSizes)
    if (s >= side) return s;
  return kSizes.back();
}

// Draws the icon from the PNG of the best size, scaled down smoothly where
// the size asked for lies between two shipped ones; modes other than Normal
// and Active get the style's treatment, as for any icon made from files.
class AppIconEngine : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    if (size.isEmpty()) return {};
    const int side = BestSide(std::max(size.width(), size.height()));
    QPixmap pm = Picture(side);
    if (pm.isNull()) return pm;
    const QSize actual = ActualSide(side, size);
    if (pm.size() != actual) pm = pm.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (mode != QIcon::Normal && mode != QIcon::Active && qApp) {
      QStyleOption option(0);
      option.palette = QGuiApplication::palette();
      const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
      if (!generated.isNull()) pm = generated;
    }
    return pm;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QSize wanted = rect.size() * painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(wanted, mode, state));
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    if (size.isEmpty()) return {};
    return ActualSide(BestSide(std::max(size.width(), size.height())), size);
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> sizes;
    if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
    for (int s : kSizes) sizes.append(QSize(s, s));
    return sizes;
  }

  QIconEngine* clone() const override { return new AppIconEngine(*this); }
  QString key() const override { return QStringLiteral("QuillmarkAppIcon"); }

 private:
  // A shipped square fits inside the size asked for.
  static QSize ActualSide(int side, const QSize& size) {
    QSize actual(side, side);
    if (actual.width() > size.width() || actual.height() > size.height()) actual.scale(size, Qt::KeepAspectRatio);
    return actual;
  }

  QPixmap Picture(int side) {
    if (const auto it = kept_.find(side); it != kept_.end()) return it->second;
    // Read as an image: a pixmap read by name would also stay in the
    // program-wide pixmap cache.
    QPixmap pm = QPixmap::fromImage(QImage(QStringLiteral(":/icons/quillmark-%1.png").arg(side)));
    if (side <= kKeptSide) kept_[side] = pm;
    return pm;
  }

  std::map<int, QPixmap> kept_;
};

}  // namespace

QIcon AppIcon() {
  LoadIconResources();
  return QIcon(new AppIconEngine);
}

}  // namespace qm
