/*
 * Lets the user browse one folder at a time, narrowed by file type, and pick a file. GoTo reads
 * the folder into entries_ and Refill builds the list from them, so a change of type does not read
 * the disk again. Activated entries and typed names end in GoTo for a folder or Choose for a file,
 * and Choose alone stores the path and accepts. The text shown may differ from a name's bytes, so
 * each list item carries the bytes, and typed text is used for a path only when it matches no
 * item.
 */
#include "qt/open_file_dialog.h"

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "base/folders.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

constexpr int kNameRole = Qt::UserRole;        // the name's bytes, a QByteArray
constexpr int kFolderRole = Qt::UserRole + 1;  // whether the entry is a folder

std::string ItemBytes(const QListWidgetItem& item) { return item.data(kNameRole).toByteArray().toStdString(); }

// With the error_code overload a missing or unreachable path gives false and throws nothing. Links
// are followed, so a link to a folder counts as one.
bool IsFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// Links are followed here too, but devices, pipes and sockets are not regular files, so OpenTyped
// answers "File not found." for them.
bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// The folder the dialog opens in, as an absolute path.
std::string StartFolder(const std::string& wanted) {
  std::error_code error;
  const std::string current = std::filesystem::current_path(error).string();
  // If the current folder cannot be read, for instance because it was deleted, "/" stands in as
  // the base.
  return ResolvePath(error ? "/" : current, ExistingFolder(wanted));
}

}  // namespace

