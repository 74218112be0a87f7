/*
 * Builds the Find window and starts a search from it. The Find button follows edits to the text
 * box, enabled while there is text, and the Find method relies on that state. A search hands the
 * text to FindClicked as document bytes and then returns to the document, provided the window
 * still exists.
 */
#include "search/find_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "qt/qt_text.h"
#include "search/find_in_document.h"
#include "search/search_commands.h"

namespace qm {

FindDialog::FindDialog(Workspace& workspace, QWidget* parent)
    : SearchDialog(workspace, Ui(kFindDialog), "Find", parent) {
  auto* label = new QLabel("Fi&nd What:", this);
  label->setBuddy(find_);
  findButton_ = MakeButton("&Find", "Command1");
  findButton_->setDefault(true);
  // textChanged reports only later edits, so the starting state is set here.
  findButton_->setEnabled(false);
  QPushButton* cancel = MakeButton("&Cancel", "Command2");

  auto* layout = new QGridLayout(this);
  layout->addWidget(label, 0, 0);
  layout->addWidget(find_, 0, 1);
  layout->addWidget(findButton_, 0, 2);
  layout->addWidget(MakeDirectionFrame(), 1, 0, 1, 2);
  layout->addWidget(cancel, 1, 2, Qt::AlignTop);
  layout->addWidget(MakeMatchCaseBox(), 2, 0, 1, 2);

  connect(find_, &QLineEdit::textChanged, this,
          [this](const QString& text) { findButton_->setEnabled(!text.isEmpty()); });
  connect(findButton_, &QPushButton::clicked, this, &FindDialog::Find);
  connect(cancel, &QPushButton::clicked, this, &FindDialog::Cancel);
  WatchMouse();
}

void FindDialog::Find() {
  // A disabled button stands for an empty box, with nothing to search for.
  if (!findButton_->isEnabled()) return;
  // The search may close this window when it runs out of matches.
  QPointer<FindDialog> self(this);
  FindClicked(workspace_, DocumentBytesFromQString(find_->text()));
  if (self) ReturnToDocument();
}

}  // namespace qm
