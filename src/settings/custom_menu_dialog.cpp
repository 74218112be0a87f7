/*
 * Shows one check box for each custom menu item and copies the ticks into the caller's choices
 * when OK is clicked. Box, item and tick share one index, so the order of CustomMenuItems()
 * decides both the layout and which value each box sets. Cancel leaves the choices as they came
 * in.
 */
#include "settings/custom_menu_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/centre_on_screen.h"
#include "qt/qt_text.h"

namespace qm {

CustomMenuDialog::CustomMenuDialog(CustomMenuChoices& choices, QWidget* parent) : QDialog(parent), choices_(choices) {
  setObjectName("CustomMenufrm");
  setWindowTitle("Custom Menu Settings");
  setModal(true);

  auto* frame = new QGroupBox("Include these items in your Custom menu:", this);
  auto* boxes = new QVBoxLayout(frame);
  const auto& items = CustomMenuItems();
  for (size_t i = 0; i < items.size(); ++i) {
    boxes_[i] = new QCheckBox(Ui(items[i].caption), frame);
    boxes_[i]->setObjectName(Ui(items[i].key));
    boxes->addWidget(boxes_[i]);
  }

  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelButton");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, [this] {
    // The ticks are read only here, so nothing reaches the choices before OK.
    for (size_t i = 0; i < boxes_.size(); ++i) choices_.ticked[i] = boxes_[i]->isChecked();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  CentreOnScreen(*this);
}

bool RunCustomMenuDialog(QWidget* parent, DialogModel& model) {
  // A model of another type opens no dialog and returns false, as Cancel does.
  auto* choices = dynamic_cast<CustomMenuChoices*>(&model);
  if (!choices) return false;
  CustomMenuDialog dialog(*choices, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace qm
