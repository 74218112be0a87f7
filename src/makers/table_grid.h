#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "makers/table_count.h"

namespace qm {

// The twelve properties of a cell, in the order the cell tag writes them
// (the header flag and the font ones apart).
enum class CellProp {
  ColSpan,
  RowSpan,
  Align,
  VAlign,
  BgColor,
  BorderColor,
  BorderColorLight,
  BorderColorDark,
  Header,  // "1" makes the cell a TH; "0" or empty a TD
  FontFace,
  FontSize,
  FontColor,
};
inline constexpr std::size_t kCellPropCount = 12;

// One cell's properties; an empty string is a property not set.
struct CellProps {
  std::array<std::string, kCellPropCount> values;

  const std::string& operator[](CellProp p) const { return values[static_cast<std::size_t>(p)]; }
  std::string& operator[](CellProp p) { return values[static_cast<std::size_t>(p)]; }
  bool IsHeader() const { return (*this)[CellProp::Header] == "1"; }
};

// A cell position, rows and columns counted from 1.
struct CellPos {
  int row = 1;
  int column = 1;
  friend bool operator==(const CellPos&, const CellPos&) = default;
};

// A rectangle of cells, corners included.
struct CellRange {
  int top = 1;
  int left = 1;
  int bottom = 1;
  int right = 1;
  bool IsSingleCell() const { return top == bottom && left == right; }
  friend bool operator==(const CellRange&, const CellRange&) = default;
};

// The Table Maker's table without its widgets: the cell texts of the current
// size, the property store of 50 x 50 cells, the current cell and the
// selected rectangle. The store does not follow the size: cells that leave
// the table and come back keep their properties, though not their texts.
class TableGrid {
 public:
  static constexpr std::size_t kMaxCellText = 255;

  // How far a property edit reaches.
  enum class Scope {
    Selection,    // the current cell, or every selected cell of a range
    CurrentCell,  // the current cell only, whatever is selected
  };

  TableGrid(int rows, int columns);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  // A new size within 1 to 50: texts inside it stay, the others are
  // dropped; cell (1, 1) becomes current.
  void Resize(int rows, int columns);

  CellPos Current() const { return current_; }
  CellRange Selection() const { return selection_; }
  // Makes a cell current and the only one selected.
  void SetCurrent(CellPos cell);
  // Selects a rectangle with `current` inside it as the current cell.
  void Select(CellRange range, CellPos current);
  // The current cell one row down (not past the last row), alone selected.
  void MoveDown();
  // Shrinks the selection to the current cell.
  void CollapseSelection() { SetCurrent(current_); }

  const std::string& Text(CellPos cell) const;
  // Sets the current cell's text, keeping at most its first 255 bytes; true
  // when the text was cut. A cut never ends inside a character reference
  // (a character a byte cannot hold arrives as one, "&#8364;" for the euro
  // sign): a reference that does not fit whole is left out whole.
  bool SetCurrentText(const std::string& text);

  const CellProps& Props(CellPos cell) const;
  // Stores one property's value by the scope's reach.
  void SetProp(CellProp prop, const std::string& value, Scope scope);
  // Forgets every cell's properties.
  void ClearProps();

 private:
  static std::size_t Index(CellPos cell) {
    return static_cast<std::size_t>(cell.row) * (kMaxTableCells + 1) + static_cast<std::size_t>(cell.column);
  }
  bool Inside(CellPos cell) const {
    return cell.row >= 1 && cell.row <= rows_ && cell.column >= 1 && cell.column <= columns_;
  }

  int rows_;
  int columns_;
  CellPos current_;
  CellRange selection_;
  std::vector<std::string> texts_;  // 51 x 51, row and column 0 unused
  std::vector<CellProps> props_;    // likewise
};

}  // namespace qm
