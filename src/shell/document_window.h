#pragma once

#include <QWidget>

#include <string>

#include "shell/document_menus.h"

class QAction;
class QMenu;

namespace qm {

class ScintillaEditSurface;
class StatusPanels;
class Workspace;

// A document window (object name Form2): one edit control filling it. Its
// menus are the shared document menus, showing this window's menu state
// while it is active.
class DocumentWindow : public QWidget {
  Q_OBJECT

 public:
  DocumentWindow(Workspace& workspace, StatusPanels& panels, DocumentMenus& menus, int slot, QWidget* parent = nullptr);

  ScintillaEditSurface& editor() { return *editor_; }
  int SlotIndex() const { return slot_; }
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  DocumentMenuState& menuState() { return menuState_; }
  // The menus and items as they show while this window is active.
  QMenu* menu(const QString& objectName) const { return menus_.menu(objectName); }
  QAction* item(const QString& objectName) const { return menus_.item(objectName); }

 signals:
  // After the window was closed and its slot marked deleted.
  void Closed(int slot);
  // After any change of the text.
  void Edited(int slot);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Workspace& workspace_;
  DocumentMenus& menus_;
  int slot_;
  // The caption as bytes: for a file, its path exactly as the file system
  // has it, even where it is not valid UTF-8; the title shows it decoded.
  std::string caption_;
  ScintillaEditSurface* editor_;
  DocumentMenuState menuState_;
  bool closing_ = false;
};

}  // namespace qm