OpenFileDialog::OpenFileDialog(const FileDialogRequest& request, QWidget* parent)
    : QDialog(parent), types_(ParseFileFilter(request.filter)) {
  setObjectName("OpenFileDialog");
  setWindowTitle(Ui(request.title));

  lookIn_ = new QLineEdit;
  lookIn_->setObjectName("LookIn");
  auto* up = new QToolButton;
  up->setObjectName("UpFolder");
  up->setText(tr("&Up"));
  up->setToolTip(tr("Up one folder (Backspace in the list)"));
  up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
  up->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  list_ = new QListWidget;
  list_->setObjectName("FileList");
  list_->setMinimumSize(420, 240);
  name_ = new QLineEdit;
  name_->setObjectName("FileName");
  typeList_ = new QComboBox;
  typeList_->setObjectName("FileTypes");
  for (const FileFilterEntry& type : types_) typeList_->addItem(Ui(type.label));
  auto* open = new QPushButton(tr("&Open"));
  open->setObjectName("OpenButton");
  open->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"));
  cancel->setObjectName("CancelButton");

  const auto label = [](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
  };
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(label(tr("Look &in:"), lookIn_));
  folderRow->addWidget(lookIn_, 1);
  folderRow->addWidget(up);
  auto* grid = new QGridLayout;
  grid->addWidget(label(tr("File &name:"), name_), 0, 0);
  grid->addWidget(name_, 0, 1);
  grid->addWidget(open, 0, 2);
  grid->addWidget(label(tr("Files of &type:"), typeList_), 1, 0);
  grid->addWidget(typeList_, 1, 1);
  grid->addWidget(cancel, 1, 2);
  grid->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(folderRow);
  layout->addWidget(label(tr("Folder &contents:"), list_));
  layout->addWidget(list_, 1);
  layout->addLayout(grid);

  // setTabOrder needs both widgets in the same window. They become children of this dialog only
  // when the layouts are attached above, so these calls must stay below that.
  setTabOrder(lookIn_, up);
  setTabOrder(up, list_);
  setTabOrder(list_, name_);
  setTabOrder(name_, typeList_);
  setTabOrder(typeList_, open);
  setTabOrder(open, cancel);

  // The name field is not filtered: Enter there goes on to the default button, Open, which runs
  // OpenTyped.
  lookIn_->installEventFilter(this);
  list_->installEventFilter(this);
  connect(up, &QToolButton::clicked, this, [this] { GoTo(ParentFolder(folder_)); });
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Activate(*item); });
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    const auto selected = list_->selectedItems();
    // Selecting a folder leaves the name field alone, so a name already typed survives browsing.
    if (selected.size() == 1 && !selected.front()->data(kFolderRole).toBool()) name_->setText(selected.front()->text());
  });
  connect(typeList_, &QComboBox::currentIndexChanged, this, [this] { Refill(); });
  connect(open, &QPushButton::clicked, this, [this] { OpenTyped(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // A preset name with a folder in it opens in that folder.
  std::string folder = StartFolder(request.startFolder);
  std::string name = request.fileName;
  // For "docs/index.html" the slash is at 4: "docs" is tried as the folder and "index.html" stays
  // as the name. For "/index.html" the slash is at 0 and the part before it would be empty, hence
  // the "/". If the folder does not exist, the start folder is kept but the name still loses its
  // folder part.
  if (const auto slash = name.find_last_of('/'); slash != std::string::npos) {
    const std::string named = ResolvePath(folder, slash == 0 ? "/" : name.substr(0, slash));
    if (IsFolder(named)) folder = named;
    name.erase(0, slash + 1);
  }
  // filterIndex counts from 1: with three types, 2 selects row 1, while 0 gives row 0 and 9 gives
  // row 2. Without types the upper bound would be below the lower one, which std::clamp does not
  // allow. The signal is blocked because Refill would run before GoTo has read the folder.
  if (!types_.empty()) {
    const int last = static_cast<int>(types_.size());
    const QSignalBlocker quiet(typeList_);
    typeList_->setCurrentIndex(std::clamp(request.filterIndex, 1, last) - 1);
  }
  GoTo(folder);
  name_->setText(Ui(ShownName(name)));
  name_->setFocus();
}

bool OpenFileDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  // Enter here acts on the field or the list and must not reach the default
  // button as well.
  if (watched == lookIn_ && IsEnter(key)) {
    GoToTypedFolder();
    return true;
  }
  if (watched == list_ && IsEnter(key)) {
    // An empty list has no current item; Enter is still swallowed, so it does not press Open.
    if (QListWidgetItem* item = list_->currentItem()) Activate(*item);
    return true;
  }
  if (watched == list_ && key.key() == Qt::Key_Backspace) {
    GoTo(ParentFolder(folder_));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void OpenFileDialog::GoTo(const std::string& folder) {
  // GoToTypedFolder passes folder_ itself, so the argument may be the very string assigned to.
  folder_ = folder;
  lookIn_->setText(Ui(ShownName(folder_)));
  // A folder that cannot be listed is still gone into: a name typed there
  // may open all the same.
  std::error_code error;
  entries_ = ListFolder(folder_, error);
  Refill();
}

void OpenFileDialog::Refill() {
  list_->clear();
  // The index is -1 when the request brought no types; the whole folder is then shown.
  const int type = typeList_->currentIndex();
  const std::vector<FolderEntry> shown = type >= 0 && type < static_cast<int>(types_.size())
                                             ? EntriesOfType(entries_, types_[static_cast<size_t>(type)])
                                             : entries_;
  const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
  const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
  for (const FolderEntry& entry : shown) {
    // Passing list_ adds the item to the list, which owns it and deletes it at the next clear().
    auto* item = new QListWidgetItem(entry.folder ? folderIcon : fileIcon, Ui(ShownName(entry.name)), list_);
    item->setData(kNameRole, QByteArray::fromStdString(entry.name));
    item->setData(kFolderRole, entry.folder);
  }
}

void OpenFileDialog::Activate(const QListWidgetItem& item) {
  // The path must be built first: GoTo refills the list, which deletes the item behind this
  // reference. Nothing may read the item after that call.
  const std::string path = ResolvePath(folder_, ItemBytes(item));
  if (item.data(kFolderRole).toBool())
    GoTo(path);
  else
    Choose(path);
}

void OpenFileDialog::OpenTyped() {
  const QString typed = name_->text();
  // With no name typed, Open enters a single selected folder and otherwise does nothing.
  if (typed.isEmpty()) {
    const auto selected = list_->selectedItems();
    if (selected.size() == 1 && selected.front()->data(kFolderRole).toBool()) Activate(*selected.front());
    return;
  }
  // A listed name means that entry's bytes; two names may show alike, and
  // then the selected one wins.
  const QListWidgetItem* match = nullptr;
  if (const QListWidgetItem* current = list_->currentItem(); current && current->text() == typed) match = current;
  for (int row = 0; !match && row < list_->count(); ++row)
    if (list_->item(row)->text() == typed) match = list_->item(row);
  if (match) {
    // Clear the folder's name before entering it, or the next Open would look for that name inside
    // the folder. The match is gone once Activate has refilled the list.
    if (match->data(kFolderRole).toBool()) name_->clear();
    Activate(*match);
    return;
  }
  // Names the list does not show get here, such as a file hidden by the chosen type.
  const std::string path = ResolvePath(folder_, Utf8(typed));
  if (IsFolder(path)) {
    name_->clear();
    GoTo(path);
  } else if (IsFile(path)) {
    Choose(path);
  } else {
    // The dialog stays open with the typed name intact, so it can be corrected.
    QMessageBox box(QMessageBox::Warning, windowTitle(), tr("File not found."), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
}

void OpenFileDialog::GoToTypedFolder() {
  const QString typed = lookIn_->text();
  // The folder as shown may not be the folder's bytes (a Latin-1 name), so
  // an unchanged field stays where it is.
  if (typed == Ui(ShownName(folder_))) {
    // Going to the same folder reads it again, so Enter in an unchanged field refreshes the list.
    GoTo(folder_);
    return;
  }
  const std::string path = ResolvePath(folder_, Utf8(typed));
  if (IsFolder(path)) {
    GoTo(path);
  } else {
    QApplication::beep();
    lookIn_->setText(Ui(ShownName(folder_)));
  }
}

void OpenFileDialog::Choose(const std::string& path) {
  // Stored before accept(), so the path is in place for whatever runs when the dialog finishes.
  chosen_ = path;
  accept();
}

}  // namespace qm
