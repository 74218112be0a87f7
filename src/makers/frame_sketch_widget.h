#pragma once

#include <QWidget>

#include <array>

namespace qm {

// The Frame Maker's page sketch: a white page with four blue divider lines,
// two across at 35 twips per scroll-bar step from the top and two down at
// 45 twips per step from the left. A line at 0 lies on the edge.
class FrameSketch : public QWidget {
  Q_OBJECT

 public:
  explicit FrameSketch(QWidget* parent = nullptr);

  // Row dividers 0 and 1 and column dividers 0 and 1, each 0 to 100.
  void SetRowDivider(int which, int value);
  void SetColumnDivider(int which, int value);
  // The position in pixels of a divider line inside the sketch.
  int RowLineY(int which) const;
  int ColumnLineX(int which) const;

  static int PixelsOfTwips(const QWidget& widget, int twips, bool horizontal);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<int, 2> rows_{0, 0};
  std::array<int, 2> columns_{0, 0};
};

}  // namespace qm
