#pragma once

#include <QGroupBox>

class QFrame;
class QLabel;

namespace qm {

// The "Align Preview" frame of Insert Inline Image: a red box standing for
// an item already on the line, a blue box for the new image placed as the
// chosen alignment places it, a line of neighbouring text, the two box
// labels and the alignment's explanation. Hidden for "None", when it takes
// no room; the red box's label hides with the red box.
class ImageAlignPreview : public QGroupBox {
 public:
  explicit ImageAlignPreview(QWidget* parent);

  // Shows the preview of an "Align:" item with its explanation; "None"
  // (or an empty item) hides the frame.
  void ShowItem(const QString& item, const QString& explanation);

 private:
  QWidget* canvas_;
  QFrame* redBox_;
  QFrame* blueBox_;
  QLabel* neighborText_;
  QLabel* redLabel_;
  QLabel* explanation_;
};

}  // namespace qm
