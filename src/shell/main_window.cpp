#include "shell/main_window.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/document_window.h"
#include "shell/prompts.h"
#include "shell/qt_text.h"
#include "shell/scintilla_edit_surface.h"

namespace qm {

MainWindow::MainWindow(AppState& state, Services& services, QWidget* parent)
    : QMainWindow(parent), state_(state), services_(services), mdi_(new QMdiArea(this)) {
  setObjectName("MDIForm1");
  setWindowTitle(Ui(kAppTitle));
  setCentralWidget(mdi_);
  resize(800, 600);
}

DocumentWindow* MainWindow::AddDocumentWindow(const QString& caption) {
  auto* doc = new DocumentWindow;
  doc->setWindowTitle(caption);
  QMdiSubWindow* sub = mdi_->addSubWindow(doc);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->showMaximized();
  doc->editor().SetFocus();
  if (firstPaint_) doc->editor().viewport()->installEventFilter(this);
  return doc;
}

void MainWindow::Start() {
  show();
  AddDocumentWindow("Untitled:1");
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && firstPaint_) {
    watched->removeEventFilter(this);
    auto callback = std::move(firstPaint_);
    firstPaint_ = nullptr;
    callback();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace qm
