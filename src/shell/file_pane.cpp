#include "shell/file_pane.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QMainWindow>
#include <QDrag>
#include <QFile>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <filesystem>

#include "base/app_state.h"
#include "base/folder_listing.h"
#include "base/prompts.h"
#include "base/workspace.h"
#include "settings/drive_check.h"
#include "shell/file_drop.h"
#include "shell/file_list_model.h"
#include "shell/file_pane_rules.h"

namespace qm {
namespace {

constexpr int kPaneWidth = 190;
constexpr int kGap = 4;
constexpr int kPathRole = Qt::UserRole;

QString Shown(const std::string& bytes) { return QString::fromStdString(ShownName(bytes)); }

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(std::filesystem::path(path), ec);
}

// The nearest folder at or above `path` that is still there.
std::string NearestExisting(std::string path) {
  while (!path.empty() && !IsFolder(path)) {
    const std::string up = ParentFolder(path);
    if (up == path) break;
    path = up;
  }
  return path;
}

// Alt+O, as a key press or as the shortcut check before it.
bool IsOpenKey(QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  return key->key() == Qt::Key_O && key->modifiers() == Qt::AltModifier;
}

}  // namespace

FilePane::FilePane(Workspace& workspace, QWidget* parent)
    : QWidget(parent),
      workspace_(workspace),
      drives_(new QComboBox(this)),
      folders_(new QTreeWidget(this)),
      fileList_(new QListView(this)),
      model_(new FileListModel(this)),
      open_(new QPushButton("&Open Web Page", this)),
      refresh_(new QTimer(this)) {
  setObjectName("FilePane");
  // As wide as its lists need, but it gives way in a narrow window.
  setMinimumSize(0, 1);
  drives_->setObjectName("Drive1");
  folders_->setObjectName("Dir1");
  folders_->setHeaderHidden(true);
  folders_->setRootIsDecorated(false);
  folders_->setIndentation(10);
  folders_->setUniformRowHeights(true);
  fileList_->setObjectName("File1");
  fileList_->setModel(model_);
  fileList_->setUniformItemSizes(true);
  fileList_->setSelectionMode(QAbstractItemView::SingleSelection);
  fileList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  fileList_->viewport()->setMouseTracking(true);
  fileList_->viewport()->installEventFilter(this);
  fileList_->installEventFilter(this);
  folders_->installEventFilter(this);
  open_->setObjectName("OpenWebPage");
  // Alt+O stays the Options menu's: the button answers it only while the
  // keyboard is in the pane (see the event filter).
  open_->setShortcut(QKeySequence());
  drives_->installEventFilter(this);
  open_->installEventFilter(this);
  // Nothing here takes a dropped file: the pointer shows that it cannot go here.
  for (QWidget* w : std::initializer_list<QWidget*>{this, drives_, folders_, folders_->viewport(), fileList_,
                                                    fileList_->viewport(), open_})
    w->setAcceptDrops(false);

  refresh_->setSingleShot(true);
  refresh_->setInterval(200);
  connect(refresh_, &QTimer::timeout, this, &FilePane::Refresh);
  connect(drives_, &QComboBox::activated, this, &FilePane::ChooseDrive);
  connect(folders_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    if (item) ShowFolder(item->data(0, kPathRole).toByteArray().toStdString());
  });
  connect(fileList_, &QListView::doubleClicked, this,
          [this] { FilePaneDoubleClick(workspace_, folder_, SelectedName()); });
  connect(open_, &QPushButton::clicked, this, [this] { FilePaneOpenWebPage(workspace_, folder_, SelectedName()); });
}

void FilePane::ShowFolderAfterFirstPaint() {
  waitingForPaint_ = true;
  installEventFilter(this);
}

