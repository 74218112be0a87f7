/*
 * An edit control that keeps the document as single bytes and turns the core's editing calls into
 * Scintilla messages. Positions and lengths are byte offsets throughout, so text, selection and
 * colour calls can share them. Changes come back through OnScintillaTextChanged, which stays
 * silent while quietChanges_ is above zero. Undo groups are counted in undoDepth_: the first
 * ReplaceRange inside a group turns word wrap off, and the end of the outermost group turns it on
 * again. Colours are kept in styleColors_, because each font change wipes Scintilla's own copy and
 * ApplyFonts has to restore it.
 */
#include "qt/scintilla_edit_surface.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

#include <algorithm>

#include "base/text_encoding.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

using Base = QsciScintillaBase;

// Scintilla wants red in the lowest byte: (255, 128, 0) becomes 255 + 128 * 256 = 33023.
long ToScintillaColor(Rgb c) { return c.r | (c.g << 8) | (c.b << 16); }

// Scintilla's own Ctrl+letter commands (duplicate line, lower case, ...) would
// shadow the program's menu shortcuts; only the usual editing keys stay.
// QScintilla keeps a command table of its own beside Scintilla's key map, so
// the keys go from both.
bool IsShadowingLetterKey(int qtKey) {
  // Qt packs the modifiers and the key code into one int, so the two are separated first.
  const int mods = qtKey & static_cast<int>(Qt::KeyboardModifierMask);
  const int key = qtKey & ~static_cast<int>(Qt::KeyboardModifierMask);
  if (!(mods & Qt::ControlModifier) || (mods & Qt::AltModifier)) return false;
  if (key < Qt::Key_A || key > Qt::Key_Z) return false;
  // Ctrl+D gives true and is cleared. Ctrl+C gives false, and so does Ctrl+Shift+Z, since Shift is
  // not looked at.
  return std::string_view("ACVXYZ").find(static_cast<char>(key)) == std::string_view::npos;
}

void ClearLetterCommands(QsciScintilla& sci) {
  for (QsciCommand* cmd : sci.standardCommands()->commands()) {
    if (IsShadowingLetterKey(cmd->key())) cmd->setKey(0);
    if (IsShadowingLetterKey(cmd->alternateKey())) cmd->setAlternateKey(0);
  }
  for (char key = 'A'; key <= 'Z'; ++key) {
    if (std::string_view("ACVXYZ").find(key) != std::string_view::npos) continue;
    // The modifiers go in the upper 16 bits: Ctrl+D is 68 + (2 << 16) = 131140.
    for (int mods : {int(Base::SCMOD_CTRL), Base::SCMOD_CTRL | Base::SCMOD_SHIFT})
      sci.SendScintilla(Base::SCI_CLEARCMDKEY, static_cast<unsigned long>(key + (mods << 16)));
  }
}

}  // namespace

ScintillaEditSurface::ScintillaEditSurface(QWidget* parent) : QsciScintilla(parent) {
  setObjectName("RichTextBox1");
  setUtf8(false);
  // Code page 0 means one byte per character, which makes a Scintilla position equal to an offset
  // into Text().
  Send(SCI_SETCODEPAGE, 0);
  setEolMode(EolWindows);
  Send(SCI_SETPASTECONVERTENDINGS, 1);
  // No lexer: the program sets every style itself and nothing may restyle.
  Send(SCI_SETLEXER, SCLEX_CONTAINER);
  setMarginWidth(1, 0);
  setWrapMode(WrapWord);
  setAcceptDrops(true);
  // Without tracking, Qt sends move events only while a button is held, and NotifyMouseMoved would
  // miss plain hovering.
  viewport()->setMouseTracking(true);
  ClearLetterCommands(*this);
  // Style 0 is kept for black and 32 to 39 are Scintilla's predefined styles, which leaves 1 to 31
  // and 40 to 255, 247 in all.
  for (int s = 1; s < 256; ++s)
    if (s < STYLE_DEFAULT || s > STYLE_LASTPREDEFINED) freeStyles_.push_back(s);
  // StyleFor takes from the back, so reversing hands out the lowest numbers first.
  std::reverse(freeStyles_.begin(), freeStyles_.end());
  styleColors_[0] = kBlack;
  ApplyFonts();
  connect(this, &QsciScintilla::textChanged, this, &ScintillaEditSurface::OnScintillaTextChanged);
}

