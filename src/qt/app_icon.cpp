#include "qt/app_icon.h"

static void LoadIconResources() { Q_INIT_RESOURCE(icons); }

namespace qm {

QIcon AppIcon() {
  LoadIconResources();
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/quillmark-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace qm
