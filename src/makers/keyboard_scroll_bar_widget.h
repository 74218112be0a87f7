#pragma once

#include <QScrollBar>

namespace qm {

// A scroll bar that takes the keyboard, for the makers' bars that set a
// value rather than scroll a view: Tab reaches it, the arrow keys move it the
// way they point (up and left towards the minimum, down and right towards
// the maximum), Page Up and Page Down by the large step, and a focus frame
// shows which bar has the keys. Plain scroll bars neither take the focus nor
// show it.
class KeyboardScrollBar : public QScrollBar {
 public:
  KeyboardScrollBar(Qt::Orientation orientation, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace qm
