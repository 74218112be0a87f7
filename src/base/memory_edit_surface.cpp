/*
 * Implements an edit control in memory, with text_ and colors_ kept at equal length so that a
 * position indexes both. Edits through the selection or a range end in SetSelText, which takes an
 * undo snapshot, changes the text, moves the caret and only then notifies. SetText replaces
 * everything by its own path but keeps the same order. Undo restores text and colours together
 * from the last snapshot.
 */
#include "base/memory_edit_surface.h"

#include <algorithm>

namespace qm {

// text_ is declared before colors_ and so initialized first, which makes its size ready to use
// here.
MemoryEditSurface::MemoryEditSurface(std::string text) : text_(std::move(text)), colors_(text_.size(), kBlack) {}

// Setting the same text still resets colours and selection, but records no undo step and sends no
// notification.
void MemoryEditSurface::SetText(const std::string& text) {
  const bool changed = text != text_;
  if (changed) RememberForUndo();
  text_ = text;
  colors_.assign(text_.size(), kBlack);
  start_ = 0;
  length_ = 0;
  if (changed) NotifyTextChanged();
}

// This collapses the selection, so set the start before the length.
void MemoryEditSurface::SetSelStart(long pos) {
  start_ = std::clamp(pos, 0L, Length());
  length_ = 0;
}

void MemoryEditSurface::SetSelLength(long length) { length_ = std::clamp(length, 0L, Length() - start_); }

std::string MemoryEditSurface::SelText() const {
  return text_.substr(static_cast<size_t>(start_), static_cast<size_t>(length_));
}

void MemoryEditSurface::SetSelText(const std::string& text) {
  const long from = start_;
  const bool changed = length_ > 0 || !text.empty();
  if (changed) {
    // The snapshot must come before Replace, or Undo would restore the text already changed.
    RememberForUndo();
    Replace(from, length_, text);
  }
  start_ = from + static_cast<long>(text.size());
  length_ = 0;
  if (changed) NotifyTextChanged();
}

void MemoryEditSurface::ReplaceRange(long start, long length, const std::string& text) {
  start_ = std::clamp(start, 0L, Length());
  length_ = std::clamp(length, 0L, Length() - start_);
  SetSelText(text);
}

// Inserted bytes start black, even in the middle of coloured text. The caller passes a range that
// lies within the text.
void MemoryEditSurface::Replace(long from, long count, const std::string& with) {
  const auto at = static_cast<size_t>(from);
  text_.replace(at, static_cast<size_t>(count), with);
  colors_.erase(colors_.begin() + from, colors_.begin() + from + count);
  colors_.insert(colors_.begin() + from, with.size(), kBlack);
}

void MemoryEditSurface::SetSelColor(Rgb color) {
  std::fill(colors_.begin() + start_, colors_.begin() + start_ + length_, color);
}

void MemoryEditSurface::ColorRange(long start, long length, Rgb color) {
  const long from = std::clamp(start, 0L, Length());
  // The lower bound `from` makes a negative length colour nothing. A start before the text loses
  // its outside part: start -2 with length 5 colours bytes 0 to 2.
  const long to = std::clamp(start + length, from, Length());
  std::fill(colors_.begin() + from, colors_.begin() + to, color);
}

Rgb MemoryEditSurface::ColorAt(long pos) const {
  if (pos < 0 || pos >= Length()) return kBlack;
  return colors_[static_cast<size_t>(pos)];
}

void MemoryEditSurface::RememberForUndo() {
  if (groupDepth_ > 0) {
    // Later changes in the group add no snapshot, so one Undo takes the whole group back.
    if (groupRecorded_) return;
    groupRecorded_ = true;
  }
  undo_.push_back({text_, colors_});
}

void MemoryEditSurface::BeginUndoAction() {
  // Only the outermost group resets the flag; nested groups join its single undo step.
  if (groupDepth_++ == 0) groupRecorded_ = false;
  EnterGroup();
}

void MemoryEditSurface::EndUndoAction() {
  if (groupDepth_ > 0) --groupDepth_;
  LeaveGroup();
}

void MemoryEditSurface::Undo() {
  if (undo_.empty()) return;
  Snapshot last = std::move(undo_.back());
  undo_.pop_back();
  // The caret lands where the text first differs, as an editor's undo does.
  const auto limit = std::min(last.text.size(), text_.size());
  // Going from "abXd" back to "abcd" leaves the caret at 2.
  size_t diff = 0;
  while (diff < limit && last.text[diff] == text_[diff]) ++diff;
  text_ = std::move(last.text);
  colors_ = std::move(last.colors);
  start_ = static_cast<long>(diff);
  length_ = 0;
  NotifyTextChanged();
}

}  // namespace qm
