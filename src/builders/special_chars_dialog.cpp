// The Special Characters palette (Vowels): three tabs of signs; each click
// writes its reference at the caret and the palette stays open.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/help_topics.h"
#include "base/workspace.h"
#include "builders/media_dialogs.h"
#include "builders/special_chars.h"
#include "builders/special_chars_widget.h"
#include "qt/modal_dialog.h"
#include "qt/qt_text.h"

namespace qm {

// The model parameter has no name because nothing is read from it or stored in it. The result is
// true when the dialog ends through accept, which is what each tab's Close button triggers.
template <>
bool RunDialog(Workspace& ws, QWidget* parent, SpecialCharsModel&) {
  ModalDialog dialog(ws, "Vowels", "Special Characters", parent);
  dialog.SetHelpTopic(kHelpContents);
  auto* layout = new QVBoxLayout(&dialog);
  auto* tabs = new QTabWidget(&dialog);
  tabs->setObjectName("SSTab1");
  layout->addWidget(tabs);

  // Counts from 1 to keep object names distinct between tabs: the first tab gets Status1,
  // Picture1, Close1 and HelpButton1, the third gets the same names ending in 3.
  int number = 1;
  for (CharTab tab : kCharTabs) {
    auto* page = new QWidget(tabs);
    auto* pageLayout = new QVBoxLayout(page);
    // Empty until the first click on this tab.
    auto* status = new QLabel(page);
    status->setObjectName(QStringLiteral("Status%1").arg(number));
    // The callback runs during dialog.Run, long after this loop pass, so tab and status are
    // captured by value; a reference to either would dangle by then.
    auto* picture = new SpecialCharsWidget(
        tab, [&ws, tab, status](int x, int y) { status->setText(Ui(ClickSpecialChar(ws, tab, x, y))); }, page);
    picture->setObjectName(QStringLiteral("Picture%1").arg(number));
    pageLayout->addWidget(picture, 0, Qt::AlignLeft | Qt::AlignTop);
    // Takes the spare height, keeping the status row at the bottom.
    pageLayout->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(status, 1);
    QPushButton* close = MakePlainButton(page, "&Close", QStringLiteral("Close%1").arg(number));
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    row->addWidget(close);
    row->addWidget(dialog.MakeHelpButton(QStringLiteral("HelpButton%1").arg(number)));
    pageLayout->addLayout(row);
    tabs->addTab(page, Ui(CharTabCaption(tab)));
    ++number;
  }

  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
