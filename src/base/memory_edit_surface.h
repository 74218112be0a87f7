#pragma once

#include <string>
#include <vector>

#include "base/edit_surface.h"

namespace qm {

// The edit control without a window: a byte string with a colour per byte and
// a snapshot undo history. Tests use it in place of the real control, and the
// shared contract tests hold the two to the same behaviour.
class MemoryEditSurface : public EditSurface {
 public:
  MemoryEditSurface() = default;
  explicit MemoryEditSurface(std::string text);

  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override;
  long Length() const override { return static_cast<long>(text_.size()); }

  long SelStart() const override { return start_; }
  void SetSelStart(long pos) override;
  long SelLength() const override { return length_; }
  void SetSelLength(long length) override;
  std::string SelText() const override;
  void SetSelText(const std::string& text) override;
  void ReplaceRange(long start, long length, const std::string& text) override;

  void SetSelColor(Rgb color) override;
  Rgb ColorAt(long pos) const override;
  void ColorRange(long start, long length, Rgb color) override;

  void SetSelBold(bool bold) override { bold_ = bold; }
  void SetSelFontName(const std::string& name) override { fontName_ = name; }
  void SetSelFontSize(int points) override { fontSize_ = points; }
  void SetFontName(const std::string& name) override { fontName_ = name; }
  void SetFontSize(int points) override { fontSize_ = points; }
  std::string FontName() const override { return fontName_; }
  int FontSize() const override { return fontSize_; }
  bool Bold() const override { return bold_; }

  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void SetFocus() override { ++focusRequests_; }
  int focusRequests() const { return focusRequests_; }

  bool CanUndo() const override { return !undo_.empty(); }
  void Undo() override;
  void EmptyUndoBuffer() override { undo_.clear(); }
  void BeginUndoAction() override;
  void EndUndoAction() override;

  // Stand-ins for the user's hand on the real control.
  void SimulateKeyRelease() const { NotifyKeyReleased(); }
  void SimulateMouseMove() const { NotifyMouseMoved(); }
  void SimulateDoubleClick() const { NotifyDoubleClicked(); }
  void SimulateFocus() const { NotifyFocusGained(); }
  void SimulateDrop(const std::string& path) const { NotifyItemDropped(path); }

 private:
  struct Snapshot {
    std::string text;
    std::vector<Rgb> colors;
  };
  // Records the state before a change, once per undo group.
  void RememberForUndo();
  void Replace(long from, long count, const std::string& with);

  std::string text_;
  std::vector<Rgb> colors_;
  long start_ = 0;
  long length_ = 0;
  std::string fontName_;
  int fontSize_ = 0;
  bool bold_ = false;
  bool visible_ = true;
  int focusRequests_ = 0;
  std::vector<Snapshot> undo_;
  int groupDepth_ = 0;
  bool groupRecorded_ = false;
};

}  // namespace qm
