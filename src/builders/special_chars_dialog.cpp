// The Special Characters palette (Vowels): three tabs of signs; each click
// writes its reference at the caret and the palette stays open.
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/edit_surface.h"
#include "base/help_topics.h"
#include "base/workspace.h"
#include "builders/media_dialog_parts.h"
#include "builders/media_dialogs.h"
#include "builders/special_chars.h"
#include "builders/special_chars_widget.h"
#include "qt/centre_on_screen.h"

namespace qm {

bool RunSpecialCharsDialog(Workspace& ws, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("Vowels");
  dialog.setWindowTitle("Special Characters");
  dialog.setModal(true);
  dialog.setProperty("helpTopic", kHelpContents);
  auto* layout = new QVBoxLayout(&dialog);
  auto* tabs = new QTabWidget(&dialog);
  tabs->setObjectName("SSTab1");
  layout->addWidget(tabs);

  int number = 1;
  for (CharTab tab : kCharTabs) {
    auto* page = new QWidget(tabs);
    auto* pageLayout = new QVBoxLayout(page);
    // Empty until the first click on this tab.
    auto* status = new QLabel(page);
    status->setObjectName(QStringLiteral("Status%1").arg(number));
    auto* picture = new SpecialCharsWidget(
        tab, [&ws, tab, status](int x, int y) { status->setText(Ui(ClickSpecialChar(ws, tab, x, y))); }, page);
    picture->setObjectName(QStringLiteral("Picture%1").arg(number));
    pageLayout->addWidget(picture, 0, Qt::AlignLeft | Qt::AlignTop);
    pageLayout->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(status, 1);
    auto* close = new QPushButton("&Close", page);
    close->setObjectName(QStringLiteral("Close%1").arg(number));
    close->setAutoDefault(false);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    row->addWidget(close);
    row->addWidget(media_parts::HelpButton(dialog, ws, QStringLiteral("HelpButton%1").arg(number)));
    pageLayout->addLayout(row);
    tabs->addTab(page, Ui(CharTabCaption(tab)));
    ++number;
  }

  CentreOnScreen(dialog);
  const int result = dialog.exec();
  if (EditSurface* editor = ws.ActiveEditor()) editor->SetFocus();
  return result == QDialog::Accepted;
}

}  // namespace qm
