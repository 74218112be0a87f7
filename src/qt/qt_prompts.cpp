/*
 * Carries out the core's prompt requests with Qt dialogs and turns the results back into core
 * types. Each built-in dialog takes the same path: PromptOwner finds its owner from parent_, the
 * dialog is built on the stack, and ExecOverOwner runs it. The file, folder, colour and font
 * prompts return nullopt unless the user accepted a choice. Named dialogs come from two maps
 * instead, so RegisterDialog or RegisterModeless must have run before RunModal or ShowModeless can
 * find a name.
 */
#include "qt/qt_prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <vector>

#include "base/file_filter.h"
#include "qt/open_file_dialog.h"
#include "qt/qt_text.h"
#include "qt/window_place.h"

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
  // Reached only by a value outside the cases above. Leaving out a default label lets the compiler
  // warn when an enumerator has no case.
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

// Any result without a case of its own counts as Cancel, so an unexpected value is not taken for
// agreement.
MessageAnswer FromQt(int button) {
  switch (button) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    default: return MessageAnswer::Cancel;
  }
}

}  // namespace

// Registering a name again replaces its earlier runner.
void QtPrompts::RegisterDialog(std::string name, DialogRunner runner) { dialogs_[std::move(name)] = std::move(runner); }

MessageAnswer QtPrompts::Message(std::string_view text, std::string_view title, MessageButtons buttons,
                                 MessageIcon icon) {
  QWidget* owner = PromptOwner(parent_);
  QMessageBox box(ToQt(icon), Ui(title), Ui(text), ToQt(buttons), owner);
  // A message may quote a tag or the user's own words: never rich text.
  box.setTextFormat(Qt::PlainText);
  // Escape answers Cancel where there is one, and OK on a plain message.
  if (buttons == MessageButtons::YesNo) box.setEscapeButton(QMessageBox::No);
  return FromQt(ExecOverOwner(box, owner));
}

std::optional<std::string> QtPrompts::OpenFile(const FileDialogRequest& request) {
  QWidget* owner = PromptOwner(parent_);
  OpenFileDialog dialog(request, owner);
  // An accepted dialog with an empty path is treated like a cancelled one, so callers get either
  // nullopt or a path that is not empty.
  if (ExecOverOwner(dialog, owner) != QDialog::Accepted || dialog.chosenPath().empty()) return std::nullopt;
  return dialog.chosenPath();
}

std::optional<std::string> QtPrompts::SaveFile(const FileDialogRequest& request) {
  // Each entry adds exactly one item to filters, so both lists share their indexes; the
  // relabelling of the type list below depends on that.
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
    // Cuts a pattern list the label already ends with: "HTML Files (*.htm, *.html)" has its
    // bracket at 11 and becomes "HTML Files ", and simplified() then removes the doubled space. A
    // label that starts with its only bracket is kept, as cutting it would leave nothing.
    if (const auto open = label.lastIndexOf('('); open > 0 && label.endsWith(')')) label = label.left(open);
    filters << (label + " (" + patterns + ")").simplified();
  }
  QWidget* owner = PromptOwner(parent_);
  QFileDialog dialog(owner, Ui(request.title), Ui(request.startFolder));
  // The type list is reached below as a child widget, which only Qt's own dialog has.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // filterIndex counts from 1. With three filters, 2 gives index 1, 0 gives index 0 and 9 gives
    // index 2.
    const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size())) - 1;
    // Must come before the relabelling, because Qt looks the filter up by its text in the type
    // list.
    dialog.selectNameFilter(filters[index]);
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    // The combo box is found by Qt's internal object name. If it is missing or its count differs,
    // the dialog still works and shows the rewritten filter texts.
    if (types && types->count() == filters.size()) {
      for (int i = 0; i < types->count(); ++i) types->setItemText(i, Ui(entries[static_cast<size_t>(i)].label));
    }
  }
  if (!request.fileName.empty()) dialog.selectFile(Ui(request.fileName));
  if (ExecOverOwner(dialog, owner) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

std::optional<Rgb> QtPrompts::ChooseColor(Rgb initial) {
  QWidget* owner = PromptOwner(parent_);
  QColorDialog dialog(QColor(initial.r, initial.g, initial.b), owner);
  if (ExecOverOwner(dialog, owner) != QDialog::Accepted) return std::nullopt;
  const QColor c = dialog.selectedColor();
  if (!c.isValid()) return std::nullopt;
  return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue())};
}

std::optional<FontChoice> QtPrompts::ChooseFont(const FontChoice& initial) {
  QWidget* owner = PromptOwner(parent_);
  QFontDialog dialog(QFont(Ui(initial.family), initial.points), owner);
  if (ExecOverOwner(dialog, owner) != QDialog::Accepted) return std::nullopt;
  const QFont f = dialog.selectedFont();
  return FontChoice{Utf8(f.family()), f.pointSize()};
}

std::optional<std::string> QtPrompts::ChooseFolder(std::string_view startFolder) {
  QWidget* owner = PromptOwner(parent_);
  QFileDialog dialog(owner, QString(), Ui(startFolder));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setFileMode(QFileDialog::Directory);
  if (ExecOverOwner(dialog, owner) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString dir = dialog.selectedFiles().front();
  if (dir.isEmpty()) return std::nullopt;
  return Utf8(dir);
}

void QtPrompts::Beep() { QApplication::beep(); }

// Qt keeps override cursors on a stack, so each call with true needs its own call with false
// before the normal cursor returns.
void QtPrompts::SetBusy(bool busy) {
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

// False means either that the name is unknown or that the runner returned false; CanRunModal tells
// the two apart.
bool QtPrompts::RunModal(std::string_view name, DialogModel& model) {
  const auto it = dialogs_.find(name);
  return it != dialogs_.end() && it->second(parent_, model);
}

void QtPrompts::RegisterModeless(std::string name, ModelessShower show) {
  // Registering a name again swaps the function but keeps the pointer to a window that is already
  // open.
  modeless_[std::move(name)].show = std::move(show);
}

void QtPrompts::ShowModeless(std::string_view name, const DialogModel& model) {
  const auto it = modeless_.find(name);
  if (it == modeless_.end()) return;
  Modeless& m = it->second;
  // The QPointer turns null once its window is deleted, so the function gets null when it has to
  // build a window and the open one when it has to refill it. The reference m stays valid if the
  // call registers other names, because std::map does not move its elements.
  m.window = m.show(parent_, m.window.data(), model);
}

void QtPrompts::CloseModeless(std::string_view name) {
  const auto it = modeless_.find(name);
  // The entry stays registered, so the same name can be shown again later.
  if (it != modeless_.end() && it->second.window) it->second.window->close();
}

bool QtPrompts::RaiseModeless(std::string_view name) {
  const auto it = modeless_.find(name);
  // An unknown name, a deleted window and a hidden one all give false; nothing is opened here.
  if (it == modeless_.end() || !it->second.window || !it->second.window->isVisible()) return false;
  it->second.window->raise();
  return true;
}

}  // namespace qm
