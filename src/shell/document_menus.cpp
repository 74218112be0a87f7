/*
 * Keeps one set of menus in step with whichever document window is active. Each window records its
 * hidden items in a DocumentMenuState; Show compares that with what the shared menus hide now and
 * switches only the differing items. The menus are built by the first call that needs them,
 * lookups by name included.
 */
#include "shell/document_menus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "qt/command_menus.h"
#include "qt/qt_text.h"
#include "tags/command_table.h"

namespace qm {

void DocumentMenuState::SetVisible(std::string_view itemName, bool visible) {
  if (visible)
    hidden_.erase(std::string(itemName));
  else
    hidden_.emplace(itemName);
  // Runs even when the item was already in that state, so a listener may hear repeats.
  if (changed) changed(itemName, visible);
}

DocumentMenus::DocumentMenus(QWidget* parent, const CommandHandlers& handlers, Workspace& workspace,
                             std::function<void(QMenu*)> fillWindowList)
    : holder_(new QWidget(parent)),
      handlers_(handlers),
      workspace_(workspace),
      fillWindowList_(std::move(fillWindowList)) {
  holder_->setObjectName("DocumentMenus");
  holder_->hide();
}

const QList<QMenu*>& DocumentMenus::menus() {
  if (!built_) Build();
  return menus_;
}

void DocumentMenus::Build() {
  // Set first, so that a call to menus() during the build returns instead of building again.
  built_ = true;
  menus_ = BuildCommandMenus(CommandTable(), CommandBar::Document, holder_, handlers_, workspace_, fillWindowList_);
  for (QAction* action : holder_->findChildren<QAction*>()) {
    if (action->objectName().isEmpty()) continue;
    byName_[Utf8(action->objectName())].append(action);
  }
  for (const CommandRow& row : CommandTable())
    if (row.bar == CommandBar::Document && row.hidden) alwaysHidden_.emplace(row.name);
}

QAction* DocumentMenus::item(const QString& objectName) {
  menus();
  return holder_->findChild<QAction*>(objectName);
}

QMenu* DocumentMenus::menu(const QString& objectName) {
  menus();
  return holder_->findChild<QMenu*>(objectName);
}

const QList<QAction*>& DocumentMenus::ActionsNamed(std::string_view name) {
  static const QList<QAction*> none;
  menus();
  const auto it = byName_.find(name);
  return it == byName_.end() ? none : it->second;
}

void DocumentMenus::SetVisible(std::string_view itemName, bool visible) {
  // Items the table marks hidden stay hidden whatever a window's state asks.
  if (visible && alwaysHidden_.count(itemName)) return;
  for (QAction* action : ActionsNamed(itemName)) action->setVisible(visible);
  if (visible)
    hiddenNow_.erase(std::string(itemName));
  else
    hiddenNow_.emplace(itemName);
}

void DocumentMenus::Show(const DocumentMenuState& state) {
  menus();
  // Only the difference from what shows now is touched.
  std::vector<std::string> toShow;
  // Names are collected first because SetVisible erases from hiddenNow_, which would invalidate
  // this loop's iterator. With A and B hidden now and B and C wanted, A is shown, C is hidden and
  // B is left alone.
  for (const std::string& name : hiddenNow_)
    if (!state.hidden().count(name)) toShow.push_back(name);
  for (const std::string& name : toShow) SetVisible(name, true);
  for (const std::string& name : state.hidden())
    if (!hiddenNow_.count(name)) SetVisible(name, false);
  SetToolboxChecked(state.toolboxChecked);
}

void DocumentMenus::SetToolboxChecked(bool checked) {
  if (QAction* toolbox = item("mnuToolbox")) toolbox->setChecked(checked);
}

}  // namespace qm
