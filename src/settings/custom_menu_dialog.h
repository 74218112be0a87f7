#pragma once

#include <QDialog>

#include <array>

#include "settings/menu_level_choice.h"

class QCheckBox;

namespace qm {

// "Custom Menu Settings": eight boxes, all unticked on opening, that choose
// which groups of the document menus a custom menu level keeps.
class CustomMenuDialog : public QDialog {
  Q_OBJECT
 public:
  CustomMenuDialog(CustomMenuChoices& choices, QWidget* parent = nullptr);

 private:
  CustomMenuChoices& choices_;
  std::array<QCheckBox*, kCustomMenuItems> boxes_{};
};

// Runs the dialog modally over a CustomMenuChoices; true on OK.
bool RunCustomMenuDialog(QWidget* parent, DialogModel& model);

}  // namespace qm
