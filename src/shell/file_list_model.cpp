/*
 * Holds the full list of names but reports only the first part of it as rows. That part grows in
 * fixed batches as the view, or a caller that needs a particular row, asks for more.
 */
#include "shell/file_list_model.h"

#include <algorithm>

#include "base/folder_listing.h"

namespace qm {
namespace {

constexpr int kBatch = 200;

}  // namespace

void FileListModel::SetNames(std::vector<std::string> names) {
  beginResetModel();
  names_ = std::move(names);
  shown_ = std::min(kBatch, total());
  endResetModel();
}

std::string FileListModel::NameAt(int row) const {
  return row >= 0 && row < shown_ ? names_[static_cast<size_t>(row)] : std::string();
}

// The row may lie past those shown, where NameAt gives an empty string, so FetchUpTo has to run
// before the row is used.
int FileListModel::RowOf(const std::string& name) const {
  const auto it = std::find(names_.begin(), names_.end(), name);
  return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

int FileListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_; }

QVariant FileListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= shown_) return {};
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
    return QString::fromStdString(ShownName(names_[static_cast<size_t>(index.row())]));
  return {};
}

bool FileListModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && shown_ < total(); }

void FileListModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  const int more = std::min(kBatch, total() - shown_);
  // The last row is inclusive: with 450 names and 400 shown, 50 are added as rows 400 to 449.
  beginInsertRows(QModelIndex(), shown_, shown_ + more - 1);
  shown_ += more;
  endInsertRows();
}

void FileListModel::FetchUpTo(int row) {
  while (shown_ <= row && canFetchMore(QModelIndex())) fetchMore(QModelIndex());
}

}  // namespace qm
