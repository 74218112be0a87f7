#include "shell/document_window.h"

#include <QVBoxLayout>

#include "shell/scintilla_edit_surface.h"

namespace qm {

DocumentWindow::DocumentWindow(QWidget* parent) : QWidget(parent), editor_(new ScintillaEditSurface(this)) {
  setObjectName("Form2");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
  setFocusProxy(editor_);
}

}  // namespace qm
