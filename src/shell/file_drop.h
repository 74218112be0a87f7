#pragma once

#include <QObject>

#include <string>

class QMimeData;

namespace qm {

class DocumentRegistry;
class DocumentWindow;
class MainWindow;

// The mime type of a file dragged from the file pane: the path's bytes.
inline constexpr char kPaneFileMime[] = "application/x-quillmark-file";

// The path of the first local file in dragged data, as bytes: the file
// pane's own, else the first file address (from a file manager); empty when
// there is none.
std::string DroppedFilePath(const QMimeData& data);

// Takes files dropped on the documents' edit controls: a page becomes a link
// and an image an image tag at the control's caret or selection, as the
// file pane's rules say. Text dragged inside or between documents is left
// to the edit control.
class FileDropTarget : public QObject {
  Q_OBJECT

 public:
  FileDropTarget(MainWindow& main, DocumentRegistry& documents);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(DocumentWindow* doc);

  MainWindow& main_;
};

}  // namespace qm
