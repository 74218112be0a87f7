#pragma once

#include <QObject>

class QMenuBar;

namespace qm {

// The program-wide rules every window and dialog follows, kept in one place
// instead of in each dialog:
//  - Every label shows its text literally. In an HTML editor nearly every
//    message, caption or list line may hold a tag or the user's own words,
//    and a label left to guess would render "<HTML></HTML>" as nothing and
//    "<b>name" in bold. Message boxes' texts are labels too.
//  - Alt with a letter is an access key and is never typed into a text box
//    or the document:
//    the access key of a disabled button does nothing, instead of leaving its
//    letter in the field that has the focus.
//  - In a menu, a letter that several items share goes first to the first
//    of them, whether the menu was opened by keyboard or by mouse.
// Installed on the application object, so it sees every widget as it is made
// ready to show.
class UiPolicy : public QObject {
  Q_OBJECT
 public:
  explicit UiPolicy(QObject* parent = nullptr) : QObject(parent) {}
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs one UiPolicy on the running application (once).
void InstallUiPolicy();

// Two menus of a menu bar may share an access key ("&HTML Extensions" and
// "&Help"). Qt would then cycle: each Alt+H opening the other menu. With
// this on `bar`, Alt and the letter always opens the first of them, so a key
// does the same thing every time; the others stay reachable from the menu
// bar's keyboard mode (Alt, then the letter again moves on to the next).
void MakeAccessKeysSteady(QMenuBar& bar);

}  // namespace qm
