#pragma once

#include <map>

#include "makers/table_grid.h"
#include "qt/builder_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QScrollBar;
class QTableWidget;

namespace qm {

class ColourBox;
class TableMakerModel;
class Workspace;

// The Table Maker: the grid `Grid1` over the model's cell texts and
// properties, the "Cell Text:" field, the resize fields, the cell property
// fields and swatches, "&Insert Image...", and "&Done", which writes the
// table. Every edit goes straight into the model; the widgets only show it.
class TableMakerDialog : public BuilderDialog {
 public:
  TableMakerDialog(Workspace& workspace, TableMakerModel& model, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A double click on the dialog's background resets spans, header flag
  // and the alignment lists.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void BuildGrid();
  // The grid widget's current cell and selection into the model; a change
  // loads "Cell Text:" and, for a single cell, the property fields.
  void TakeGridSelection();
  void LoadFields();
  // Puts the model's current cell (alone selected) into the grid widget.
  void ShowCurrentCell();
  void CellTextChanged(const QString& text);
  void StoreProp(CellProp prop, const QString& value, TableGrid::Scope scope);
  void PaintSwatch(CellProp prop);
  void ResizeTo(const QString& text, bool rows);
  void InsertImage();
  void ResetCellDefaults();
  void SetRowHeights(int twips);
  void SetColumnWidths(int twips);

  Workspace& ws_;
  TableGrid& grid_;
  QTableWidget* table_ = nullptr;
  QLineEdit* cellText_ = nullptr;
  QLineEdit* colSpan_ = nullptr;
  QLineEdit* rowSpan_ = nullptr;
  QComboBox* align_ = nullptr;
  QComboBox* valign_ = nullptr;
  QCheckBox* header_ = nullptr;
  QComboBox* fontName_ = nullptr;
  QComboBox* fontSize_ = nullptr;
  std::map<CellProp, QLineEdit*> colourFields_;
  std::map<CellProp, ColourBox*> swatches_;
  CellPos shownCurrent_{0, 0};
  CellRange shownSelection_{0, 0, 0, 0};
  bool showing_ = false;  // the grid widget is being set from the model
};

}  // namespace qm
