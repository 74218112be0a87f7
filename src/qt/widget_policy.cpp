#include "qt/widget_policy.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcutEvent>
#include <QTextEdit>

namespace qm {
namespace {

bool IsTextInput(QObject* o) {
  // The document's edit control too: an Alt key that reached it was no
  // menu's, and must not leave a letter in the page.
  if (o->inherits("QsciScintillaBase")) return true;
  if (qobject_cast<QLineEdit*>(o) || qobject_cast<QAbstractSpinBox*>(o) || qobject_cast<QPlainTextEdit*>(o))
    return true;
  // A text browser is read-only; an editable rich-text box takes typing.
  auto* rich = qobject_cast<QTextEdit*>(o);
  return rich && !rich->isReadOnly();
}

// Alt (with or without Shift) and a character: an access key, never text.
bool IsAccessKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier))) return false;
  return !key.text().isEmpty() && key.text().front().isPrint();
}

// Opens a menu bar's menus on an access key shared by more than one of them:
// always the first, in the bar's order, that can be opened.
class SteadyAccessKeys : public QObject {
 public:
  explicit SteadyAccessKeys(QMenuBar& bar) : QObject(&bar), bar_(bar) { setObjectName(kName); }
  static constexpr const char* kName = "qmSteadyAccessKeys";

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &bar_ || event->type() != QEvent::Shortcut) return QObject::eventFilter(watched, event);
    auto* shortcut = static_cast<QShortcutEvent*>(event);
    if (!shortcut->isAmbiguous()) return QObject::eventFilter(watched, event);
    for (QAction* action : bar_.actions()) {
      if (!action->isVisible() || !action->isEnabled() || action->isSeparator()) continue;
      if (QKeySequence::mnemonic(action->text()) != shortcut->key()) continue;
      bar_.setActiveAction(action);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QMenuBar& bar_;
};

// True when more than one item of `menu` that can be chosen has the access
// key typed in `key`.
bool SharedAccessKey(const QMenu& menu, const QKeyEvent& key) {
  if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
  if (key.text().size() != 1 || !key.text().front().isLetterOrNumber()) return false;
  const int typed = key.text().front().toUpper().unicode();
  int matches = 0;
  for (QAction* action : menu.actions()) {
    if (!action->isVisible() || !action->isEnabled() || action->isSeparator()) continue;
    const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
    if (!mnemonic.isEmpty() && mnemonic[0].key() == typed && ++matches > 1) return true;
  }
  return false;
}

// Set while a menu has just opened and nobody has moved in it yet.
constexpr const char* kFreshMenu = "qmFreshMenu";

}  // namespace

bool UiPolicy::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Polish:
      if (auto* label = qobject_cast<QLabel*>(watched)) {
        // A label that is meant to show markup says so with this property.
        if (!label->property("qmRichText").toBool()) label->setTextFormat(Qt::PlainText);
      }
      break;
    case QEvent::Show:
      if (qobject_cast<QMenu*>(watched)) watched->setProperty(kFreshMenu, true);
      break;
    case QEvent::MouseMove:
      if (qobject_cast<QMenu*>(watched)) watched->setProperty(kFreshMenu, false);
      break;
    case QEvent::KeyPress:
      // A menu opened from the keyboard starts with its first item
      // highlighted, and Qt moves a letter shared by several items to the
      // next one after the highlight: Alt+I, P would skip "&Page Properties"
      // when it comes first, yet reach it when the menu was opened by mouse.
      // Forgetting that first highlight makes the letter go to the first
      // item that has it, however the menu was opened; pressing it again
      // moves on to the next.
      if (auto* menu = qobject_cast<QMenu*>(watched)) {
        const bool fresh = menu->property(kFreshMenu).toBool();
        menu->setProperty(kFreshMenu, false);
        if (fresh && SharedAccessKey(*menu, *static_cast<QKeyEvent*>(event))) menu->setActiveAction(nullptr);
        break;
      }
      // What reaches a text box as a key press was taken by no shortcut: an
      // access key of a disabled or hidden control. It does nothing.
      if (IsTextInput(watched) && IsAccessKey(*static_cast<QKeyEvent*>(event))) return true;
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void InstallUiPolicy() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || app->findChild<UiPolicy*>(QString(), Qt::FindDirectChildrenOnly)) return;
  app->installEventFilter(new UiPolicy(app));
}

void MakeAccessKeysSteady(QMenuBar& bar) {
  if (bar.findChild<QObject*>(SteadyAccessKeys::kName, Qt::FindDirectChildrenOnly)) return;
  bar.installEventFilter(new SteadyAccessKeys(bar));
}

}  // namespace qm
