/*
 * Shows the Global Find and Replace window and turns the user's choices into calls that replace
 * text across files or undo the last run. ShowFolder is the centre of browsing: choosing a
 * readable drive or activating a folder ends there, and it sets the current folder and refills the
 * lists from it. List items keep the raw bytes of a name or path in their user data, so a run
 * works from those and not from the displayed text. Replace reads the boxes and the selection
 * afresh, and the window stays open so that the run can be undone or repeated.
 */
#include "search/global_replace_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "base/app_state.h"
#include "base/folder_listing.h"
#include "base/workspace.h"
#include "qt/centre_on_screen.h"
#include "qt/qt_prompts.h"
#include "qt/qt_text.h"
#include "search/global_replace.h"
#include "search/search_commands.h"
#include "settings/drive_check.h"

namespace qm {
namespace {

constexpr const char* kInstructions =
    "You can replace text in more than one HTML document by entering in the text to find and replace in the "
    "input boxes below.  In the file list to the right, select the files you wish to perform the operation on "
    "and then click the 'Replace' button.";

// List items carry the file system's bytes of a name or path; they show as text.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }
std::string FromBytes(const QByteArray& b) { return std::string(b.constData(), static_cast<size_t>(b.size())); }

QPushButton* Button(const QString& caption, const QString& objectName, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  // Enter in the boxes and lists never runs a button.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QPlainTextEdit* TextBox(const QString& objectName, QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(objectName);
  // Tab moves on to the next control, so the key cannot type a tab into the text.
  box->setTabChangesFocus(true);
  box->setFixedHeight(64);
  return box;
}

}  // namespace

GlobalReplaceDialog::GlobalReplaceDialog(Workspace& workspace, const GlobalReplaceModel& model, QWidget* parent)
    : QDialog(parent), workspace_(workspace) {
  setObjectName(Ui(kGlobalReplaceDialog));
  setWindowTitle("Global Find and Replace");
  setModal(true);

  auto* instructions = new QLabel(kInstructions, this);
  instructions->setObjectName("Label1");
  instructions->setWordWrap(true);
  find_ = TextBox("Text1", this);
  replace_ = TextBox("Text2", this);
  matchCase_ = new QCheckBox("Match &Case", this);
  matchCase_->setObjectName("Check1");

  drives_ = new QComboBox(this);
  drives_->setObjectName("Drive1");
  folderShown_ = new QLabel(this);
  folderShown_->setObjectName("FolderPath");
  folders_ = new QListWidget(this);
  folders_->setObjectName("Dir1");
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  files_->setSelectionMode(QAbstractItemView::ExtendedSelection);

  replaceButton_ = Button("&Replace", "Command1", this);
  cancelButton_ = Button("&Cancel", "Command2", this);
  undoButton_ = Button("&Undo Last Replace", "UndoReplace", this);

  auto* left = new QVBoxLayout;
  left->addWidget(instructions);
  left->addWidget(new QLabel("Replace this text:", this));
  left->addWidget(find_);
  left->addWidget(new QLabel("With this text:", this));
  left->addWidget(replace_);
  left->addWidget(matchCase_);
  left->addStretch();
  auto* lists = new QVBoxLayout;
  lists->addWidget(drives_);
  lists->addWidget(folderShown_);
  lists->addWidget(folders_, 1);
  lists->addWidget(files_, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(replaceButton_);
  buttons->addWidget(cancelButton_);
  buttons->addWidget(undoButton_);
  auto* top = new QHBoxLayout;
  top->addLayout(left, 3);
  top->addLayout(lists, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  setTabOrder(find_, replace_);
  setTabOrder(replace_, matchCase_);
  setTabOrder(matchCase_, drives_);
  setTabOrder(drives_, folders_);
  setTabOrder(folders_, files_);
  setTabOrder(files_, replaceButton_);
  setTabOrder(replaceButton_, cancelButton_);
  setTabOrder(cancelButton_, undoButton_);

  connect(find_, &QPlainTextEdit::textChanged, this, &GlobalReplaceDialog::UpdateButtons);
  connect(matchCase_, &QCheckBox::clicked, this, [this](bool on) { SetMatchCase(workspace_, on); });
  // The activated signal comes from a user's choice and not from setCurrentIndex, so ShowFolder
  // and SelectDrive can move the drive list without calling back into SelectDrive.
  connect(drives_, &QComboBox::activated, this, &GlobalReplaceDialog::SelectDrive);
  // FromBytes copies the path before ShowFolder runs, since refilling the list deletes the item
  // that was activated.
  connect(folders_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (item) ShowFolder(FromBytes(item->data(Qt::UserRole).toByteArray()));
  });
  connect(replaceButton_, &QPushButton::clicked, this, &GlobalReplaceDialog::RunReplace);
  connect(cancelButton_, &QPushButton::clicked, this, &GlobalReplaceDialog::reject);
  connect(undoButton_, &QPushButton::clicked, this, &GlobalReplaceDialog::RunUndo);

  // The drives must be in the list before ShowFolder looks for the start folder's volume among
  // them.
  FillDrives();
  ShowFolder(model.startFolder);
  UpdateButtons();
  UpdateUndo();
  resize(720, 440);
  CentreOnScreen(*this);
  find_->setFocus();
}

void GlobalReplaceDialog::FillDrives() {
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    drives_->addItem(volume.rootPath(), volume.rootPath());
  }
}

void GlobalReplaceDialog::ShowFolder(const std::string& folder) {
  folder_ = folder.empty() ? std::string("/") : folder;
  // Drops one trailing slash, so "/home/docs/" becomes "/home/docs" while the root "/" stays.
  // FillFolders shows what follows the last slash, which would otherwise be empty.
  if (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
  folderShown_->setText(Ui(ShownName(folder_)));
  // The drive list follows the volume the folder is on.
  const QString root = QStorageInfo(QFile::decodeName(Bytes(folder_))).rootPath();
  // A volume that FillDrives left out gives -1 here, and the drive list then keeps its present
  // entry.
  const int index = drives_->findData(root);
  if (index >= 0) drives_->setCurrentIndex(index);
  shownDrive_ = drives_->currentIndex();
  FillFolders();
  FillFiles();
}

void GlobalReplaceDialog::SelectDrive(int index) {
  if (index < 0 || index >= drives_->count()) return;
  const std::string root = Utf8(drives_->itemData(index).toString());
  if (CheckDriveReadable(root) != DriveProblem::None) {
    // The list already shows the new choice by now, so it goes back to the entry ShowFolder last
    // noted, matching the folder still on view.
    drives_->setCurrentIndex(shownDrive_);
    return;
  }
  ShowFolder(root);
}

// Like a folder tree opened down to the current folder: the folders above
// it from the root, the folder itself, then its own folders one step in.
void GlobalReplaceDialog::FillFolders() {
  folders_->clear();
  std::vector<std::string> chain;
  // Climbs from folder_ to the root, putting each parent in front: "/home/docs" gives "/",
  // "/home", "/home/docs". The last test ends the loop on a path that is its own parent, which
  // would otherwise repeat forever.
  for (std::string p = folder_;; p = ParentFolder(p)) {
    chain.insert(chain.begin(), p);
    if (p == "/" || p.empty() || ParentFolder(p) == p) break;
  }
  int depth = 0;
  QListWidgetItem* current = nullptr;
  for (const std::string& p : chain) {
    const std::string name = p == "/" ? p : p.substr(p.find_last_of('/') + 1);
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + Ui(ShownName(name)), folders_);
    item->setData(Qt::UserRole, Bytes(p));
    current = item;
    ++depth;
  }
  std::error_code error;
  // By now depth is one past the current folder: for "/home/docs" it is 3, so the subfolders are
  // indented by six spaces. The error is not looked at; the list shows whatever entries come back.
  for (const FolderEntry& entry : ListFolder(folder_, error)) {
    if (!entry.folder) continue;
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + Ui(ShownName(entry.name)), folders_);
    item->setData(Qt::UserRole, Bytes(JoinFolderAndName(folder_, entry.name)));
  }
  folders_->setCurrentItem(current);
}

