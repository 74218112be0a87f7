/*
 * Shows the two modal start-up screens and writes the answers into the caller's model. Each
 * function builds its dialog on the stack, wires the buttons to lambdas that set a model field and
 * accept, then blocks in exec. The return value tells whether a button accepted the dialog or it
 * was closed another way.
 */
#include "shell/start_screens_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "qt/app_icon.h"
#include "qt/centre_on_screen.h"
#include "shell/start_screens.h"

namespace qm {
namespace {

QIcon StyleIcon(QStyle::StandardPixmap icon) { return QApplication::style()->standardIcon(icon); }

QPushButton* BigButton(const QString& text, const QIcon& icon, QWidget* parent) {
  // The parent widget owns the button, so no caller deletes it.
  auto* b = new QPushButton(icon, text, parent);
  b->setIconSize(QSize(32, 32));
  b->setMinimumSize(220, 72);
  return b;
}

}  // namespace

bool RunMainMenuScreen(QWidget* parent, DialogModel& base) {
  // A reference cast throws std::bad_cast if the caller passes another kind of model, before any
  // window appears.
  auto& model = dynamic_cast<MainMenuModel&>(base);
  QDialog dialog(parent);
  dialog.setObjectName("mainmenu");
  dialog.setWindowTitle("Quillmark Main Menu");
  auto* grid = new QGridLayout;
  QPushButton* start = BigButton("Start Quillmark Editor", AppIcon(), &dialog);
  QPushButton* wizard = BigButton("Use Web Wizard", StyleIcon(QStyle::SP_FileDialogContentsView), &dialog);
  QPushButton* tutorial = BigButton("HTML Tutorial", StyleIcon(QStyle::SP_DialogHelpButton), &dialog);
  QPushButton* howTo = BigButton("How to Use Quillmark", StyleIcon(QStyle::SP_MessageBoxQuestion), &dialog);
  start->setObjectName("StartEditor");
  wizard->setObjectName("UseWebWizard");
  tutorial->setObjectName("HtmlTutorial");
  howTo->setObjectName("HowToUse");
  grid->addWidget(start, 0, 0);
  grid->addWidget(wizard, 0, 1);
  grid->addWidget(tutorial, 1, 0);
  grid->addWidget(howTo, 1, 1);
  auto* dontShow = new QCheckBox("Don't show this screen again", &dialog);
  dontShow->setObjectName("DontShowAgain");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(grid);
  layout->addWidget(dontShow);
  // The window keeps the size its contents ask for and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  start->setDefault(true);

  // Start only accepts, so webWizard keeps the value it came in with; the wizard button is the one
  // that changes it.
  QObject::connect(start, &QPushButton::clicked, &dialog, &QDialog::accept);
  // Capturing by reference works because the dialog and the model both outlive exec, which runs
  // these lambdas.
  QObject::connect(wizard, &QPushButton::clicked, &dialog, [&] {
    model.webWizard = true;
    dialog.accept();
  });
  QObject::connect(tutorial, &QPushButton::clicked, &dialog, [&] {
    // Help opens without accepting, so the screen stays up for another choice. With no openHelp
    // set, the click does nothing.
    if (model.openHelp) model.openHelp(10);
  });
  QObject::connect(howTo, &QPushButton::clicked, &dialog, [&] {
    if (model.openHelp) model.openHelp(40);
  });
  CentreOnScreen(dialog);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // Read after exec and whatever its result, so a tick counts even when the screen is closed by
  // its close box.
  model.dontShowAgain = dontShow->isChecked();
  return accepted;
}

bool RunStartScreen(QWidget* parent, DialogModel& base) {
  auto& model = dynamic_cast<StartScreenModel&>(base);
  QDialog dialog(parent);
  dialog.setObjectName("Start");
  dialog.setWindowTitle("Starting your document");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel("Would you like to...", &dialog));
  auto* newDoc = new QPushButton("Start a New HTML Document?", &dialog);
  auto* openDoc = new QPushButton("Open an Existing HTML Document?", &dialog);
  newDoc->setObjectName("NewDocument");
  openDoc->setObjectName("OpenDocument");
  layout->addWidget(newDoc);
  layout->addWidget(openDoc);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  newDoc->setDefault(true);
  QObject::connect(newDoc, &QPushButton::clicked, &dialog, [&] {
    model.newPageMode = 1;
    dialog.accept();
  });
  QObject::connect(openDoc, &QPushButton::clicked, &dialog, [&] {
    // Written out rather than assumed, because the model may come in holding 1 from the
    // application state.
    model.newPageMode = 0;
    dialog.accept();
  });
  CentreOnScreen(dialog);
  // Closing by Escape or the close box returns false and leaves newPageMode as the caller set it.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace qm
