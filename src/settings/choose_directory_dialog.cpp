/*
 * Lets the user pick a folder from a tree that shows one volume at a time, or type a path. The
 * path box alone holds the answer: moving in the tree writes to it, and OK copies it out as it
 * stands. The folder model loads in the background, so opening_ remembers the starting folder and
 * the tree is moved to it again as its parents arrive, until the user selects another folder,
 * types, or changes volume.
 */
#include "settings/choose_directory_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "base/prompts.h"
#include "qt/centre_on_screen.h"
#include "qt/qt_text.h"
#include "settings/drive_check.h"

namespace qm {

ChooseDirectoryDialog::ChooseDirectoryDialog(ChooseDirectoryResult& result, Prompts& prompts, QWidget* parent)
    : QDialog(parent), result_(result), prompts_(prompts) {
  setObjectName("DirForm");
  setWindowTitle("Choose Directory");
  setModal(true);
  // Cleared up front because Escape and the window's close button reject the dialog without
  // running the Cancel handler below, and they too must leave the path empty.
  result_.path.clear();

  path_ = new QLineEdit(this);
  path_->setObjectName("PathText");

  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setReadOnly(true);
  folders_ = new QTreeView(this);
  folders_->setObjectName("FolderList");
  folders_->setModel(model_);
  folders_->setHeaderHidden(true);
  for (int column = 1; column < model_->columnCount(); ++column) folders_->hideColumn(column);

  drives_ = new QComboBox(this);
  drives_->setObjectName("DriveList");
  const QString current = QDir::currentPath();
  const QString currentRoot = QStorageInfo(current).rootPath();
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    drives_->addItem(volume.rootPath(), volume.rootPath());
    if (volume.rootPath() == currentRoot) drives_->setCurrentIndex(drives_->count() - 1);
  }
  shownDrive_ = drives_->currentIndex();

  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelButton");

  auto* side = new QVBoxLayout;
  side->addWidget(ok);
  side->addWidget(cancel);
  side->addStretch();
  auto* lists = new QVBoxLayout;
  lists->addWidget(path_);
  lists->addWidget(folders_, 1);
  lists->addWidget(drives_);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(side);

  // Connected after setModel, which gives the view a new selection model. ShowFolder also lands
  // here; its index equals opening_, so the opening goes on, while a different folder ends it.
  connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (!index.isValid()) return;
    if (model_->filePath(index) != opening_) opening_.clear();
    path_->setText(QDir::toNativeSeparators(model_->filePath(index)));
  });
  // The model reads folders in the background: each folder on the way down
  // that arrives opens the tree further, until the user takes over.
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    if (opening_.isEmpty()) return;
    // The added slash keeps the match to whole folder names: with opening_ at "/usr/share/doc", a
    // loaded "/usr" counts as a parent but "/usr/sh" does not. The root "/" already ends in a
    // slash, and "//" would not match.
    if (loaded == opening_ || opening_.startsWith(loaded.endsWith('/') ? loaded : loaded + '/')) ShowFolder(opening_);
  });
  // textEdited comes from typing only, so the setText calls in this dialog do not end the opening.
  connect(path_, &QLineEdit::textEdited, this, [this] { opening_.clear(); });
  // activated likewise ignores setCurrentIndex, so putting the old drive back does not run
  // SelectDrive again.
  connect(drives_, &QComboBox::activated, this, &ChooseDirectoryDialog::SelectDrive);
  connect(ok, &QPushButton::clicked, this, [this] {
    result_.path = Utf8(path_->text());
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    result_.path.clear();
    reject();
  });

  // Watching the current folder makes the model read it and every folder
  // above it; the tree still starts at the volume's root.
  const QString root = currentRoot.isEmpty() ? QDir::rootPath() : currentRoot;
  model_->setRootPath(current);
  folders_->setRootIndex(model_->index(root));
  path_->setText(QDir::toNativeSeparators(current));
  opening_ = current;
  ShowFolder(current);
  resize(420, 320);
  CentreOnScreen(*this);
}

void ChooseDirectoryDialog::ShowFolder(const QString& path) {
  const QModelIndex index = model_->index(path);
  if (!index.isValid()) return;
  for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) folders_->expand(above);
  folders_->setCurrentIndex(index);
  folders_->scrollTo(index);
}

void ChooseDirectoryDialog::SelectDrive(int index) {
  if (index < 0 || index >= drives_->count()) return;
  const QString root = drives_->itemData(index).toString();
  const DriveProblem problem = CheckDriveReadable(Utf8(root));
  if (problem != DriveProblem::None) {
    prompts_.Beep();
    prompts_.Message(DriveProblemMessage(problem));
    // The combo box has already moved to the new entry when this runs, so it has to be set back.
    drives_->setCurrentIndex(shownDrive_);
    return;
  }
  shownDrive_ = index;
  // Cleared before the model turns to the new volume; otherwise a folder still arriving could pull
  // the tree back to the old one.
  opening_.clear();
  model_->setRootPath(root);
  folders_->setRootIndex(model_->index(root));
}

bool RunChooseDirectoryDialog(QWidget* parent, DialogModel& model, Prompts& prompts) {
  auto* result = dynamic_cast<ChooseDirectoryResult*>(&model);
  // A model of another type opens no dialog, and the caller gets the same false as for Cancel.
  if (!result) return false;
  ChooseDirectoryDialog dialog(*result, prompts, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace qm