void GlobalReplaceDialog::FillFiles() {
  files_->clear();
  std::error_code error;
  for (const FolderEntry& entry : ListFolder(folder_, error)) {
    if (entry.folder) continue;
    if (!MatchesPattern(entry.name, "*.html") && !MatchesPattern(entry.name, "*.htm")) continue;
    auto* item = new QListWidgetItem(Ui(ShownName(entry.name)), files_);
    item->setData(Qt::UserRole, Bytes(entry.name));
  }
  // NoUpdate gives the keyboard a starting row without selecting it, so no file joins a replace
  // unless the user picks it.
  if (files_->count() > 0) files_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void GlobalReplaceDialog::UpdateButtons() {
  // An empty search text has nothing to replace.
  replaceButton_->setEnabled(!find_->toPlainText().isEmpty());
}

void GlobalReplaceDialog::UpdateUndo() { undoButton_->setEnabled(CanUndoLastReplace(workspace_)); }

void GlobalReplaceDialog::RunReplace() {
  const std::string findText = DocumentBytesFromQString(find_->toPlainText());
  if (findText.empty()) return;
  std::vector<std::string> names;
  for (int row = 0; row < files_->count(); ++row)
    if (files_->item(row)->isSelected())
      names.push_back(FromBytes(files_->item(row)->data(Qt::UserRole).toByteArray()));
  // The run follows the box as the user sees it.
  SetMatchCase(workspace_, matchCase_->isChecked());
  RunGlobalReplace(workspace_, folder_, names, findText, DocumentBytesFromQString(replace_->toPlainText()));
  // Just the caption changes; the button still closes the window through reject.
  cancelButton_->setText("&Done");
  UpdateUndo();
}

void GlobalReplaceDialog::RunUndo() {
  UndoLastReplace(workspace_);
  // The button's state is asked for again, not simply switched off, since an undo keeps the copies
  // of files it could not write back and can then be tried once more.
  UpdateUndo();
}

void GlobalReplaceDialog::reject() {
  // Cancel, Done and Escape leave Match Case as the box shows it.
  SetMatchCase(workspace_, matchCase_->isChecked());
  QDialog::reject();
}

// The handler holds a reference to the workspace, which must outlive the registration. A model of
// another type makes the cast throw std::bad_cast. Replacing does not close the dialog and its
// closing button goes through reject, so the handler then returns false.
void RegisterGlobalReplaceDialog(QtPrompts& prompts, Workspace& workspace) {
  prompts.RegisterDialog(std::string(kGlobalReplaceDialog), [&workspace](QWidget* parent, DialogModel& model) {
    GlobalReplaceDialog dialog(workspace, dynamic_cast<GlobalReplaceModel&>(model), parent);
    return dialog.exec() == QDialog::Accepted;
  });
}

}  // namespace qm