void FilePane::ShowFolder(const std::string& folder) {
  waitingForPaint_ = false;
  if (!drivesFilled_) FillDrives();
  folder_ = NearestExisting(folder);
  if (folder_.empty()) folder_ = "/";
  // The drive list follows to the volume that holds the folder.
  const QString root = QStorageInfo(QFile::decodeName(QByteArray::fromStdString(folder_))).rootPath();
  const int at = drives_->findData(root);
  if (at >= 0) {
    drives_->setCurrentIndex(at);
    shownDrive_ = at;
  }
  Fill(/*keepSelection=*/false);
  // Watched, so that the lists follow files added or removed, and a folder
  // removed while shown gives way; a name Qt cannot spell is not watched.
  if (!watcher_) {
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { refresh_->start(); });
  }
  if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
  const QString watched = QFile::decodeName(QByteArray::fromStdString(folder_));
  if (QFile::encodeName(watched).toStdString() == folder_) watcher_->addPath(watched);
}

void FilePane::Fill(bool keepSelection) {
  PaneFolder listing = ReadPaneFolder(folder_, kFilePanePattern);
  FillFolders(listing.folders);
  const std::string keep = keepSelection ? SelectedName() : std::string();
  model_->SetNames(std::move(listing.files));
  if (!keep.empty()) SelectName(keep);
}

void FilePane::FillDrives() {
  drivesFilled_ = true;
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || roots.contains(volume.rootPath())) continue;
    roots << volume.rootPath();
  }
  roots.sort();
  for (const QString& r : roots) drives_->addItem(r, r);
}

void FilePane::ChooseDrive(int index) {
  if (index < 0 || index >= drives_->count()) return;
  const std::string root = QFile::encodeName(drives_->itemData(index).toString()).toStdString();
  const DriveProblem problem = CheckDriveReadable(root);
  if (problem != DriveProblem::None) {
    Prompts& prompts = workspace_.services().prompts;
    prompts.Beep();
    prompts.Message(DriveProblemMessage(problem));
    drives_->setCurrentIndex(shownDrive_);
    return;
  }
  shownDrive_ = index;
  ShowFolder(root);
}

void FilePane::FillFolders(const std::vector<std::string>& subfolders) {
  folders_->clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  QTreeWidgetItem* above = nullptr;
  for (const std::string& step : FolderChain(folder_)) {
    const std::string name = step.size() > 1 ? BareFileName(step) : step;
    auto* item = above ? new QTreeWidgetItem(above) : new QTreeWidgetItem(folders_);
    item->setText(0, Shown(name));
    item->setIcon(0, open);
    item->setData(0, kPathRole, QByteArray::fromStdString(step));
    item->setExpanded(true);
    above = item;
  }
  for (const std::string& sub : subfolders) {
    auto* item = new QTreeWidgetItem(above);
    item->setText(0, Shown(sub));
    item->setIcon(0, closed);
    item->setData(0, kPathRole, QByteArray::fromStdString(FilePanePath(folder_, sub)));
  }
  if (above) {
    folders_->setCurrentItem(above);
    folders_->scrollToItem(above);
  }
}

void FilePane::Refresh() {
  // A folder removed while shown gives way to the nearest one still there.
  if (!IsFolder(folder_)) {
    ShowFolder(folder_);
    return;
  }
  Fill(/*keepSelection=*/true);
}

std::string FilePane::SelectedName() const {
  const QModelIndex at = fileList_->currentIndex();
  if (!at.isValid() || !fileList_->selectionModel()->isSelected(at)) return {};
  return model_->NameAt(at.row());
}

bool FilePane::SelectName(const std::string& name) {
  const int row = model_->RowOf(name);
  if (row < 0) return false;
  model_->FetchUpTo(row);
  const QModelIndex at = model_->index(row);
  fileList_->setCurrentIndex(at);
  fileList_->scrollTo(at);
  return true;
}

void FilePane::StartDrag() {
  const std::string name = SelectedName();
  if (name.empty()) return;
  const std::string path = FilePanePath(folder_, name);
  auto* data = new QMimeData;
  data->setData(kPaneFileMime, QByteArray::fromStdString(path));
  data->setUrls({QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path)))});
  // The drag image: the file's name, centred on the pointer.
  const QString text = Shown(name);
  const QFontMetrics metrics(font());
  QPixmap image(metrics.horizontalAdvance(text) + 8, metrics.height() + 4);
  image.fill(palette().color(QPalette::Highlight));
  {
    QPainter paint(&image);
    paint.setPen(palette().color(QPalette::HighlightedText));
    paint.drawText(image.rect(), Qt::AlignCenter, text);
  }
  auto* drag = new QDrag(fileList_);
  drag->setMimeData(data);
  drag->setPixmap(image);
  drag->setHotSpot(QPoint(image.width() / 2, image.height() / 2));
  drag->exec(Qt::CopyAction);
}

