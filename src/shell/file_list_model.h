#pragma once

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace qm {

// The file list's names (bytes, as the file system spells them), handed to
// the view a batch at a time as it scrolls, so that a folder of many
// thousand files shows at once and stays quick.
class FileListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit FileListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  void SetNames(std::vector<std::string> names);
  // The name at a row, or empty.
  std::string NameAt(int row) const;
  // The row of a name, or -1 (shown rows or not).
  int RowOf(const std::string& name) const;
  int total() const { return static_cast<int>(names_.size()); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  // Makes rows up to `row` available.
  void FetchUpTo(int row);

 private:
  std::vector<std::string> names_;
  int shown_ = 0;
};

}  // namespace qm
