/*
 * Tracks document windows in two places: the MDI area holds them as sub-windows, and windows_
 * finds them by slot. Add enters a window in both, Remove clears only the slot, and the area's
 * activation signal is passed on as Activated. The slot entries are guarded pointers, so a window
 * deleted elsewhere reads as null instead of dangling.
 */
#include "shell/document_registry.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "shell/document_window.h"

namespace qm {

DocumentRegistry::DocumentRegistry(QMdiArea* area) : QObject(area), area_(area) {
  connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
    auto* doc = sub ? qobject_cast<DocumentWindow*>(sub->widget()) : nullptr;
    // Without a document in the signal, the area's current window is reported; null goes out only
    // when Active() finds none either.
    emit Activated(doc ? doc : Active());
  });
}

DocumentRegistry::~DocumentRegistry() {
  // Tearing down the document windows makes the MDI area report activations;
  // by then the main window is half gone and must not hear them.
  disconnect(area_, nullptr, this, nullptr);
}

void DocumentRegistry::Add(DocumentWindow* doc) {
  const auto slot = static_cast<size_t>(doc->SlotIndex());
  // Slots count from 1: slot 3 in an empty registry grows the vector to three and fills index 2.
  if (windows_.size() < slot) windows_.resize(slot);
  windows_[slot - 1] = doc;
  connect(doc, &DocumentWindow::Edited, this, &DocumentRegistry::Edited);
  QMdiSubWindow* sub = area_->addSubWindow(doc);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->showMaximized();
  area_->setActiveSubWindow(sub);
}

void DocumentRegistry::Remove(int slot) {
  if (InSlot(slot)) windows_[static_cast<size_t>(slot - 1)] = nullptr;
}

DocumentWindow* DocumentRegistry::InSlot(int slot) const {
  if (slot < 1 || slot > static_cast<int>(windows_.size())) return nullptr;
  return windows_[static_cast<size_t>(slot - 1)].data();
}

DocumentWindow* DocumentRegistry::Active() const {
  // The current sub-window remains set while another top-level window has the focus, when
  // activeSubWindow() returns null.
  QMdiSubWindow* sub = area_->currentSubWindow();
  if (!sub) sub = area_->activeSubWindow();
  return sub ? qobject_cast<DocumentWindow*>(sub->widget()) : nullptr;
}

DocumentWindow* DocumentRegistry::AnyOpen() const {
  // The active window counts only while its slot still points to it, which passes over one already
  // removed.
  if (DocumentWindow* active = Active(); active && InSlot(active->SlotIndex()) == active) return active;
  for (const auto& w : windows_)
    if (w) return w;
  return nullptr;
}

void DocumentRegistry::Activate(DocumentWindow* window) {
  if (!window) return;
  for (QMdiSubWindow* sub : area_->subWindowList())
    if (sub->widget() == window) area_->setActiveSubWindow(sub);
}

bool DocumentRegistry::Close(DocumentWindow* window) {
  if (!window) return true;
  // addSubWindow() wrapped the document, so its parent is the sub-window, whose close() fails when
  // the document ignores its close event.
  auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  return sub && sub->close();
}

void DocumentRegistry::Cascade() { area_->cascadeSubWindows(); }

void DocumentRegistry::Tile(bool horizontally) {
  const auto subs = area_->subWindowList();
  if (subs.isEmpty()) return;
  const QRect area = area_->viewport()->rect();
  const int n = static_cast<int>(subs.size());
  // Integer division: three windows in 700 pixels get 233 each, leaving one pixel uncovered.
  const int step = (horizontally ? area.height() : area.width()) / n;
  for (int i = 0; i < n; ++i) {
    subs[i]->showNormal();
    if (horizontally)
      subs[i]->setGeometry(0, i * step, area.width(), step);
    else
      subs[i]->setGeometry(i * step, 0, step, area.height());
  }
}

void DocumentRegistry::ArrangeIcons() {
  const QRect area = area_->viewport()->rect();
  int x = 0;
  for (QMdiSubWindow* s : area_->subWindowList()) {
    if (!s->isMinimized()) continue;
    s->move(x, area.height() - s->height());
    x += s->width();
  }
}

void DocumentRegistry::FillWindowList(QMenu* menu) {
  // actions() returns a copy, so entries can be removed while looping; the property marks them,
  // leaving the menu's other items alone.
  for (QAction* a : menu->actions())
    if (a->property("windowListEntry").toBool()) {
      menu->removeAction(a);
      a->deleteLater();
    }
  int n = 1;
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    // A "&" in a caption (a path such as "fish&chips.htm") is a character
    // here, not an access key, so it is doubled.
    QString caption = sub->widget()->windowTitle();
    caption.replace('&', "&&");
    auto* a = new QAction(QString("&%1 %2").arg(n++).arg(caption), menu);
    a->setProperty("windowListEntry", true);
    a->setCheckable(true);
    a->setChecked(sub == area_->currentSubWindow());
    // The guarded pointer becomes null if the window goes before the entry is chosen.
    connect(a, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
      if (sub) area_->setActiveSubWindow(sub);
    });
    menu->addAction(a);
  }
}

}  // namespace qm
