/*
 * Drives one lazily created toolbox window from three sources: toggles, document activation and
 * filtered Qt events. Showing goes through ShowInside, which creates the window if needed, moves
 * the event filters to the current document and ends in KeepInside, where the position is clamped.
 * The position is stored as an offset from the document's top-left corner, so the toolbox follows
 * the document across the screen. ToolboxShown carries the wish to see the toolbox from one
 * document to the next, and hiding it for a minimised main window leaves that wish as it is.
 */
#include "shell/toolbox_host.h"

#include <QEvent>
#include <algorithm>
#include <QMdiSubWindow>

#include "base/app_state.h"
#include "shell/document_registry.h"
#include "shell/document_window.h"
#include "shell/main_window.h"
#include "shell/toolbox_table.h"
#include "shell/toolbox_window.h"

namespace qm {
namespace {

constexpr int kMargin = 8;

}  // namespace

ToolboxHost::ToolboxHost(MainWindow& main, DocumentRegistry& documents) : QObject(&main), main_(main) {
  connect(&documents, &DocumentRegistry::Activated, this, &ToolboxHost::OnActivated);
  // The main window is watched for minimise and restore, and also for moves: those shift the
  // document on screen without giving the document a Move event of its own.
  main_.installEventFilter(this);
}

ToolboxWindow* ToolboxHost::window() const { return window_; }

void ToolboxHost::Toggle() {
  DocumentWindow* doc = main_.ActiveDocument();
  if (!doc) return;
  AppState& state = main_.state();
  // The active document's check mark decides the direction, not whether the toolbox is visible at
  // the moment.
  if (doc->menuState().toolboxChecked) {
    Hide();
    main_.SetToolboxChecked(doc->SlotIndex(), false);
    state.ToolboxShown = 0;
  } else {
    // While the main window is minimised this returns without showing anything, but the mark and
    // ToolboxShown are still set, so the state change on restore brings the toolbox up.
    ShowInside(doc);
    main_.SetToolboxChecked(doc->SlotIndex(), true);
    state.ToolboxShown = 1;
  }
  doc->setFocus();
}

void ToolboxHost::Hide() {
  if (window_) window_->hide();
}

void ToolboxHost::OnActivated(DocumentWindow* doc) {
  if (!doc) {
    Hide();
    return;
  }
  // A closing window takes the toolbox with it; the next one loads it afresh.
  connect(doc, &DocumentWindow::Closed, this, &ToolboxHost::OnDocumentClosed, Qt::UniqueConnection);
  if (main_.state().ToolboxShown == 1) {
    ShowInside(doc);
    main_.SetToolboxChecked(doc->SlotIndex(), true);
  } else {
    Hide();
  }
}

// ToolboxShown is left alone, so the next activation can build a new toolbox. deleteLater puts off
// destruction until the event loop runs again, while window_ is cleared at once so that ShowInside
// cannot pick up the dying window. Clearing placed_ sends the new one to the top right corner.
void ToolboxHost::OnDocumentClosed() {
  if (window_) {
    window_->hide();
    window_->deleteLater();
    window_ = nullptr;
  }
  placed_ = false;
}

void ToolboxHost::ShowInside(DocumentWindow* doc) {
  if (main_.isMinimized()) return;
  if (!window_) {
    ToolboxWindow::Handlers h;
    h.run = [this](const ToolboxButtonRow& row) { RunToolboxButton(main_, main_.handlers(), row); };
    h.status = [this](std::string_view text) { main_.ShowMessage(std::string(text)); };
    h.closedByUser = [this] { ClosedByUser(); };
    window_ = new ToolboxWindow(std::move(h), &main_);
    window_->installEventFilter(this);
  }
  // Filters move only when the document changes. The parent frame is watched too, because a child
  // widget gets no Move event when just its frame moves.
  if (watched_ != doc) {
    if (watched_) {
      watched_->removeEventFilter(this);
      if (QWidget* frame = watched_->parentWidget()) frame->removeEventFilter(this);
    }
    watched_ = doc;
    doc->installEventFilter(this);
    if (QWidget* frame = doc->parentWidget()) frame->installEventFilter(this);
  }
  // Must come before KeepInside, which returns early for a window that is not visible.
  window_->show();
  KeepInside();
}

// Keeps the toolbox inside the active document window: at its top right
// corner at first, then where the user put it, pulled back in whenever the
// window or the toolbox moves.
void ToolboxHost::KeepInside() {
  if (!window_ || !watched_ || !window_->isVisible() || placing_) return;
  const QRect inside(watched_->mapToGlobal(QPoint(0, 0)), watched_->size());
  const QSize size = window_->frameGeometry().size();
  if (!placed_) {
    // First placement: in a document 800 pixels wide, a toolbox 280 wide gets the offset (800 -
    // 280 - 8, 8) = (512, 8).
    offset_ = QPoint(inside.width() - size.width() - kMargin, kMargin);
    placed_ = true;
  }
  QPoint at = inside.topLeft() + offset_;
  // QRect::right() is left + width - 1, hence the + 1. With left 100 and width 500, a toolbox 280
  // wide can start no further right than 600 - 280 = 320. The max is outermost so that a toolbox
  // wider than the document lines up with the left edge and sticks out on the right.
  at.setX(std::max(inside.left(), std::min(at.x(), inside.right() + 1 - size.width())));
  at.setY(std::max(inside.top(), std::min(at.y(), inside.bottom() + 1 - size.height())));
  // The clamped offset replaces the wanted one, so a toolbox pushed in by a shrinking document
  // stays there when the document grows again.
  offset_ = at - inside.topLeft();
  if (window_->frameGeometry().topLeft() != at) {
    // move() can send a Move event straight back into eventFilter; the flag keeps it from being
    // taken for a move by the user and from re-entering KeepInside.
    placing_ = true;
    window_->move(at);
    placing_ = false;
  }
}

// The window object and its offset survive the close, so the next ShowInside reuses both.
void ToolboxHost::ClosedByUser() {
  main_.state().ToolboxShown = 0;
  if (DocumentWindow* doc = main_.ActiveDocument()) {
    main_.SetToolboxChecked(doc->SlotIndex(), false);
    doc->setFocus();
  }
}

bool ToolboxHost::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowStateChange:
      if (watched == &main_) {
        // Put away while the main window is minimised; back when it returns
        // and the active window's item is ticked.
        DocumentWindow* doc = main_.ActiveDocument();
        if (main_.isMinimized())
          Hide();
        else if (doc && doc->menuState().toolboxChecked)
          ShowInside(doc);
      }
      break;
    case QEvent::Move:
      // A toolbox move that fails this test falls through, where the check against window_ drops
      // it; moves of the main window, the document or its frame reach KeepInside there.
      if (watched == window_ && !placing_ && watched_ && window_->isVisible()) {
        // The user moved the toolbox: remember where, within the window.
        offset_ = window_->frameGeometry().topLeft() - watched_->mapToGlobal(QPoint(0, 0));
        KeepInside();
        break;
      }
      [[fallthrough]];
    case QEvent::Resize:
    case QEvent::Show:
      if (watched != window_) KeepInside();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qm
