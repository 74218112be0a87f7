#include "search/check_tags_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/modal_dialog.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

constexpr int kRowRole = Qt::UserRole;

}  // namespace

CheckTagsWindow::CheckTagsWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace), problems_(new QListWidget(this)) {
  setObjectName(Ui(kCheckTagsWindow));
  setWindowTitle("Check Tags");
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  problems_->setObjectName("Problems");
  problems_->setUniformItemSizes(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(problems_);
  auto* buttons = new QHBoxLayout;
  // Plain buttons: Enter in the list goes to a line, never to a button.
  QPushButton* again = MakePlainButton(this, "&Check Again", "CheckAgain");
  QPushButton* close = MakePlainButton(this, "Close", "Close");
  buttons->addWidget(again);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(again, &QPushButton::clicked, this, &CheckTagsWindow::CheckAgain);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // Enter and a double-click both activate a line.
  connect(problems_, &QListWidget::itemActivated, this, &CheckTagsWindow::GoTo);
  resize(560, 320);
}

void CheckTagsWindow::CheckAgain() {
  std::optional<TagCheckResult> result = CheckActiveDocumentTags(workspace_);
  problems_->clear();
  result_ = result ? std::move(*result) : TagCheckResult{};
  if (result_.rows.empty()) {
    // Its own text, not a problem: it leads nowhere.
    auto* none = new QListWidgetItem(Ui(kNoTagProblems), problems_);
    none->setData(kRowRole, -1);
  }
  for (size_t k = 0; k < result_.rows.size(); ++k) {
    // List items show their text as it stands: a message full of tags stays literal.
    auto* line = new QListWidgetItem(QStringFromDocumentBytes(TagCheckRowText(result_.rows[k])), problems_);
    line->setData(kRowRole, static_cast<qlonglong>(k));
  }
  problems_->setCurrentRow(0);
  problems_->setFocus();
}

void CheckTagsWindow::GoTo(const QListWidgetItem* item) {
  if (!item) return;
  const qlonglong k = item->data(kRowRole).toLongLong();
  if (k < 0 || k >= static_cast<qlonglong>(result_.rows.size())) return;
  GoToTagProblem(workspace_, result_.slot, result_.rows[static_cast<size_t>(k)]);
}

}  // namespace qm
