/*
 * Shows the documents that have recovery copies and records the user's choice in the model. The
 * answer is set to Later before the dialog runs, and only the Recover and Discard buttons change
 * it, so any other way out leaves the copies for another time.
 */
#include "files/recover_dialog.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/recovery_offer.h"
#include "qt/modal_dialog.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

// One line per document: its path as the title bar would show it (or its
// Untitled caption), when the copy was made, and whether its file changed.
QString EntryLine(const RecoverModel::Entry& entry) {
  // The caption is a path in the file system's bytes, so it is decoded as a file name and not as
  // ordinary interface text.
  QString line = QFile::decodeName(QByteArray::fromStdString(entry.document));
  line += QStringLiteral("    ") + Ui(entry.madeAt);
  if (entry.diskChanged) line += QStringLiteral("    (") + Ui(kDiskChangedNote) + QStringLiteral(")");
  return line;
}

}  // namespace

bool RunRecoverDialog(QWidget* parent, DialogModel& base) {
  // The cast is to a reference, so a model of another type throws std::bad_cast.
  auto& model = dynamic_cast<RecoverModel&>(base);
  ModalDialog dialog("Recover", Ui(kRecoverCaption), parent);
  dialog.SetEnterPressesFocusedButton(true);
  auto* layout = new QVBoxLayout(&dialog);
  auto* label =
      new QLabel("Quillmark did not end normally last time. Unsaved work of these documents was kept:", &dialog);
  label->setObjectName("Label1");
  layout->addWidget(label);
  auto* list = new QListWidget(&dialog);
  list->setObjectName("List1");
  for (const RecoverModel::Entry& entry : model.entries) list->addItem(EntryLine(entry));
  list->setCurrentRow(0);
  // Measured after the lines are added: a widest line of 300 gives 340, while one of 1000 stops at
  // 900.
  list->setMinimumWidth(qMin(list->sizeHintForColumn(0) + 40, 900));
  label->setBuddy(list);
  layout->addWidget(list);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* recover = dialog.MakeButton("&Recover", "Recover");
  QPushButton* discard = dialog.MakeButton("&Discard", "Discard");
  QPushButton* later = dialog.MakeButton("Decide &Later", "Later");
  buttons->addWidget(recover);
  buttons->addWidget(discard);
  buttons->addWidget(later);
  layout->addLayout(buttons);

  model.answer = RecoverModel::Answer::Later;
  QObject::connect(recover, &QPushButton::clicked, &dialog, [&] {
    model.answer = RecoverModel::Answer::Recover;
    dialog.accept();
  });
  QObject::connect(discard, &QPushButton::clicked, &dialog, [&] {
    model.answer = RecoverModel::Answer::Discard;
    dialog.accept();
  });
  QObject::connect(later, &QPushButton::clicked, &dialog, &QDialog::reject);
  recover->setFocus();
  // True for Discard as well as Recover; model.answer tells them apart.
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
