#pragma once

#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

namespace qm {

// Where a secondary window of `size` goes centred over its owner's frame,
// kept whole on the owner's screen area `screen` where it fits.
QRect CentredOver(QSize size, const QRect& owner, const QRect& screen);

// Where a search window of `size` goes so that it does not hide `avoid` (the
// text it found, in screen coordinates): beside its owner when the screen has
// room there, else over the owner above or below `avoid`, whichever has more
// room. `avoid` may be empty (nothing to keep clear).
QRect ClearOf(QSize size, const QRect& owner, const QRect& screen, const QRect& avoid);

// The window that a prompt opened now belongs over: the modal dialog that is
// open, else the active window, else `fallback`.
QWidget* PromptOwner(QWidget* fallback);

// Moves `window` (at its preferred size when it has not been shown yet) to
// the middle of `owner`, on `owner`'s screen.
void PlaceOverOwner(QWidget& window, const QWidget* owner);

// Runs `dialog` modally in the middle of `owner`. The dialog shows first and
// is placed then, since many dialogs settle their size only as they show.
int ExecOverOwner(QDialog& dialog, const QWidget* owner);

}  // namespace qm
