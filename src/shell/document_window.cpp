/*
 * Hosts one editor and links it to the rest of the program: text changes, key releases, mouse
 * movement and focus in the editor are passed to the workspace, the status panels and the search
 * dialogs. Closing goes through closeEvent, which can refuse it.
 */
#include "shell/document_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QVBoxLayout>

#include "base/workspace.h"
#include "files/document_commands.h"
#include "qt/scintilla_edit_surface.h"
#include "search/search_commands.h"
#include "shell/status_panels.h"

namespace qm {

DocumentWindow::DocumentWindow(Workspace& workspace, StatusPanels& panels, DocumentMenus& menus, int slot,
                               QWidget* parent)
    : QWidget(parent), workspace_(workspace), menus_(menus), slot_(slot), editor_(new ScintillaEditSurface(this)) {
  setObjectName("Form2");
  setProperty("SlotIndex", QString::number(slot));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
  setFocusProxy(editor_);

  EditSurface::Handlers h;
  h.textChanged = [this] {
    // The workspace hears of the change before listeners to Edited do.
    DocumentTextChanged(workspace_, slot_);
    emit Edited(slot_);
  };
  // Holds a reference to panels, which must outlive the editor's use of these handlers.
  h.keyReleased = [this, &panels] { panels.ShowPosition(editor_->SelStart()); };
  h.mouseMoved = [&panels] { panels.OnMouseOverEditor(); };
  h.focusGained = [this] { RaiseSearchDialogs(workspace_); };
  editor_->SetHandlers(std::move(h));
}

void DocumentWindow::SetCaption(const std::string& caption) {
  caption_ = caption;
  setWindowTitle(QFile::decodeName(QByteArray::fromStdString(caption)));
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
  if (!ConfirmCloseDocument(workspace_, slot_)) {
    event->ignore();
    return;
  }
  event->accept();
  // A further close event is accepted too, but DocumentClosed and Closed run only once.
  if (closing_) return;
  closing_ = true;
  DocumentClosed(workspace_, slot_);
  emit Closed(slot_);
}

}  // namespace qm
