/*
 * Builds a modal form that runs the HTML checker on the workspace and shows what it reports. Check
 * fills the list through a callback, one item per error, with the error's position stored in the
 * item, and then extends the three text fields from the returned result. GoToError reads that
 * position back to move to the error in the document. Nothing is cleared between runs, so the
 * results of repeated checks add up.
 */
#include "search/checker_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/help_topics.h"
#include "qt/builder_dialog.h"
#include "qt/qt_text.h"
#include "search/html_checker_command.h"

namespace qm {
namespace {

constexpr int kPositionRole = Qt::UserRole;

// The name is also the field's first text, so "Text1" stands in front of whatever Check appends.
QLineEdit* MakeField(QWidget* parent, const QString& name) {
  auto* field = new QLineEdit(name, parent);
  field->setObjectName(name);
  return field;
}

}  // namespace

CheckerDialog::CheckerDialog(Workspace& workspace, QWidget* parent)
    : QDialog(parent),
      workspace_(workspace),
      pushed_(MakeField(this, "Text1")),
      ended_(MakeField(this, "Text2")),
      open_(MakeField(this, "Text3")),
      errors_(new QListWidget(this)) {
  setObjectName(Ui(kCheckerDialog));
  setWindowTitle("Form1");
  setModal(true);
  setProperty("helpTopic", kHelpContents);
  errors_->setObjectName("List1");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pushed_);
  layout->addWidget(ended_);
  layout->addWidget(open_);
  layout->addWidget(errors_);
  auto* buttons = new QHBoxLayout;
  QPushButton* check = MakePlainButton(this, "Command2", "Command2");
  QPushButton* close = MakePlainButton(this, "Command1", "Command1");
  buttons->addWidget(check);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(check, &QPushButton::clicked, this, &CheckerDialog::Check);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(errors_, &QListWidget::itemDoubleClicked, this, &CheckerDialog::GoToError);
  resize(520, 360);
}

void CheckerDialog::Check() {
  const std::optional<TagCheck> check = RunHtmlChecker(workspace_, [this](const TagError& error) {
    // Giving the list as parent appends the item and hands its ownership to the list.
    auto* line = new QListWidgetItem(QStringFromDocumentBytes(TagErrorLine(error)), errors_);
    line->setData(kPositionRole, QVariant::fromValue<qlonglong>(error.position));
  });
  // Without a result the three fields stay as they were.
  if (!check) return;
  pushed_->setText(pushed_->text() + QStringFromDocumentBytes(check->pushed));
  ended_->setText(ended_->text() + QStringFromDocumentBytes(check->ended));
  open_->setText(open_->text() + QStringFromDocumentBytes(OpenTagsText(check->open)));
}

void CheckerDialog::GoToError(const QListWidgetItem* item) {
  if (!item) return;
  GoToTagError(workspace_, static_cast<long>(item->data(kPositionRole).toLongLong()));
}

}  // namespace qm
