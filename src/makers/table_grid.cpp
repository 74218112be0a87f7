#include "makers/table_grid.h"

#include <algorithm>

namespace qm {
namespace {

constexpr std::size_t kStoreSize = static_cast<std::size_t>(kMaxTableCells + 1) * (kMaxTableCells + 1);

int Clamp(int value) { return std::clamp(value, 1, kMaxTableCells); }

// Longer than any reference HTML knows ("&#x10FFFF;", the longest entity
// names): an ampersand further back than this starts no reference.
constexpr std::size_t kLongestReference = 32;

bool IsReferenceByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// Where to cut `text` to at most `limit` bytes: at `limit`, or before the
// ampersand of a reference ("&#8364;", "&#x20AC;", "&amp;") that the cut
// would split.
std::size_t CutPoint(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  const std::size_t amp = text.rfind('&', limit - 1);
  if (amp == std::string::npos || limit - amp > kLongestReference) return limit;
  std::size_t i = amp + 1;
  if (i < text.size() && text[i] == '#') ++i;
  while (i < text.size() && IsReferenceByte(text[i])) ++i;
  // The run of reference characters (and its closing ";") reaches past the
  // cut: the reference goes as a whole.
  const bool split = i > limit || (i == limit && text[i] == ';');
  return split ? amp : limit;
}

}  // namespace

TableGrid::TableGrid(int rows, int columns)
    : rows_(Clamp(rows)), columns_(Clamp(columns)), texts_(kStoreSize), props_(kStoreSize) {}

void TableGrid::Resize(int rows, int columns) {
  rows_ = Clamp(rows);
  columns_ = Clamp(columns);
  for (int r = 0; r <= kMaxTableCells; ++r)
    for (int c = 0; c <= kMaxTableCells; ++c)
      if (r > rows_ || c > columns_) texts_[Index({r, c})].clear();
  SetCurrent({1, 1});
}

void TableGrid::SetCurrent(CellPos cell) {
  if (!Inside(cell)) return;
  current_ = cell;
  selection_ = {cell.row, cell.column, cell.row, cell.column};
}

void TableGrid::Select(CellRange range, CellPos current) {
  const CellRange r{std::min(range.top, range.bottom), std::min(range.left, range.right),
                    std::max(range.top, range.bottom), std::max(range.left, range.right)};
  if (!Inside({r.top, r.left}) || !Inside({r.bottom, r.right})) return;
  if (current.row < r.top || current.row > r.bottom || current.column < r.left || current.column > r.right) return;
  selection_ = r;
  current_ = current;
}

void TableGrid::MoveDown() { SetCurrent({std::min(current_.row + 1, rows_), current_.column}); }

const std::string& TableGrid::Text(CellPos cell) const {
  static const std::string kEmpty;
  return Inside(cell) ? texts_[Index(cell)] : kEmpty;
}

bool TableGrid::SetCurrentText(const std::string& text) {
  const std::size_t keep = CutPoint(text, kMaxCellText);
  texts_[Index(current_)] = text.substr(0, keep);
  return keep < text.size();
}

const CellProps& TableGrid::Props(CellPos cell) const {
  static const CellProps kNone;
  return cell.row >= 0 && cell.row <= kMaxTableCells && cell.column >= 0 && cell.column <= kMaxTableCells
             ? props_[Index(cell)]
             : kNone;
}

void TableGrid::SetProp(CellProp prop, const std::string& value, Scope scope) {
  if (scope == Scope::CurrentCell || selection_.IsSingleCell()) {
    props_[Index(current_)][prop] = value;
    return;
  }
  for (int r = selection_.top; r <= selection_.bottom; ++r)
    for (int c = selection_.left; c <= selection_.right; ++c) props_[Index({r, c})][prop] = value;
}

void TableGrid::ClearProps() { std::fill(props_.begin(), props_.end(), CellProps{}); }

}  // namespace qm
