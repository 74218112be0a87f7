#include "qt/qt_prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <algorithm>
#include <vector>

#include "base/file_filter.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

QMessageBox::StandardButtons ToQt(MessageButtons b) {
  switch (b) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(MessageIcon i) {
  switch (i) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

MessageAnswer FromQt(int button) {
  switch (button) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    default: return MessageAnswer::Cancel;
  }
}

// Keeps folders and, while the selected file type lists programs, only the
// files that someone may execute.
class ExecutableFilesFilter : public QSortFilterProxyModel {
 public:
  explicit ExecutableFilesFilter(QObject* parent) : QSortFilterProxyModel(parent) {}

  void SetExecutablesOnly(bool on) {
    if (on == executablesOnly_) return;
    executablesOnly_ = on;
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    if (!executablesOnly_) return true;
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files) return true;
    // Read the file itself: the model fills in its details later.
    const QFileInfo info(files->filePath(files->index(row, 0, parent)));
    if (info.isDir()) return true;
    constexpr auto anyExecute = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    return info.isFile() && info.permissions().testAnyFlags(anyExecute);
  }

 private:
  bool executablesOnly_ = false;
};

}  // namespace

void QtPrompts::RegisterDialog(std::string name, DialogRunner runner) {
  dialogs_[std::move(name)] = std::move(runner);
}

MessageAnswer QtPrompts::Message(std::string_view text, std::string_view title,
                                 MessageButtons buttons, MessageIcon icon) {
  QMessageBox box(ToQt(icon), Ui(title), Ui(text), ToQt(buttons), parent_);
  // Escape answers Cancel where there is one, and OK on a plain message.
  if (buttons == MessageButtons::YesNo) box.setEscapeButton(QMessageBox::No);
  return FromQt(box.exec());
}

std::optional<std::string> QtPrompts::FileDialog(const FileDialogRequest& request, bool save) {
  const std::vector<FileFilterEntry> entries = ParseFileFilter(request.filter);
  // Qt takes the patterns from the "(...)" at the end of each filter text and
  // would read "(*.htm, *.html)" as "*.htm," and "*.html", and "(*.*)" as
  // names with a dot only. So the dialog gets texts it reads right ("HTML
  // Files (*.htm *.html)"), and its type list then shows each description
  // exactly as the program gave it.
  QStringList filters;
  for (const FileFilterEntry& e : entries) {
    QString patterns;
    for (const std::string& p : e.patterns) patterns += (patterns.isEmpty() ? "" : " ") + Ui(p);
    QString label = Ui(e.label);
    if (const auto open = label.lastIndexOf('('); open > 0 && label.endsWith(')'))
      label = label.left(open);
    filters << (label + " (" + patterns + ")").simplified();
  }
  QFileDialog dialog(parent_, Ui(request.title), Ui(request.startFolder));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  auto* listed = new ExecutableFilesFilter(&dialog);
  dialog.setProxyModel(listed);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    const auto follow = [&entries, listed](int i) {
      listed->SetExecutablesOnly(i >= 0 && i < static_cast<int>(entries.size()) &&
                                 entries[static_cast<size_t>(i)].executables);
    };
    if (types) QObject::connect(types, &QComboBox::currentIndexChanged, listed, follow);
    const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size())) - 1;
    dialog.selectNameFilter(filters[index]);
    if (types && types->count() == filters.size()) {
      for (int i = 0; i < types->count(); ++i)
        types->setItemText(i, Ui(entries[static_cast<size_t>(i)].label));
      follow(types->currentIndex());
    } else {
      follow(index);
    }
  }
  if (!request.fileName.empty()) dialog.selectFile(Ui(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

std::optional<std::string> QtPrompts::OpenFile(const FileDialogRequest& request) {
  return FileDialog(request, false);
}

std::optional<std::string> QtPrompts::SaveFile(const FileDialogRequest& request) {
  return FileDialog(request, true);
}

std::optional<Rgb> QtPrompts::ChooseColor(Rgb initial) {
  const QColor c = QColorDialog::getColor(QColor(initial.r, initial.g, initial.b), parent_);
  if (!c.isValid()) return std::nullopt;
  return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue())};
}

std::optional<FontChoice> QtPrompts::ChooseFont(const FontChoice& initial) {
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, QFont(Ui(initial.family), initial.points), parent_);
  if (!ok) return std::nullopt;
  return FontChoice{Utf8(f.family()), f.pointSize()};
}

std::optional<std::string> QtPrompts::ChooseFolder(std::string_view startFolder) {
  const QString dir = QFileDialog::getExistingDirectory(parent_, QString(), Ui(startFolder),
                                                        QFileDialog::DontUseNativeDialog);
  if (dir.isEmpty()) return std::nullopt;
  return Utf8(dir);
}

void QtPrompts::Beep() { QApplication::beep(); }

void QtPrompts::SetBusy(bool busy) {
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

bool QtPrompts::RunModal(std::string_view name, DialogModel& model) {
  const auto it = dialogs_.find(name);
  return it != dialogs_.end() && it->second(parent_, model);
}

}  // namespace qm
