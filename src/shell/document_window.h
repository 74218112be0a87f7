#pragma once

#include <QList>
#include <QWidget>

#include <string>

class QAction;
class QMenu;

namespace qm {

class MainWindow;
class ScintillaEditSurface;

// A document window (object name Form2): one edit control filling it, and the
// nine menus that the main window shows while this window is active. Every
// menu item is a QAction child of this window whose object name is the item's
// name, so menu levels and tests find items by name.
class DocumentWindow : public QWidget {
  Q_OBJECT

 public:
  DocumentWindow(MainWindow& main, int slot, QWidget* parent = nullptr);

  ScintillaEditSurface& editor() { return *editor_; }
  int SlotIndex() const { return slot_; }
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // The menus, left to right.
  const QList<QMenu*>& menus() const { return menus_; }
  QMenu* menu(const QString& objectName) const;
  QAction* item(const QString& objectName) const;

  // Asks whether to save a changed document; false when the window stays.
  bool ConfirmClose();

 signals:
  // After the window was closed and its slot marked deleted.
  void Closed(int slot);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QMenu* AddMenu(const QString& title, const QString& name);
  QAction* AddItem(QMenu* menu, const QString& caption, const QString& name,
                   const QKeySequence& shortcut = {});
  void BuildFileMenu();
  void BuildEditMenu();
  void BuildOptionsMenu();
  void BuildFunctionsMenu();
  void BuildWindowMenu();
  void BuildHelpMenu();
  void WireEditor();
  void OnTextChanged();

  MainWindow& main_;
  int slot_;
  // The caption as bytes: for a file, its path exactly as the file system
  // has it, even where it is not valid UTF-8; the title shows it decoded.
  std::string caption_;
  ScintillaEditSurface* editor_;
  QList<QMenu*> menus_;
  bool closing_ = false;
};

}  // namespace qm
