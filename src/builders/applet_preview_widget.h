#pragma once

#include <QString>
#include <QWidget>

namespace qm {

// The picture of the Java Applet "Align Preview": a line of neighbouring
// text with a red box (an image or object already on the line) and the
// blue "Applet" box placed as the chosen alignment places it. "Left" and
// "Right" put the applet at that margin, with no red box, and wrap the
// longer neighbouring text beside it. Drawn, so it is sharp at any scale.
class AppletPreviewWidget : public QWidget {
 public:
  explicit AppletPreviewWidget(QWidget* parent = nullptr);

  void SetAlign(const QString& item);
  const QString& Align() const { return align_; }
  // Whether the red box is drawn: every alignment but "Left" and "Right".
  bool ShowsRedBox() const;
  // The neighbouring text drawn beside the applet.
  QString NeighbourText() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString align_;
};

}  // namespace qm
