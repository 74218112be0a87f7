#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "base/rgb.h"

namespace qm {

// What a document's edit control offers the program. Text is a string of
// 8-bit bytes with CR LF line ends; positions are 0-based byte offsets, so a
// line end counts two.
//
// Every implementation keeps these promises:
//  - SetText replaces everything and leaves the caret at 0, nothing selected.
//  - SetSelStart empties the selection; a value past the end lands at the end.
//  - SetSelText replaces the selection (or inserts at the caret) and leaves the
//    caret right after the new text with nothing selected.
//  - Text-changed fires, before the call returns, for every change of the
//    text, the program's own included; it does not fire when nothing changed.
//    Inside an undo group it fires once, when the outermost group ends, if
//    the group changed the text: a command's many edits are one change.
class EditSurface {
 public:
  struct Handlers {
    std::function<void()> textChanged;
    std::function<void()> keyReleased;
    std::function<void()> mouseMoved;
    std::function<void()> doubleClicked;
    std::function<void()> focusGained;
    std::function<void(const std::string& path)> itemDropped;
  };

  EditSurface() : identity_(NextIdentity()) {}
  // A copy is another control: it never shares its original's identity.
  EditSurface(const EditSurface&) : identity_(NextIdentity()) {}
  EditSurface& operator=(const EditSurface&) { return *this; }
  virtual ~EditSurface() = default;

  // Names this control for as long as the program runs. Unlike its address,
  // it is never given to another control after this one is gone, so a record
  // that outlives its window can never be mistaken for a new window's.
  std::uint64_t Identity() const { return identity_; }

  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual long Length() const = 0;

  virtual long SelStart() const = 0;
  virtual void SetSelStart(long pos) = 0;
  virtual long SelLength() const = 0;
  virtual void SetSelLength(long length) = 0;
  virtual std::string SelText() const = 0;
  virtual void SetSelText(const std::string& text) = 0;
  // Replaces `length` bytes at `start` by `text` without touching the caret
  // or the view, so that it stays cheap on a long line: commands that replace
  // many places in one pass (Replace All) use it and place the caret once at
  // the end. Where the caret stands afterwards is not promised.
  virtual void ReplaceRange(long start, long length, const std::string& text) = 0;

  // Colours the selected bytes; ColorAt reads a byte's colour back.
  virtual void SetSelColor(Rgb color) = 0;
  virtual Rgb ColorAt(long pos) const = 0;
  // Colours a range without moving the caret or the selection: colouring
  // passes over a whole document use it run after run.
  virtual void ColorRange(long start, long length, Rgb color) = 0;

  // Character format for text placed from now on. New text always takes the
  // control's base format, so these set that base format.
  virtual void SetSelBold(bool bold) = 0;
  virtual void SetSelFontName(const std::string& name) = 0;
  virtual void SetSelFontSize(int points) = 0;
  // The font of the whole control.
  virtual void SetFontName(const std::string& name) = 0;
  virtual void SetFontSize(int points) = 0;
  virtual std::string FontName() const = 0;
  virtual int FontSize() const = 0;
  virtual bool Bold() const = 0;

  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetFocus() = 0;

  virtual bool CanUndo() const = 0;
  virtual void Undo() = 0;
  // Forgets the undo history; loaders call it after placing a file's text.
  virtual void EmptyUndoBuffer() = 0;
  // Edits between Begin and End undo as one step. Calls nest.
  virtual void BeginUndoAction() = 0;
  virtual void EndUndoAction() = 0;

  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
  const Handlers& handlers() const { return handlers_; }

 protected:
  void NotifyTextChanged() const {
    if (groupDepth_ > 0)
      changedInGroup_ = true;
    else
      Call(handlers_.textChanged);
  }
  // Implementations call these from BeginUndoAction and EndUndoAction.
  void EnterGroup() { ++groupDepth_; }
  void LeaveGroup() {
    if (groupDepth_ == 0 || --groupDepth_ > 0 || !changedInGroup_) return;
    changedInGroup_ = false;
    Call(handlers_.textChanged);
  }
  void NotifyKeyReleased() const { Call(handlers_.keyReleased); }
  void NotifyMouseMoved() const { Call(handlers_.mouseMoved); }
  void NotifyDoubleClicked() const { Call(handlers_.doubleClicked); }
  void NotifyFocusGained() const { Call(handlers_.focusGained); }
  void NotifyItemDropped(const std::string& path) const {
    if (handlers_.itemDropped) handlers_.itemDropped(path);
  }

 private:
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
  static std::uint64_t NextIdentity() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
  }
  std::uint64_t identity_;
  Handlers handlers_;
  int groupDepth_ = 0;
  mutable bool changedInGroup_ = false;
};

// Makes one command's edits a single undo step.
class UndoGroup {
 public:
  explicit UndoGroup(EditSurface& surface) : surface_(surface) { surface_.BeginUndoAction(); }
  ~UndoGroup() { surface_.EndUndoAction(); }
  UndoGroup(const UndoGroup&) = delete;
  UndoGroup& operator=(const UndoGroup&) = delete;

 private:
  EditSurface& surface_;
};

}  // namespace qm
