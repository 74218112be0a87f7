#pragma once

#include <Qsci/qsciscintilla.h>

#include <map>
#include <vector>

#include "base/edit_surface.h"

namespace qm {

// The document's edit control (object name RichTextBox1): QScintilla in 8-bit
// mode with CR LF line ends, showing bytes as Latin-1. Colours are Scintilla
// styles, one style per distinct colour.
class ScintillaEditSurface : public QsciScintilla, public EditSurface {
  Q_OBJECT

 public:
  explicit ScintillaEditSurface(QWidget* parent = nullptr);

  std::string Text() const override;
  void SetText(const std::string& text) override;
  long Length() const override;

  long SelStart() const override;
  void SetSelStart(long pos) override;
  long SelLength() const override;
  void SetSelLength(long length) override;
  std::string SelText() const override;
  void SetSelText(const std::string& text) override;
  void ReplaceRange(long start, long length, const std::string& text) override;

  void SetSelColor(Rgb color) override;
  Rgb ColorAt(long pos) const override;
  void ColorRange(long start, long length, Rgb color) override;

  void SetSelBold(bool bold) override;
  void SetSelFontName(const std::string& name) override { SetFontName(name); }
  void SetSelFontSize(int points) override { SetFontSize(points); }
  void SetFontName(const std::string& name) override;
  void SetFontSize(int points) override;
  std::string FontName() const override { return fontName_; }
  int FontSize() const override { return fontSize_; }
  bool Bold() const override { return bold_; }

  bool Visible() const override { return isVisible(); }
  void SetVisible(bool visible) override { setVisible(visible); }
  void SetFocus() override { setFocus(Qt::OtherFocusReason); }

  bool CanUndo() const override;
  void Undo() override;
  void EmptyUndoBuffer() override;
  void BeginUndoAction() override;
  void EndUndoAction() override;

  // Where the selection (or the caret) starts, on the screen: one line high.
  // Empty while the control is hidden.
  QRect SelectionOnScreen() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;

 private:
  long Send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const;
  int StyleFor(Rgb color);
  // Word wrap off and back on, keeping the first visible line.
  void SuspendWrap();
  void ResumeWrap();
  // Puts the base format on the default style and every colour back on top.
  void ApplyFonts();
  void OnScintillaTextChanged();

  std::string fontName_;
  int fontSize_ = 10;
  bool bold_ = false;
  std::map<int, Rgb> styleColors_;  // style number -> colour; style 0 is black
  std::vector<int> freeStyles_;
  int quietChanges_ = 0;  // >0 while a compound edit reports once at its end
  int undoDepth_ = 0;
  // Word wrap is off while a group replaces ranges: re-wrapping a long line
  // after every replacement would cost a layout of the whole line each time.
  bool wrapSuspended_ = false;
  long wrapMode_ = 0;
  long firstVisibleDocLine_ = 0;
};

}  // namespace qm
