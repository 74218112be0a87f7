#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace qm {

class DocumentWindow;

// DocumentWindows: the document windows in the main window's MDI area by
// slot, and what can be done to them as windows: activate, close, cascade,
// tile, line up the icons, list them in the Window menu.
class DocumentRegistry : public QObject {
  Q_OBJECT

 public:
  explicit DocumentRegistry(QMdiArea* area);
  ~DocumentRegistry() override;

  // Puts a new window in the area for its slot, maximised and active.
  void Add(DocumentWindow* window);
  // Forgets a closed window's slot.
  void Remove(int slot);
  DocumentWindow* InSlot(int slot) const;
  DocumentWindow* Active() const;
  // Any window still open, the active one first; nullptr when none.
  DocumentWindow* AnyOpen() const;
  void Activate(DocumentWindow* window);
  // Asks the window to close; false when it stayed open.
  bool Close(DocumentWindow* window);

  void Cascade();
  // Horizontally: full-width windows one above another; vertically: side by side.
  void Tile(bool horizontally);
  // Lines up the minimised windows along the bottom edge.
  void ArrangeIcons();
  // The Window menu's list of open windows by caption, rebuilt on each opening.
  void FillWindowList(QMenu* menu);

 signals:
  // The active document window changed; nullptr when none is left.
  void Activated(DocumentWindow* window);
  // The text of the window in `slot` changed.
  void Edited(int slot);

 private:
  QMdiArea* area_;
  std::vector<QPointer<DocumentWindow>> windows_;  // slot n at n - 1
};

}  // namespace qm
