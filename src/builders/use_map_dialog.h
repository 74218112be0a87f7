#pragma once

#include <array>

#include "qt/modal_dialog.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

namespace qm {

class ImageMapBuilder;
class Workspace;

// UseMap (caption "UseMap - Client Side ImageMap") over its image map:
// the map name, the three shapes with their coordinate boxes, the link and
// the target frame. "&Insert" writes an area (the MAP line first) and
// empties the coordinate boxes, the dialog staying open; "&Done" closes the
// map and the dialog; "&Cancel" and Escape close it, leaving what was
// written. Enter presses nothing.
class UseMapDialog : public ModalDialog {
 public:
  UseMapDialog(Workspace& workspace, ImageMapBuilder& map, QWidget* parent);

 private:
  QWidget* ShapeFrame();
  QWidget* CoordinateRows();
  void PickShape(int index);
  void Insert();
  void Done();

  Workspace& workspace_;
  ImageMapBuilder& map_;
  QLineEdit* mapName_ = nullptr;
  QButtonGroup* shapes_ = nullptr;
  std::array<QLabel*, 6> labels_{};
  std::array<QLineEdit*, 6> coords_{};
  QComboBox* url_ = nullptr;
  QLineEdit* target_ = nullptr;
};

}  // namespace qm