long ScintillaEditSurface::Send(unsigned int msg, unsigned long wParam, long lParam) const {
  return SendScintilla(msg, wParam, lParam);
}

void ScintillaEditSurface::OnScintillaTextChanged() {
  if (quietChanges_ == 0) NotifyTextChanged();
}

std::string ScintillaEditSurface::Text() const {
  const long n = Length();
  // The pointer leads into Scintilla's own buffer and holds only until the text changes, so the
  // bytes are copied at once. Passing the length keeps NUL bytes.
  const auto* p = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
  return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

long ScintillaEditSurface::Length() const { return Send(SCI_GETLENGTH); }

void ScintillaEditSurface::SetText(const std::string& text) {
  // Compared before the replacement: setting identical text still resets the selection, but
  // reports no change.
  const bool changed = text != Text();
  {
    // SCI_SETTEXT stops at a NUL byte, so clear and append with a length.
    ++quietChanges_;
    // The group makes clearing and appending one undo step; otherwise the first undo would stop at
    // an empty document.
    BeginUndoAction();
    Send(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.data());
    EndUndoAction();
    --quietChanges_;
  }
  // The caret goes to the start before the notification, so listeners see the final state.
  Send(SCI_SETSEL, 0, 0);
  if (changed) NotifyTextChanged();
}

long ScintillaEditSurface::SelStart() const { return Send(SCI_GETSELECTIONSTART); }

long ScintillaEditSurface::SelLength() const { return Send(SCI_GETSELECTIONEND) - Send(SCI_GETSELECTIONSTART); }

void ScintillaEditSurface::SetSelStart(long pos) {
  // In a 10-byte document, 25 becomes 10 and -3 becomes 0.
  const long at = std::clamp(pos, 0L, Length());
  Send(SCI_SETSEL, static_cast<unsigned long>(at), at);
}

void ScintillaEditSurface::SetSelLength(long length) {
  const long start = SelStart();
  // With the start at 8 in a 10-byte document, a length of 5 is cut to 2 and the selection ends at
  // 10.
  const long end = start + std::clamp(length, 0L, Length() - start);
  Send(SCI_SETSEL, static_cast<unsigned long>(start), end);
}

std::string ScintillaEditSurface::SelText() const {
  const long start = SelStart();
  return Text().substr(static_cast<size_t>(start), static_cast<size_t>(SelLength()));
}

void ScintillaEditSurface::SetSelText(const std::string& text) {
  // SCI_REPLACESEL stops at a NUL byte; the target takes a length.
  const long start = SelStart();
  Send(SCI_TARGETFROMSELECTION);
  SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.data());
  // Puts the caret behind the new text with nothing selected: 3 bytes inserted at 5 leave it at 8.
  // The start was read before the replacement because the selection may shift with it.
  Send(SCI_GOTOPOS, static_cast<unsigned long>(start + static_cast<long>(text.size())));
}

void ScintillaEditSurface::ReplaceRange(long start, long length, const std::string& text) {
  const long from = std::clamp(start, 0L, Length());
  const long to = from + std::clamp(length, 0L, Length() - from);
  // Only inside a group, because EndUndoAction is what turns wrap on again; after a lone
  // replacement it would stay off.
  if (undoDepth_ > 0) SuspendWrap();
  Send(SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
  SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.data());
}

int ScintillaEditSurface::StyleFor(Rgb color) {
  for (const auto& [style, c] : styleColors_)
    if (c == color) return style;
  // Styles are not given back, so once all are taken a new colour falls back to style 0, and
  // ColorAt then reports black.
  if (freeStyles_.empty()) return 0;
  const int style = freeStyles_.back();
  freeStyles_.pop_back();
  styleColors_[style] = color;
  // Every style already carries the base font from the last SCI_STYLECLEARALL.
  Send(SCI_STYLESETFORE, static_cast<unsigned long>(style), ToScintillaColor(color));
  return style;
}

void ScintillaEditSurface::SetSelColor(Rgb color) { ColorRange(SelStart(), SelLength(), color); }

