#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

namespace qm {

class DocumentRegistry;
class DocumentWindow;
class MainWindow;
class ToolboxWindow;

// Shows, hides and places the toolbox for the main window: it floats inside
// the active document window while ToolboxShown is set, follows that
// window's ToolBox check mark, is put away with the last document and while
// the main window is minimised, and is made only when it first shows.
class ToolboxHost : public QObject {
  Q_OBJECT

 public:
  ToolboxHost(MainWindow& main, DocumentRegistry& documents);

  // The ToolBox item and the toolbar's toolbox button: hides the toolbox
  // when the active window's item has its check mark, shows it otherwise.
  void Toggle();
  // Puts the toolbox away (New, Frame Maker, the Web Wizard) without
  // touching ToolboxShown; the caller clears it.
  void Hide();
  // The toolbox window, or nullptr while it has never shown.
  ToolboxWindow* window() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnActivated(DocumentWindow* doc);
  void OnDocumentClosed();
  void ShowInside(DocumentWindow* doc);
  void KeepInside();
  void ClosedByUser();

  MainWindow& main_;
  QPointer<ToolboxWindow> window_;
  QPointer<DocumentWindow> watched_;
  // Where the toolbox sits inside the document window, once placed.
  QPoint offset_;
  bool placed_ = false;
  bool placing_ = false;
};

}  // namespace qm
