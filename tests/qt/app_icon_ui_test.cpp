#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include "qt/app_icon.h"

namespace qm {
namespace {

// The icon as Qt makes it from the shipped files: what the program showed
// before it read each size only when drawn.
QIcon IconFromFiles() {
  AppIcon();  // makes the resources available
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/quillmark-%1.png").arg(size), QSize(size, size));
  return icon;
}

TEST(AppIcon, OffersTheShippedSizesAndDrawsEverySizeAndModeAsTheIconFromFilesDoes) {
  const QIcon icon = AppIcon();
  const QIcon files = IconFromFiles();
  EXPECT_EQ(icon.availableSizes(), files.availableSizes());
  EXPECT_TRUE(icon.availableSizes(QIcon::Disabled).isEmpty());
  // Shipped sizes, sizes between two (scaled down from the bigger), and one
  // past the biggest (never scaled up).
  for (int side : {16, 20, 32, 40, 64, 100, 256, 300}) {
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled, QIcon::Selected}) {
      SCOPED_TRACE(testing::Message() << "side " << side << ", mode " << mode);
      const QSize size(side, side);
      EXPECT_EQ(icon.actualSize(size, mode), files.actualSize(size, mode));
      const QImage drawn = icon.pixmap(size, mode).toImage();
      const QImage expected = files.pixmap(size, mode).toImage();
      ASSERT_FALSE(drawn.isNull());
      EXPECT_EQ(drawn.size(), expected.size());
      EXPECT_TRUE(drawn.convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32));
    }
  }
}

}  // namespace
}  // namespace qm
