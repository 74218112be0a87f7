#pragma once

#include <string>
#include <string_view>

#include "base/builder_model.h"
#include "builders/builder_ids.h"
#include "makers/table_grid.h"
#include "makers/table_settings.h"

namespace qm {

// The Table Maker ("HTMLTable"): the grid of cell texts and properties over
// the settings Table Properties filled. "&Done" is the OK action: the undo
// snapshot, then the whole table over the selection.
class TableMakerModel : public BuilderModel {
 public:
  // Controls by object name.
  static constexpr std::string_view kGrid = "Grid1";
  static constexpr std::string_view kCellText = "Text1";        // "Cell Text:"
  static constexpr std::string_view kRows = "Text2";            // "Rows:" of "Change size of Table:"
  static constexpr std::string_view kColumns = "Text3";         // "Columns:"
  static constexpr std::string_view kColSpan = "Text4";         // "Column Span:"
  static constexpr std::string_view kRowSpan = "Text5";         // "Row Span:"
  static constexpr std::string_view kAlign = "Combo1";          // "Horizontal Align:"
  static constexpr std::string_view kVAlign = "Combo2";         // "Vertical Align:"
  static constexpr std::string_view kBgColor = "Text6";         // "Background Color:"
  static constexpr std::string_view kBorderColor = "Text7";     // "Border Color:"
  static constexpr std::string_view kBorderLight = "Text8";     // "BorderColorLight:"
  static constexpr std::string_view kBorderDark = "Text9";      // "BorderColorDark:"
  static constexpr std::string_view kHeader = "Check1";         // "Table Header"
  static constexpr std::string_view kFontName = "Combo3";       // "Name:"
  static constexpr std::string_view kFontSize = "Combo4";       // "Size:"
  static constexpr std::string_view kFontColor = "Text10";      // "Color:" of the font
  static constexpr std::string_view kInsertImage = "Command3";  // "&Insert Image..."
  static constexpr std::string_view kDone = "Command1";
  static constexpr std::string_view kCancel = "Command2";
  static constexpr std::string_view kRowHeights = "VScroll1";
  static constexpr std::string_view kColumnWidths = "HScroll1";

  static constexpr std::string_view kTooLong = "The maximum number of characters in each cell is 255.";
  // The cell was cut under 256 characters: characters a byte cannot hold
  // take a whole reference each of the cell's 255 bytes.
  static constexpr std::string_view kCellCut = "The cell text was too long and its end was cut off.";

  explicit TableMakerModel(const TableSettings& settings)
      : settings_(settings), grid_(settings.rows, settings.columns) {}

  const TableSettings& settings() const { return settings_; }
  TableGrid& grid() { return grid_; }
  const TableGrid& grid() const { return grid_; }
  // The border colour rows are live only for a table with a border.
  bool HasBorder() const { return !settings_.border.empty(); }

  std::string Generate() const override;

 private:
  TableSettings settings_;
  TableGrid grid_;
};

}  // namespace qm
