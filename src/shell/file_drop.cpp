/*
 * Lets files be dropped on document editors by filtering the events of their viewports. A document
 * is hooked up when the registry first reports it active. From then on a drag that carries a local
 * file is accepted here, and a drop activates the document and hands the bare file name to the
 * file pane's insertion rules.
 */
#include "shell/file_drop.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "qt/qt_text.h"
#include "qt/scintilla_edit_surface.h"
#include "shell/document_registry.h"
#include "shell/document_window.h"
#include "shell/file_pane_rules.h"
#include "shell/main_window.h"

namespace qm {

std::string DroppedFilePath(const QMimeData& data) {
  // A drag from the file pane carries a file address as well; its own format comes first because
  // it holds the path's exact bytes.
  if (data.hasFormat(kPaneFileMime)) return data.data(kPaneFileMime).toStdString();
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) return LocalFileBytes(url);
  return {};
}

FileDropTarget::FileDropTarget(MainWindow& main, DocumentRegistry& documents) : QObject(&main), main_(main) {
  connect(&documents, &DocumentRegistry::Activated, this, &FileDropTarget::Watch);
}

void FileDropTarget::Watch(DocumentWindow* doc) {
  // A document can be activated many times, so the property keeps the filter from being installed
  // again.
  if (!doc || doc->property("qmFileDrops").toBool()) return;
  doc->setProperty("qmFileDrops", true);
  QWidget* viewport = doc->editor().viewport();
  viewport->setProperty("qmSlot", doc->SlotIndex());
  viewport->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
    return QObject::eventFilter(watched, event);
  // Enter and move events derive from QDropEvent, so one cast serves all three types.
  auto* drop = static_cast<QDropEvent*>(event);
  const QMimeData* data = drop->mimeData();
  const std::string path = data ? DroppedFilePath(*data) : std::string();
  // Text dragged within the documents is the edit control's own business.
  if (path.empty()) return QObject::eventFilter(watched, event);
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (type != QEvent::Drop) return true;
  const int slot = watched->property("qmSlot").toInt();
  DocumentWindow* doc = main_.DocumentInSlot(slot);
  if (!doc) return true;
  main_.ActivateDocument(slot);
  // The text goes in at the caret or over the selection, wherever the mouse was let go.
  DropFileOnEditor(doc->editor(), BareFileName(path));
  return true;
}

}  // namespace qm