bool FilePane::eventFilter(QObject* watched, QEvent* event) {
  if (watched == this && event->type() == QEvent::Paint && waitingForPaint_) {
    waitingForPaint_ = false;
    QTimer::singleShot(0, this, [this] {
      if (!folder_.empty()) return;
      std::error_code ec;
      const std::filesystem::path here = std::filesystem::current_path(ec);
      ShowFolder(ec ? std::string("/") : here.native());
    });
  }
  if (watched == fileList_->viewport()) {
    switch (event->type()) {
      case QEvent::MouseMove: {
        workspace_.ShowMessage(std::string(kFileListStatus));
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The drag starts once the pointer moves with the button held, so
        // that a click still selects and a double-click still opens.
        if (pressed_ && (mouse->buttons() & Qt::LeftButton) &&
            (mouse->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
          pressed_ = false;
          StartDrag();
          return true;
        }
        break;
      }
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        pressed_ = mouse->button() == Qt::LeftButton;
        pressedAt_ = mouse->position().toPoint();
        break;
      }
      case QEvent::MouseButtonRelease: pressed_ = false; break;
      default: break;
    }
  }
  if (IsOpenKey(event) && (watched == fileList_ || watched == folders_ || watched == drives_ || watched == open_)) {
    // Within the pane, Alt+O is the button's; taken before the menu bar sees it.
    event->accept();
    if (event->type() == QEvent::KeyPress) open_->click();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    // Enter does what a double-click does, in either list.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == fileList_) {
        FilePaneDoubleClick(workspace_, folder_, SelectedName());
        return true;
      }
      if (watched == folders_ && folders_->currentItem()) {
        ShowFolder(folders_->currentItem()->data(0, kPathRole).toByteArray().toStdString());
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

QSize FilePane::sizeHint() const { return {kPaneWidth, 400}; }

QSize FilePane::minimumSizeHint() const { return {0, 1}; }

void FilePane::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

// The file list is the pane's height less 2475 twips tall and the button
// sits 450 twips above the bottom; the folder list takes what is left above.
void FilePane::LayOut() {
  const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
  const auto pixels = [dpi](int twips) { return static_cast<int>(twips * dpi / 1440.0 + 0.5); };
  const auto toTwips = [dpi](int px) { return static_cast<int>(px * 1440.0 / dpi + 0.5); };
  const FilePaneLayout twips = LayOutFilePane(toTwips(height()));
  const int w = width();
  const int driveHeight = drives_->sizeHint().height();
  drives_->setGeometry(0, 0, w, driveHeight);
  const int buttonTop = pixels(twips.buttonTop);
  const int buttonHeight = std::min(open_->sizeHint().height(), std::max(0, height() - buttonTop));
  open_->setGeometry(0, buttonTop, w, buttonHeight);
  const int fileHeight = pixels(twips.fileListHeight);
  const int fileTop = std::max(driveHeight + kGap, buttonTop - kGap - fileHeight);
  fileList_->setGeometry(0, fileTop, w, std::max(0, buttonTop - kGap - fileTop));
  folders_->setGeometry(0, driveHeight + kGap, w, std::max(0, fileTop - kGap - driveHeight - kGap));
}

FilePane* AttachFilePane(QMainWindow& main, Workspace& workspace) {
  auto* dock = new QDockWidget(&main);
  dock->setObjectName("FilePaneDock");
  dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  // No title bar: the pane is part of the window, not a panel to undock.
  auto* noTitle = new QWidget(dock);
  noTitle->setFixedSize(0, 0);
  dock->setTitleBarWidget(noTitle);
  dock->setAcceptDrops(false);
  auto* pane = new FilePane(workspace, dock);
  dock->setWidget(pane);
  main.addDockWidget(Qt::RightDockWidgetArea, dock);
  // Reading the folder waits until the window is on the screen.
  pane->ShowFolderAfterFirstPaint();
  return pane;
}

}  // namespace qm
