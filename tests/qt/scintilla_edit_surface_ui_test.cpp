/*
 * Feeds Qt key, clipboard and drag events to the Scintilla edit surface and checks the bytes it
 * then holds. The text is kept one byte to a character, so a character beyond Latin-1 goes in as a
 * numeric HTML reference, while copied bytes come out as Unicode. The tests share two helpers that
 * build raw events: key events go to the surface itself, drag events to its viewport. sendEvent
 * delivers at once, so the checks can follow without an event loop.
 */
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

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
  // A position past the end lands at the end: the text has 7 bytes, so the caret stands at 7 and
  // typing appends.
  s.SetSelStart(100);
  Type(s, QString::fromUtf8("\u20ac"));
  Type(s, "5");
  EXPECT_EQ(s.Text(), "price: &#8364;5");
  // 7 bytes of text, 7 for the reference and 1 for the digit: the caret counts bytes, not typed
  // characters.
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
  // U+1F600 takes two UTF-16 units in a QString but must become one reference; U+00E9 has a byte
  // of its own and stays plain.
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

// Drags `data` over the control's text and lets go there, as a drag would.
bool DropOn(ScintillaEditSurface& s, QMimeData& data) {
  s.resize(400, 200);
  QWidget* target = s.viewport();
  const QPointF at(2, 2);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(target, &enter);
  // A drag refused on entry gets no move or drop, so the rest is skipped.
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(target, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

TEST(ScintillaEditSurface, AWebAddressDroppedGoesInAsText) {
  ScintillaEditSurface s;
  s.show();
  QMimeData data;
  data.setUrls({QUrl("http://www.example.org/birds/index.html")});
  EXPECT_TRUE(DropOn(s, data));
  EXPECT_EQ(s.Text(), "http://www.example.org/birds/index.html");
}

TEST(ScintillaEditSurface, ADroppedFileIsNamedByItsOwnBytes) {
  ScintillaEditSurface s;
  std::vector<std::string> dropped;
  EditSurface::Handlers h;
  h.itemDropped = [&](const std::string& path) { dropped.push_back(path); };
  s.SetHandlers(h);
  QMimeData data;
  // A Latin-1 name, not valid UTF-8: its byte must come through as it is.
  data.setUrls({QUrl("file:///tmp/caf%E9.htm")});
  EXPECT_TRUE(DropOn(s, data));
  EXPECT_EQ(dropped, std::vector<std::string>{"/tmp/caf\xE9.htm"});
  // The path goes to the handler alone; unlike a web address, it is not inserted as text.
  EXPECT_EQ(s.Text(), "");
}

}  // namespace
}  // namespace qm
