#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "qt/scintilla_edit_surface.h"

namespace qm {
namespace {

void Type(QWidget& w, const QString& text) {
  // A key event carrying the text, as an input method or xdotool sends it.
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
  QApplication::sendEvent(&w, &press);
  QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
  QApplication::sendEvent(&w, &release);
}

TEST(ScintillaEditSurface, ACharacterNoByteCanHoldIsTypedAsItsReference) {
  ScintillaEditSurface s;
  s.SetText("price: ");
  s.SetSelStart(100);
  Type(s, QString::fromUtf8("\u20ac"));
  Type(s, "5");
  EXPECT_EQ(s.Text(), "price: &#8364;5");
  EXPECT_EQ(s.SelStart(), 15);
}

TEST(ScintillaEditSurface, Latin1CharactersAreTypedAsTheirByte) {
  ScintillaEditSurface s;
  Type(s, QString::fromUtf8("\u00e9"));
  EXPECT_EQ(s.Text(), "\xE9");
}

TEST(ScintillaEditSurface, PastedTextKeepsWhatBytesCannotHoldAsReferences) {
  ScintillaEditSurface s;
  s.SetText("<P></P>");
  s.SetSelStart(3);
  QApplication::clipboard()->setText(QString::fromUtf8("caf\u00e9 \u2014 \U0001F600"));
  s.paste();
  EXPECT_EQ(s.Text(), "<P>caf\xE9 &#8212; &#128512;</P>");
}

TEST(ScintillaEditSurface, CopiedBytesReachTheClipboardAsLatin1) {
  ScintillaEditSurface s;
  s.SetText("a\xE9z");
  s.SetSelStart(0);
  s.SetSelLength(3);
  s.copy();
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("a\u00e9z"));
}

TEST(ScintillaEditSurface, KeyReleaseIsReported) {
  ScintillaEditSurface s;
  int released = 0;
  EditSurface::Handlers h;
  h.keyReleased = [&] { ++released; };
  s.SetHandlers(h);
  Type(s, "a");
  EXPECT_EQ(released, 1);
}

}  // namespace
}  // namespace qm
