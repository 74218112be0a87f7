#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "base/menu_visibility.h"

class QAction;
class QMenu;
class QWidget;

namespace qm {

class CommandHandlers;
class Workspace;

// What one document window's menus show: the items its menu level hides and
// its ToolBox check mark. Changes reach the shared menus through `changed`
// while the window is the active one.
class DocumentMenuState : public MenuVisibility {
 public:
  void SetVisible(std::string_view itemName, bool visible) override;
  const std::set<std::string, std::less<>>& hidden() const { return hidden_; }
  bool toolboxChecked = false;
  std::function<void(std::string_view itemName, bool visible)> changed;

 private:
  std::set<std::string, std::less<>> hidden_;
};

// The document window's nine menus, built once from the command table and
// shared by every document window: a window holds only its menu state, which
// is applied when it becomes active. Building ~300 actions per window was
// most of the cost of opening a document.
class DocumentMenus {
 public:
  DocumentMenus(QWidget* parent, const CommandHandlers& handlers, Workspace& workspace,
                std::function<void(QMenu*)> fillWindowList);

  // The top-level menus, left to right; built on first use.
  const QList<QMenu*>& menus();
  QAction* item(const QString& objectName);
  QMenu* menu(const QString& objectName);
  // Where every row's object can be found by name.
  QWidget* holder() const { return holder_; }

  // Shows what `state` asks for: its hidden items hidden, all others shown.
  void Show(const DocumentMenuState& state);
  void SetVisible(std::string_view itemName, bool visible);
  void SetToolboxChecked(bool checked);

 private:
  void Build();
  const QList<QAction*>& ActionsNamed(std::string_view name);

  QWidget* holder_;
  const CommandHandlers& handlers_;
  Workspace& workspace_;
  std::function<void(QMenu*)> fillWindowList_;
  QList<QMenu*> menus_;
  bool built_ = false;
  std::map<std::string, QList<QAction*>, std::less<>> byName_;
  std::set<std::string, std::less<>> alwaysHidden_;
  std::set<std::string, std::less<>> hiddenNow_;
};

}  // namespace qm
