/*
 * Adds a Replace box and four buttons to the shared search window and turns each click into a call
 * on the workspace. The boxes are read and converted to document bytes at the moment of the click,
 * so edits made between two searches are picked up. Direction and case reach the search through
 * the base class's own controls.
 */
#include "search/replace_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/qt_text.h"
#include "search/find_in_document.h"
#include "search/search_commands.h"

namespace qm {

ReplaceDialog::ReplaceDialog(Workspace& workspace, QWidget* parent)
    : SearchDialog(workspace, Ui(kReplaceDialog), "Replace", parent) {
  replace_ = new QLineEdit(this);
  replace_->setObjectName("Text2");
  auto* findLabel = new QLabel("Fi&nd:", this);
  findLabel->setBuddy(find_);
  auto* replaceLabel = new QLabel("Re&place:", this);
  replaceLabel->setBuddy(replace_);
  findNext_ = MakeButton("&Find Next", "Command1");
  replaceOne_ = MakeButton("&Replace", "Command2");
  replaceAll_ = MakeButton("Replace &All", "Command3");
  QPushButton* cancel = MakeButton("&Cancel", "Command4");

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {findNext_, replaceOne_, replaceAll_, cancel}) buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QGridLayout(this);
  layout->addWidget(findLabel, 0, 0);
  layout->addWidget(find_, 0, 1);
  layout->addWidget(replaceLabel, 1, 0);
  layout->addWidget(replace_, 1, 1);
  layout->addWidget(MakeDirectionFrame(), 2, 0, 1, 2);
  layout->addWidget(MakeMatchCaseBox(), 3, 0, 1, 2);
  layout->addLayout(buttons, 0, 2, 4, 1);
  // Both boxes start empty, so this first call disables the three search buttons before any edit
  // has sent a signal.
  UpdateButtons();

  connect(find_, &QLineEdit::textChanged, this, &ReplaceDialog::UpdateButtons);
  connect(replace_, &QLineEdit::textChanged, this, &ReplaceDialog::UpdateButtons);
  connect(findNext_, &QPushButton::clicked, this, [this] {
    // The search runs code outside this window, which is deleted once closed; the pointer turns
    // null if that happened meanwhile.
    QPointer<ReplaceDialog> self(this);
    FindClicked(workspace_, FindText());
    if (self) ReturnToDocument();
  });
  connect(replaceOne_, &QPushButton::clicked, this, [this] {
    QPointer<ReplaceDialog> self(this);
    ReplaceClicked(workspace_, FindText(), ReplaceText());
    if (self) ReturnToDocument();
  });
  // ReplaceAllClicked closes this window before it replaces anything. Both texts are copied out
  // first as arguments, and nothing here touches the window afterwards.
  connect(replaceAll_, &QPushButton::clicked, this,
          [this] { ReplaceAllClicked(workspace_, FindText(), ReplaceText()); });
  connect(cancel, &QPushButton::clicked, this, &ReplaceDialog::Cancel);
  WatchMouse();
}

// Must follow Fill, whose last step puts the keyboard in the Find box.
void ReplaceDialog::PutReplaceFirst() {
  setTabOrder(replace_, find_);
  replace_->setFocus();
}

void ReplaceDialog::UpdateButtons() {
  const bool find = !find_->text().isEmpty();
  findNext_->setEnabled(find);
  replaceOne_->setEnabled(find && !replace_->text().isEmpty());
  replaceAll_->setEnabled(find && !replace_->text().isEmpty());
}

std::string ReplaceDialog::FindText() const { return DocumentBytesFromQString(find_->text()); }

std::string ReplaceDialog::ReplaceText() const { return DocumentBytesFromQString(replace_->text()); }

}  // namespace qm
