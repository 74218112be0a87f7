#pragma once

#include <QWidget>

#include <functional>

#include "builders/special_chars.h"

namespace qm {

// The picture of one Special Characters tab: its signs drawn at their cells,
// at the picture's size in the screen's logical pixels, so that clicks land
// in the cells as the grid gives them and the signs are sharp at any scale.
// Releasing any mouse button over it reports the point to `clicked`.
class SpecialCharsWidget : public QWidget {
 public:
  SpecialCharsWidget(CharTab tab, std::function<void(int x, int y)> clicked, QWidget* parent = nullptr);

  CharTab tab() const { return tab_; }
  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  CharTab tab_;
  std::function<void(int, int)> clicked_;
};

}  // namespace qm
