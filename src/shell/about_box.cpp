/*
 * Builds the About dialog on the stack, centres it and runs its own event loop, so the call
 * returns only once the dialog has been closed. The dialog parents its widgets and is destroyed on
 * return, which frees them too.
 */
#include "shell/about_box.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/version.h"
#include "qt/app_icon.h"
#include "qt/centre_on_screen.h"
#include "qt/qt_text.h"

namespace qm {

void ShowAboutBox(QWidget* parent) {
  QDialog box(parent);
  box.setObjectName("AboutFrm");
  box.setWindowTitle("About Quillmark...");
  auto* picture = new QLabel(&box);
  picture->setPixmap(AppIcon().pixmap(64, 64));
  auto* info = new QLabel(&box);
  // The product information is the one label written as markup.
  info->setProperty("qmRichText", true);
  info->setTextFormat(Qt::RichText);
  info->setText("<b>" + Ui(VersionText()).trimmed() +
                "</b><br>"
                "An editor for writing web pages as HTML source text.<br><br>"
                "Built with Qt " +
                QString(qVersion()) + " and QScintilla.");
  auto* ok = new QPushButton("&OK", &box);
  ok->setObjectName("OK");
  ok->setDefault(true);
  // Ends the loop started by exec() below; the result code is not used.
  QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addWidget(info);
  auto* layout = new QVBoxLayout(&box);
  layout->addLayout(top);
  layout->addWidget(ok, 0, Qt::AlignRight);
  // Ties the dialog to its size hint, so it fits the contents and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  CentreOnScreen(box);
  box.exec();
}

}  // namespace qm
