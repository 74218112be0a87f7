#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "makers/frame_chooser.h"
#include "makers/frame_dialogs.h"
#include "qt/centre_on_screen.h"

namespace qm {

bool RunFramesChooser(QWidget* parent, FramesChooserModel& model) {
  QDialog dialog(parent);
  dialog.setObjectName("Frames");
  dialog.setWindowTitle("Frames");
  dialog.setModal(true);
  auto* layout = new QVBoxLayout(&dialog);
  auto* question = new QLabel("How do you want to make your Frames?", &dialog);
  question->setObjectName("Label1");
  layout->addWidget(question);
  auto* buttons = new QHBoxLayout;
  auto* yourself = new QPushButton("Do-it-yourself", &dialog);
  yourself->setObjectName("Command1");
  auto* custom = new QPushButton("Custom-made Frames templates", &dialog);
  custom->setObjectName("Command2");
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
  CentreOnScreen(dialog);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace qm
