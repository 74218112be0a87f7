#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "base/file_filter.h"
#include "base/folder_listing.h"
#include "base/prompts.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace qm {

// The Open dialog. It lists a folder by the bytes of its names, so that a
// file named in another encoding than UTF-8 ("caf\xE9.htm" from an old site)
// is shown (as Latin-1 letters) and comes back exactly as the file system
// spells it. Qt's own file dialog decodes every name as UTF-8 and leaves out
// the ones that do not decode.
class OpenFileDialog : public QDialog {
  Q_OBJECT

 public:
  explicit OpenFileDialog(const FileDialogRequest& request, QWidget* parent = nullptr);

  // The chosen file as bytes (folder + "/" + name); empty until one is chosen.
  const std::string& chosenPath() const { return chosen_; }
  // The folder listed now, as bytes.
  const std::string& folder() const { return folder_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void GoTo(const std::string& folder);
  void Refill();
  // A listed folder is gone into, a listed file chosen.
  void Activate(const QListWidgetItem& item);
  // Open, or Enter in the name field.
  void OpenTyped();
  // Enter in the folder field.
  void GoToTypedFolder();
  void Choose(const std::string& path);

  std::vector<FileFilterEntry> types_;
  std::vector<FolderEntry> entries_;  // the whole folder; the type picks from it
  std::string folder_;
  std::string chosen_;
  QLineEdit* lookIn_ = nullptr;
  QListWidget* list_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* typeList_ = nullptr;
};

}  // namespace qm
