#pragma once

#include <QWidget>

namespace qm {

// The sketch of a custom-made layout: only the layout's frames, each a
// labelled box.
class FramePreview : public QWidget {
  Q_OBJECT

 public:
  explicit FramePreview(QWidget* parent = nullptr);
  void SetLayout(int layout);
  int Layout() const { return layout_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int layout_ = 0;
};

}  // namespace qm