void ScintillaEditSurface::ColorRange(long start, long length, Rgb color) {
  const long from = std::clamp(start, 0L, Length());
  // The end is clamped, not the length: start -2 with length 5 covers bytes 0 to 2, a count of 3.
  // A negative length gives a count of 0.
  const long count = std::clamp(start + length, from, Length()) - from;
  if (count <= 0) return;
  const int style = StyleFor(color);
  Send(SCI_STARTSTYLING, static_cast<unsigned long>(from), 0);
  Send(SCI_SETSTYLING, static_cast<unsigned long>(count), style);
}

Rgb ScintillaEditSurface::ColorAt(long pos) const {
  // The position just past the last byte has no style, so asking there gives black.
  if (pos < 0 || pos >= Length()) return kBlack;
  const int style = static_cast<int>(Send(SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
  const auto it = styleColors_.find(style);
  return it == styleColors_.end() ? kBlack : it->second;
}

void ScintillaEditSurface::ApplyFonts() {
  // Until a name is set, Scintilla's default font stays in use.
  if (!fontName_.empty()) SendScintilla(SCI_STYLESETFONT, static_cast<uintptr_t>(STYLE_DEFAULT), fontName_.c_str());
  Send(SCI_STYLESETSIZE, STYLE_DEFAULT, fontSize_);
  Send(SCI_STYLESETBOLD, STYLE_DEFAULT, bold_ ? 1 : 0);
  Send(SCI_STYLESETFORE, STYLE_DEFAULT, ToScintillaColor(kBlack));
  // Clearing copies the default onto every style; the colours go back on top.
  Send(SCI_STYLECLEARALL);
  for (const auto& [style, color] : styleColors_)
    Send(SCI_STYLESETFORE, static_cast<unsigned long>(style), ToScintillaColor(color));
}

void ScintillaEditSurface::SetFontName(const std::string& name) {
  fontName_ = name;
  ApplyFonts();
}

void ScintillaEditSurface::SetFontSize(int points) {
  // Zero or a negative size keeps the current one.
  fontSize_ = points > 0 ? points : fontSize_;
  ApplyFonts();
}

// There is one base format for all styles, so this changes the whole document and not just the
// selection.
void ScintillaEditSurface::SetSelBold(bool bold) {
  bold_ = bold;
  ApplyFonts();
}

bool ScintillaEditSurface::CanUndo() const { return Send(SCI_CANUNDO) != 0; }
void ScintillaEditSurface::Undo() {
  // Undoing many replacements at once would re-wrap their line for each one.
  SuspendWrap();
  Send(SCI_UNDO);
  ResumeWrap();
}

void ScintillaEditSurface::EmptyUndoBuffer() {
  Send(SCI_EMPTYUNDOBUFFER);
  // Makes the present text the state that Scintilla regards as unmodified.
  Send(SCI_SETSAVEPOINT);
}

void ScintillaEditSurface::BeginUndoAction() {
  Send(SCI_BEGINUNDOACTION);
  ++undoDepth_;
  EnterGroup();
}

void ScintillaEditSurface::EndUndoAction() {
  Send(SCI_ENDUNDOACTION);
  // Only the outermost end restores wrap. The check for a depth above zero keeps an unpaired call
  // from driving the count negative.
  if (undoDepth_ > 0 && --undoDepth_ == 0) ResumeWrap();
  LeaveGroup();
}

void ScintillaEditSurface::SuspendWrap() {
  // A second call must not save again: it would record the mode as "no wrap", and the real one
  // would be lost.
  if (wrapSuspended_) return;
  wrapSuspended_ = true;
  wrapMode_ = Send(SCI_GETWRAPMODE);
  firstVisibleDocLine_ = Send(SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(Send(SCI_GETFIRSTVISIBLELINE)));
  Send(SCI_SETWRAPMODE, SC_WRAP_NONE);
}

void ScintillaEditSurface::ResumeWrap() {
  if (!wrapSuspended_) return;
  wrapSuspended_ = false;
  // The mode has to be back before the document line is converted to a row.
  Send(SCI_SETWRAPMODE, static_cast<unsigned long>(wrapMode_));
  Send(SCI_SETFIRSTVISIBLELINE,
       static_cast<unsigned long>(Send(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(firstVisibleDocLine_))));
}

void ScintillaEditSurface::keyPressEvent(QKeyEvent* e) {
  // A typed character no byte can hold goes in as its character reference;
  // Scintilla's own 8-bit path would turn it into "?".
  const QString typed = e->text();
  // Keys held with Ctrl, Alt or Meta are commands and go on to QScintilla.
  const bool plainTyping = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (plainTyping && !typed.isEmpty()) {
    // UCS-4 joins surrogate pairs, so a character beyond the basic plane is tested as one
    // character.
    const auto ucs4 = typed.toUcs4();
    if (NeedsCharacterReference(
            std::u32string_view(reinterpret_cast<const char32_t*>(ucs4.data()), static_cast<size_t>(ucs4.size())))) {
      SetSelText(DocumentBytesFromQString(typed));
      e->accept();
      return;
    }
  }
  QsciScintilla::keyPressEvent(e);
}

void ScintillaEditSurface::keyReleaseEvent(QKeyEvent* e) {
  // The base class runs first, here and in the handlers below, so listeners find the caret and
  // text already updated.
  QsciScintilla::keyReleaseEvent(e);
  NotifyKeyReleased();
}

void ScintillaEditSurface::mouseMoveEvent(QMouseEvent* e) {
  QsciScintilla::mouseMoveEvent(e);
  NotifyMouseMoved();
}

void ScintillaEditSurface::mouseDoubleClickEvent(QMouseEvent* e) {
  QsciScintilla::mouseDoubleClickEvent(e);
  NotifyDoubleClicked();
}

void ScintillaEditSurface::focusInEvent(QFocusEvent* e) {
  QsciScintilla::focusInEvent(e);
  NotifyFocusGained();
}

namespace {

bool HoldsLocalFile(const QMimeData& data) {
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) return true;
  return false;
}

}  // namespace

// QScintilla leaves drags of addresses to others: files are the program's
// (a link or picture is made of the name), and any other address, such as a
// web page's dragged from a browser, goes in as text where it is let go.
void ScintillaEditSurface::dragEnterEvent(QDragEnterEvent* e) {
  if (e->mimeData()->hasUrls()) {
    e->acceptProposedAction();
    return;
  }
  QsciScintilla::dragEnterEvent(e);
}

void ScintillaEditSurface::dragMoveEvent(QDragMoveEvent* e) {
  if (e->mimeData()->hasUrls()) {
    e->acceptProposedAction();
    return;
  }
  QsciScintilla::dragMoveEvent(e);
}

void ScintillaEditSurface::dropEvent(QDropEvent* e) {
  const QMimeData& data = *e->mimeData();
  if (!data.hasUrls()) {
    QsciScintilla::dropEvent(e);
    return;
  }
  e->acceptProposedAction();
  if (HoldsLocalFile(data)) {
    // Files are reported one by one in their order; other addresses in the same drop are ignored,
    // and neither caret nor text is changed here.
    for (const QUrl& url : data.urls())
      if (url.isLocalFile()) NotifyItemDropped(LocalFileBytes(url));
    return;
  }
  QStringList addresses;
  for (const QUrl& url : data.urls()) addresses << url.toString();
  const QPoint at = e->position().toPoint();
  // The x coordinate travels as an unsigned value, so a negative one would turn into a huge
  // number; both are held at 0 or above.
  const long pos = Send(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(std::max(0, at.x())), std::max(0, at.y()));
  // The insertion replaces the selection, so the caret is first placed at the drop point, which
  // leaves existing text intact.
  SetSelStart(pos);
  SetSelText(DocumentBytesFromQString(addresses.join("\r\n")));
  setFocus(Qt::OtherFocusReason);
}

QByteArray ScintillaEditSurface::fromMimeData(const QMimeData* source, bool& rectangular) const {
  // Pasted text goes in as one run, not as a column block.
  rectangular = false;
  const std::string bytes = DocumentBytesFromQString(source->text());
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QRect ScintillaEditSurface::SelectionOnScreen() const {
  if (!isVisible()) return {};
  const long pos = SelStart();
  // This message takes the position as its second argument; the first is unused.
  const int y = static_cast<int>(Send(SCI_POINTYFROMPOSITION, 0, pos));
  const long line = Send(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
  const int height = static_cast<int>(Send(SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
  // The whole width of the line: the found word runs on from its start.
  const QPoint topLeft = viewport()->mapToGlobal(QPoint(0, y));
  return QRect(topLeft, QSize(viewport()->width(), height));
}

}  // namespace qm
