#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "makers/frame_chooser.h"
#include "makers/frame_dialogs.h"
#include "qt/modal_dialog.h"

namespace qm {

template <>
bool RunDialog(Workspace&, QWidget* parent, FramesChooserModel& model) {
  ModalDialog dialog("Frames", "Frames", parent);
  // The two choices are buttons: Enter presses the one with the focus.
  dialog.SetEnterPressesFocusedButton(true);
  auto* layout = new QVBoxLayout(&dialog);
  auto* question = new QLabel("How do you want to make your Frames?", &dialog);
  question->setObjectName("Label1");
  layout->addWidget(question);
  auto* buttons = new QHBoxLayout;
  QPushButton* yourself = dialog.MakeButton("Do-it-yourself", "Command1");
  QPushButton* custom = dialog.MakeButton("Custom-made Frames templates", "Command2");
  buttons->addWidget(yourself);
  buttons->addWidget(custom);
  layout->addLayout(buttons);
  QObject::connect(yourself, &QPushButton::clicked, &dialog, [&] {
    model.ChooseDoItYourself();
    dialog.accept();
  });
  // Custom-Made Frames opens over the chooser; the chooser closes after it.
  QObject::connect(custom, &QPushButton::clicked, &dialog, [&] {
    model.ChooseCustomMade();
    dialog.accept();
  });
  yourself->setFocus();
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
