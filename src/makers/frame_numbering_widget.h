#pragma once

#include <QWidget>

namespace qm {

// How Frame Properties numbers the cells: a three-by-three page, 1 to 9
// from left to right, then top to bottom.
class FrameNumbering : public QWidget {
  Q_OBJECT

 public:
  explicit FrameNumbering(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace qm
