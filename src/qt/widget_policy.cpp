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

}  // namespace

bool UiPolicy::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Polish:
      if (auto* label = qobject_cast<QLabel*>(watched)) {
        // A label that is meant to show markup says so with this property.
        if (!label->property("qmRichText").toBool()) label->setTextFormat(Qt::PlainText);
      }
      break;
    case QEvent::KeyPress:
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
