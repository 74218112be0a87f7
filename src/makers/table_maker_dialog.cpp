/*
 * Edits the cells of a table: a grid widget shows them, and the fields beside it change the text
 * and properties of the current cell or the selection. A move in the widget goes through
 * TakeGridSelection into grid_ and on to LoadFields, while a move made by code changes grid_ first
 * and then calls ShowCurrentCell. A change in a field is stored at once by CellTextChanged or
 * StoreProp, even when LoadFields caused it, so grid_ has to stand on the new cell before values
 * are loaded. The widget counts rows and columns from 0, grid_ from 1.
 */
#include "makers/table_maker_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>
#include <initializer_list>

#include "base/app_state.h"
#include "base/help_topics.h"
#include "base/workspace.h"
#include "builders/builder_pickers.h"
#include "makers/table_count.h"
#include "makers/table_dialogs.h"
#include "makers/keyboard_scroll_bar_widget.h"
#include "makers/table_generator.h"
#include "makers/table_maker.h"
#include "qt/colour_box.h"
#include "qt/dialog_parts.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

using M = TableMakerModel;

// Sizes are in twips, 1440 to the inch: at 96 dots per inch a row opens 600 * 96 / 1440 = 40
// pixels high and a column 166 pixels wide.
constexpr int kOpeningRowTwips = 600;
constexpr int kOpeningColumnTwips = 2500;

constexpr std::initializer_list<const char*> kAlignItems{"Left", "Right", "Center"};
constexpr std::initializer_list<const char*> kVAlignItems{"Top", "Bottom", "Middle"};
// The order the background double click fills "Vertical Align:" with.
constexpr std::initializer_list<const char*> kVAlignRefill{"Top", "Middle", "Bottom"};
constexpr std::initializer_list<const char*> kFontSizeItems{"1", "2", "3", "4", "5", "6", "7"};

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// A character the user typed, not a shortcut or a movement key.
bool IsTypedCharacter(const QKeyEvent* key) {
  if (key->text().isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return false;
  // Backspace, Tab and Escape carry a text too, but a control character is not printable; a space
  // is, and counts as typed.
  const QChar c = key->text().front();
  return c.isPrint();
}

void Fill(QComboBox* combo, std::initializer_list<const char*> items) {
  for (const char* item : items) combo->addItem(item);
}

// Marks the current cell the way spreadsheets do: not highlighted like the
// rest of a selected range but framed, whether or not the grid has the
// focus, so the user sees which cell "Cell Text:" writes to.
class CurrentCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view || view->currentIndex() != index) return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem plain(option);
    // Without these two flags the style draws the cell as an ordinary one, so the frame below is
    // its only mark.
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    // The view has painted the selection under the cell already.
    painter->fillRect(option.rect, option.palette.brush(QPalette::Base));
    QStyledItemDelegate::paint(painter, plain, index);
    // The painter is shared with the cells drawn after this one, so the pen and brush have to be
    // put back.
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Active, QPalette::Highlight), kFrameWidth));
    painter->setBrush(Qt::NoBrush);
    const int half = kFrameWidth / 2;
    // Drawn inward so that the two-pixel pen stays within the cell: 100 pixels of width give a
    // rectangle 97 wide starting one pixel in, and its stroke covers 99.
    painter->drawRect(option.rect.adjusted(half, half, -half - 1, -half - 1));
    painter->restore();
  }

 private:
  static constexpr int kFrameWidth = 2;
};

std::string HexOf(Rgb colour) {
  // Six digits and the closing null need seven bytes. Each component is one byte, so it never
  // takes more than two digits.
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", colour.r, colour.g, colour.b);
  return hex;
}

}  // namespace

// The order matters: the widgets are built and the grid filled before a signal is connected, so
// nothing set up here is stored as if the user had typed it. Only then is cell (1, 1) made current
// and shown, with the connections in place.
TableMakerDialog::TableMakerDialog(Workspace& ws, TableMakerModel& model, QWidget* parent)
    : BuilderDialog(ws, model, Ui(kTableMakerForm), "Table Maker", kHelpContents, parent),
      ws_(ws),
      grid_(model.grid()) {
  auto lineEdit = [](std::string_view name, QWidget* parent, int maxLength = 0) {
    return dialog_parts::TextBox(parent, name, maxLength);
  };
  auto list = [](std::string_view name, QWidget* parent, std::initializer_list<const char*> items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(Ui(name));
    combo->setEditable(true);
    // Keeps a typed value out of the list; it lives in the edit text alone.
    combo->setInsertPolicy(QComboBox::NoInsert);
    Fill(combo, items);
    // Adding the first item to an empty combo box selects it, so the choice and its text are taken
    // back and the field opens blank.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    return combo;
  };
  auto label = [](const char* text, QWidget* buddy, QWidget* parent) {
    return dialog_parts::Label(parent, text, buddy);
  };

  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  layout->addLayout(left, 1);

  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(new QLabel("Change size of Table:", this));
  QLineEdit* rows = lineEdit(M::kRows, this);
  QLineEdit* columns = lineEdit(M::kColumns, this);
  for (QLineEdit* edit : {rows, columns}) edit->setMaximumWidth(60);
  sizeRow->addWidget(label("Rows:", rows, this));
  sizeRow->addWidget(rows);
  sizeRow->addWidget(label("Columns:", columns, this));
  sizeRow->addWidget(columns);
  sizeRow->addStretch();
  left->addLayout(sizeRow);

  auto* textRow = new QHBoxLayout;
  cellText_ = lineEdit(M::kCellText, this);
  textRow->addWidget(label("Cell Text:", cellText_, this));
  textRow->addWidget(cellText_, 1);
  left->addLayout(textRow);

  table_ = new QTableWidget(this);
  table_->setObjectName(Ui(M::kGrid));
  // Cells are never edited in place: text comes in through cellText_, so the widget and grid_
  // cannot drift apart.
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Only one rectangle can be selected, which is all that a CellRange can hold.
  table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Tab moves on to the next control instead of walking through the cells.
  table_->setTabKeyNavigation(false);
  table_->setWordWrap(false);
  // Leaves room for the smallest sizes the scroll bars give: 100 twips are 6 pixels at 96 dots per
  // inch, which a larger minimum would override.
  table_->verticalHeader()->setMinimumSectionSize(4);
  table_->horizontalHeader()->setMinimumSectionSize(4);
  table_->setMinimumSize(560, 320);
  // The view does not take ownership of a delegate, so the table is made its parent as well.
  table_->setItemDelegate(new CurrentCellDelegate(table_));
  table_->installEventFilter(this);
  cellText_->installEventFilter(this);
  auto* rowHeights = new KeyboardScrollBar(Qt::Vertical, this);
  rowHeights->setObjectName(Ui(M::kRowHeights));
  // Both bars count in twips. They are set before their signals are connected, so the grid keeps
  // its opening sizes until a bar is moved.
  rowHeights->setRange(100, 1000);
  rowHeights->setSingleStep(10);
  rowHeights->setPageStep(50);
  rowHeights->setValue(100);
  auto* columnWidths = new KeyboardScrollBar(Qt::Horizontal, this);
  columnWidths->setObjectName(Ui(M::kColumnWidths));
  columnWidths->setRange(350, 2500);
  columnWidths->setSingleStep(50);
  columnWidths->setPageStep(200);
  columnWidths->setValue(350);
  auto* gridBox = new QGridLayout;
  gridBox->addWidget(table_, 0, 0);
  gridBox->addWidget(rowHeights, 0, 1);
  gridBox->addWidget(columnWidths, 1, 0);
  left->addLayout(gridBox, 1);

  auto* right = new QVBoxLayout;
  layout->addLayout(right);
  auto* props = new QGroupBox("Cell Properties", this);
  auto* propsLayout = new QGridLayout(props);
  colSpan_ = lineEdit(M::kColSpan, props);
  rowSpan_ = lineEdit(M::kRowSpan, props);
  align_ = list(M::kAlign, props, kAlignItems);
  valign_ = list(M::kVAlign, props, kVAlignItems);
  propsLayout->addWidget(label("Column Span:", colSpan_, props), 0, 0);
  propsLayout->addWidget(colSpan_, 0, 1);
  propsLayout->addWidget(label("Row Span:", rowSpan_, props), 1, 0);
  propsLayout->addWidget(rowSpan_, 1, 1);
  propsLayout->addWidget(label("Horizontal Align:", align_, props), 2, 0);
  propsLayout->addWidget(align_, 2, 1);
  propsLayout->addWidget(label("Vertical Align:", valign_, props), 3, 0);
  propsLayout->addWidget(valign_, 3, 1);

  auto* colours = new QGroupBox("Cell Colors", props);
  auto* colourGrid = new QGridLayout(colours);
  colourGrid->addWidget(new QLabel("Pick", colours), 0, 2);
  const std::tuple<const char*, std::string_view, CellProp> kColours[] = {
      {"Background Color:", M::kBgColor, CellProp::BgColor},
      {"Border Color:", M::kBorderColor, CellProp::BorderColor},
      {"BorderColorLight:", M::kBorderLight, CellProp::BorderColorLight},
      {"BorderColorDark:", M::kBorderDark, CellProp::BorderColorDark}};
  for (const auto& [caption, name, prop] : kColours) {
    QLineEdit* field = lineEdit(name, colours, 6);
    auto* swatch = new ColourBox(field, TableColourChooser(ws), colours);
    swatch->setObjectName(Ui(name) + "Pick");
    swatch->setToolTip("Choose a colour");
    QLabel* l = label(caption, field, colours);
    // The "Pick" heading takes row 0, so the first colour lands in row 1 and each later one in the
    // next free row.
    const int row = colourGrid->rowCount();
    colourGrid->addWidget(l, row, 0);
    colourGrid->addWidget(field, row, 1);
    colourGrid->addWidget(swatch, row, 2);
    // The two maps are filled in pairs: PaintSwatch finds a swatch by its property and then
    // expects a field under the same one.
    colourFields_[prop] = field;
    swatches_[prop] = swatch;
    // The border colours mean something only around a bordered table.
    if (prop != CellProp::BgColor && !model.HasBorder())
      for (QWidget* w : std::initializer_list<QWidget*>{l, field, swatch}) w->setEnabled(false);
  }
  propsLayout->addWidget(colours, 4, 0, 1, 2);

  header_ = new QCheckBox("Table Header", props);
  header_->setObjectName(Ui(M::kHeader));
  propsLayout->addWidget(header_, 5, 0);
  auto* image = new QPushButton("&Insert Image...", props);
  image->setObjectName(Ui(M::kInsertImage));
  // Keeps Enter in a field of the dialog from pressing this button.
  image->setAutoDefault(false);
  propsLayout->addWidget(image, 5, 1);

  auto* font = new QGroupBox("Font", props);
  auto* fontGrid = new QGridLayout(font);
  // The installed fonts are read now, each time the dialog opens.
  QStringList families = QFontDatabase::families();
  families.sort(Qt::CaseInsensitive);
  fontName_ = list(M::kFontName, font, {});
  fontName_->addItems(families);
  // Filling the list has selected the first family; without this the font field would open with a
  // name that no cell has.
  fontName_->setCurrentIndex(-1);
  fontName_->setEditText(QString());
  fontSize_ = list(M::kFontSize, font, kFontSizeItems);
  QLineEdit* fontColour = lineEdit(M::kFontColor, font);
  auto* fontSwatch = new ColourBox(fontColour, TableColourChooser(ws), font);
  fontSwatch->setObjectName(Ui(M::kFontColor) + "Pick");
  fontSwatch->setToolTip("Choose a colour");
  colourFields_[CellProp::FontColor] = fontColour;
  swatches_[CellProp::FontColor] = fontSwatch;
  fontGrid->addWidget(label("Name:", fontName_, font), 0, 0);
  fontGrid->addWidget(fontName_, 0, 1, 1, 2);
  fontGrid->addWidget(label("Size:", fontSize_, font), 1, 0);
  fontGrid->addWidget(fontSize_, 1, 1, 1, 2);
  fontGrid->addWidget(label("Color:", fontColour, font), 2, 0);
  fontGrid->addWidget(fontColour, 2, 1);
  fontGrid->addWidget(fontSwatch, 2, 2);
  propsLayout->addWidget(font, 6, 0, 1, 2);
  right->addWidget(props);
  right->addStretch();

  auto* buttons = new QHBoxLayout;
  QToolButton* help = MakeHelpButton();
  help->setObjectName("SSCommand1");
  buttons->addWidget(help);
  buttons->addStretch();
  QPushButton* done = MakeOkButton(Ui(M::kDone));
  done->setText("&Done");
  buttons->addWidget(done);
  buttons->addWidget(MakeCancelButton(Ui(M::kCancel)));
  right->addLayout(buttons);

  BuildGrid();

  using Scope = TableGrid::Scope;
  // A move can change the current cell, the selection or both, and each has its own signal, so
  // both lead to the same handler.
  connect(table_, &QTableWidget::currentCellChanged, this, [this] { TakeGridSelection(); });
  connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { TakeGridSelection(); });
  // A click sends the focus to "Cell Text:" with the cursor at the end, so typing adds to the
  // cell's text.
  connect(table_, &QTableWidget::cellClicked, this, [this] {
    cellText_->setFocus(Qt::MouseFocusReason);
    cellText_->end(false);
  });
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { cellText_->setFocus(Qt::MouseFocusReason); });
  connect(cellText_, &QLineEdit::textChanged, this, &TableMakerDialog::CellTextChanged);
  connect(rows, &QLineEdit::textChanged, this, [this](const QString& t) { ResizeTo(t, true); });
  connect(columns, &QLineEdit::textChanged, this, [this](const QString& t) { ResizeTo(t, false); });
  connect(colSpan_, &QLineEdit::textChanged, this,
          [this](const QString& t) { StoreProp(CellProp::ColSpan, t, Scope::Selection); });
  connect(rowSpan_, &QLineEdit::textChanged, this,
          [this](const QString& t) { StoreProp(CellProp::RowSpan, t, Scope::Selection); });
  // The font colour was put into the map above, so it is connected here along with the four cell
  // colours.
  for (const auto& [prop, field] : colourFields_)
    connect(field, &QLineEdit::textChanged, this,
            [this, prop = prop](const QString& t) { StoreProp(prop, t, Scope::Selection); });
  connect(header_, &QCheckBox::toggled, this,
          [this](bool on) { StoreProp(CellProp::Header, on ? "1" : "0", Scope::Selection); });
  // Typing into these lists' text sets the current cell only; a choice from
  // the list reaches the whole selection.
  const std::pair<QComboBox*, CellProp> kTypedForCurrent[] = {
      {align_, CellProp::Align}, {fontName_, CellProp::FontFace}, {fontSize_, CellProp::FontSize}};
  for (const auto& [combo, prop] : kTypedForCurrent) {
    // A choice from the list changes the edit text too, so it is stored for the current cell here
    // and for the whole selection by the activated handler.
    connect(combo, &QComboBox::editTextChanged, this,
            [this, prop = prop](const QString& t) { StoreProp(prop, t, Scope::CurrentCell); });
    connect(combo, &QComboBox::activated, this, [this, combo = combo, prop = prop](int index) {
      StoreProp(prop, combo->itemText(index), Scope::Selection);
    });
  }
  // Unlike the three lists above, this one stores for the whole selection whether the value is
  // typed or chosen, so it needs no second handler.
  connect(valign_, &QComboBox::editTextChanged, this,
          [this](const QString& t) { StoreProp(CellProp::VAlign, t, Scope::Selection); });
  connect(image, &QPushButton::clicked, this, &TableMakerDialog::InsertImage);
  connect(rowHeights, &QScrollBar::valueChanged, this, &TableMakerDialog::SetRowHeights);
  connect(columnWidths, &QScrollBar::valueChanged, this, &TableMakerDialog::SetColumnWidths);

  grid_.SetCurrent({1, 1});
  ShowCurrentCell();
  table_->setFocus();
}

// Gives the widget the grid's size and the opening row and column sizes. Only cells with a text
// get an item; CellTextChanged makes the others when they first need one.
void TableMakerDialog::BuildGrid() {
  table_->setRowCount(grid_.Rows());
  table_->setColumnCount(grid_.Columns());
  const int rowHeight = kOpeningRowTwips * logicalDpiY() / 1440;
  const int columnWidth = kOpeningColumnTwips * logicalDpiX() / 1440;
  for (int r = 0; r < grid_.Rows(); ++r) table_->verticalHeader()->resizeSection(r, rowHeight);
  for (int c = 0; c < grid_.Columns(); ++c) table_->horizontalHeader()->resizeSection(c, columnWidth);
  for (int r = 1; r <= grid_.Rows(); ++r)
    for (int c = 1; c <= grid_.Columns(); ++c)
      if (const std::string& text = grid_.Text({r, c}); !text.empty())
        table_->setItem(r - 1, c - 1, new QTableWidgetItem(QStringFromDocumentBytes(text)));
}

// Copies the widget's current cell and selection into grid_ and reloads the fields if either is
// new. Several reported ranges are merged into the smallest rectangle around them: rows 1 to 2 and
// row 3 of one column become rows 1 to 3.
void TableMakerDialog::TakeGridSelection() {
  const int r = table_->currentRow();
  const int c = table_->currentColumn();
  // The widget reports -1 while it has no current cell.
  if (r < 0 || c < 0) return;
  const CellPos current{r + 1, c + 1};
  const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
  if (ranges.isEmpty()) {
    grid_.SetCurrent(current);
  } else {
    CellRange range{ranges.front().topRow() + 1, ranges.front().leftColumn() + 1, ranges.front().bottomRow() + 1,
                    ranges.front().rightColumn() + 1};
    for (const QTableWidgetSelectionRange& q : ranges) {
      range.top = std::min(range.top, q.topRow() + 1);
      range.left = std::min(range.left, q.leftColumn() + 1);
      range.bottom = std::max(range.bottom, q.bottomRow() + 1);
      range.right = std::max(range.right, q.rightColumn() + 1);
    }
    // Between the selection's change and the current cell's the two can
    // disagree; the second notification brings them together.
    if (current.row < range.top || current.row > range.bottom || current.column < range.left ||
        current.column > range.right)
      return;
    grid_.Select(range, current);
  }
  // One move can be notified twice, and ShowCurrentCell calls in here as well; the fields are
  // loaded only for the first report of a new state.
  if (grid_.Current() == shownCurrent_ && grid_.Selection() == shownSelection_) return;
  shownCurrent_ = grid_.Current();
  shownSelection_ = grid_.Selection();
  LoadFields();
}

void TableMakerDialog::LoadFields() {
  const CellPos current = grid_.Current();
  const QString text = QStringFromDocumentBytes(grid_.Text(current));
  // Setting a text moves the cursor to the end even when the text is the same, which would disturb
  // a user who is editing it.
  if (cellText_->text() != text) cellText_->setText(text);
  // With a range selected the property fields keep what they show. Loading them would send the
  // current cell's values through StoreProp into every selected cell.
  if (!grid_.Selection().IsSingleCell()) return;
  // A copy: loading a field stores its value again, into this very cell.
  const CellProps props = grid_.Props(current);
  auto show = [&props](CellProp p) { return QStringFromDocumentBytes(props[p]); };
  colSpan_->setText(show(CellProp::ColSpan));
  rowSpan_->setText(show(CellProp::RowSpan));
  align_->setEditText(show(CellProp::Align));
  valign_->setEditText(show(CellProp::VAlign));
  for (const auto& [prop, field] : colourFields_) field->setText(show(prop));
  header_->setChecked(props.IsHeader());
  fontName_->setEditText(show(CellProp::FontFace));
  fontSize_->setEditText(show(CellProp::FontSize));
  // Needed even though a changed field repaints its own swatch: a colour typed for a range leaves
  // the swatch as it was, and loading a cell with that same colour changes no text and raises no
  // signal.
  for (const auto& [prop, swatch] : swatches_) PaintSwatch(prop);
}

// Carries grid_'s current cell over to the widget and selects it alone. The direct call covers the
// case where the widget stood there already and sends no signal, as when Enter is pressed in the
// last row.
void TableMakerDialog::ShowCurrentCell() {
  const CellPos current = grid_.Current();
  table_->setCurrentCell(current.row - 1, current.column - 1, QItemSelectionModel::ClearAndSelect);
  TakeGridSelection();
}

// Stores the text in the current cell and shows in the grid what was really kept, while the field
// goes on holding what was typed. For example, 40 euro signs become 280 bytes of references, of
// which 36 whole ones, 252 bytes, stay.
void TableMakerDialog::CellTextChanged(const QString& text) {
  // The field counts characters, the cell bytes: a character a byte cannot
  // hold goes in as a reference of several bytes, so a cell may be cut
  // though the field holds no more than 255 characters.
  const bool tooLong = text.toUcs4().size() > static_cast<qsizetype>(TableGrid::kMaxCellText);
  const bool cut = grid_.SetCurrentText(DocumentBytesFromQString(text));
  const CellPos current = grid_.Current();
  const QString shown = QStringFromDocumentBytes(grid_.Text(current));
  // A cell that was empty so far has no item, and one is made only when there is something to
  // show.
  if (QTableWidgetItem* item = table_->item(current.row - 1, current.column - 1))
    item->setText(shown);
  else if (!shown.isEmpty())
    table_->setItem(current.row - 1, current.column - 1, new QTableWidgetItem(shown));
  // One message at most: a text over 255 characters is reported as such, and a cut of a shorter
  // one by the other wording. The cell and the grid are up to date before either appears.
  if (tooLong)
    ws_.services().prompts.Message(M::kTooLong);
  else if (cut)
    ws_.services().prompts.Message(M::kCellCut);
}

// Runs on each change of a field, so partly typed values are stored as well. The swatch follows
// only while a single cell is selected.
void TableMakerDialog::StoreProp(CellProp prop, const QString& value, TableGrid::Scope scope) {
  grid_.SetProp(prop, DocumentBytesFromQString(value), scope);
  if (scope == TableGrid::Scope::Selection && grid_.Selection().IsSingleCell()) PaintSwatch(prop);
}

void TableMakerDialog::PaintSwatch(CellProp prop) {
  const auto swatch = swatches_.find(prop);
  // Spans, alignment, the header flag and the font's name and size have no swatch and end here.
  if (swatch == swatches_.end()) return;
  // Going through Rgb and back makes six digits of whatever is typed: "FF" paints FF0000, and an
  // empty field paints the grey C0C0C0.
  swatch->second->Paint(HexOf(HexColorToRgb(DocumentBytesFromQString(colourFields_.at(prop)->text()))));
}

// Runs on each change of "Rows:" or "Columns:", so an empty box has to be ignored, not refused.
// The dimension that was not typed keeps its size.
void TableMakerDialog::ResizeTo(const QString& text, bool rows) {
  const TableResizeResult result =
      TableResizeCount(DocumentBytesFromQString(text), rows ? TableDimension::Rows : TableDimension::Columns);
  switch (result.action) {
    case TableResizeResult::Action::Ignore: return;
    case TableResizeResult::Action::Refuse: ws_.services().prompts.Message(result.message); return;
    case TableResizeResult::Action::Resize: break;
  }
  // The grid takes the new size before the widget does, since the widget may send selection
  // signals while it shrinks and TakeGridSelection checks them against grid_'s size.
  grid_.Resize(rows ? result.count : grid_.Rows(), rows ? grid_.Columns() : result.count);
  table_->setRowCount(grid_.Rows());
  table_->setColumnCount(grid_.Columns());
  // Resize has done this already, but the widget's signals during the two calls above may have
  // moved the current cell since.
  grid_.SetCurrent({1, 1});
  ShowCurrentCell();
}

void TableMakerDialog::InsertImage() {
  const std::string name = Browse(ws_.services().prompts, ws_.state(), BrowseButton::TableImage);
  if (name.empty()) return;
  // Inserted at the cursor in place of any selected text. The field's change signal then stores it
  // through CellTextChanged, so the tag counts towards the cell's 255 bytes.
  cellText_->insert(QStringFromDocumentBytes("<IMG SRC=\"" + name + "\">"));
}

// Clears the spans and the header flag of the selection and refills the two alignment lists.
// Stored alignments, colours and fonts are left alone.
void TableMakerDialog::ResetCellDefaults() {
  colSpan_->clear();
  rowSpan_->clear();
  header_->setChecked(false);
  // Stored again even where the fields were empty already, so the reset
  // reaches every selected cell.
  for (CellProp prop : {CellProp::ColSpan, CellProp::RowSpan}) grid_.SetProp(prop, "", TableGrid::Scope::Selection);
  grid_.SetProp(CellProp::Header, "0", TableGrid::Scope::Selection);
  // The lists are filled again; what their text parts show stays.
  for (const auto& [combo, items] : {std::pair{valign_, kVAlignRefill}, std::pair{align_, kAlignItems}}) {
    // Emptying and refilling the list changes its edit text on the way, and unblocked signals
    // would store those passing values as the alignment.
    const QSignalBlocker quiet(combo);
    const QString text = combo->currentText();
    combo->clear();
    Fill(combo, items);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
  }
}

// A child widget that accepts a double click keeps it, so this answers one on the dialog's
// background. Other buttons get the default handling.
void TableMakerDialog::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return BuilderDialog::mouseDoubleClickEvent(event);
  ResetCellDefaults();
}

// Changes only how the grid looks; no height goes into grid_ or the generated table. All rows get
// the same one: at 96 dots per inch, 1000 twips are 66 pixels.
void TableMakerDialog::SetRowHeights(int twips) {
  const int height = twips * logicalDpiY() / 1440;
  for (int r = 0; r < table_->rowCount(); ++r) table_->verticalHeader()->resizeSection(r, height);
}

// As with the rows, this affects the display only: 350 twips are 23 pixels at 96 dots per inch.
void TableMakerDialog::SetColumnWidths(int twips) {
  const int width = twips * logicalDpiX() / 1440;
  for (int c = 0; c < table_->columnCount(); ++c) table_->horizontalHeader()->resizeSection(c, width);
}

// Sees the key presses of the grid and of "Cell Text:" before they do. Returning true swallows the
// key; everything else goes on to the base class and then to the widget.
bool TableMakerDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == table_ || watched == cellText_)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsEnter(key)) {
      // Enter goes one row down in either place (not past the last row).
      grid_.MoveDown();
      ShowCurrentCell();
      // Passed on, Enter could reach the dialog and press its default button, closing it in the
      // middle of the input.
      return true;
    }
    if (watched == table_ && IsTypedCharacter(key)) {
      // Typing over a cell starts its text afresh.
      cellText_->setFocus(Qt::OtherFocusReason);
      // Replaces the old text and stores the character through CellTextChanged. The key is then
      // swallowed, or the table would use it for its own keyboard search.
      cellText_->setText(key->text().left(1));
      cellText_->end(false);
      return true;
    }
    // Editing the text narrows a selected range to the current cell, the only one the text goes
    // to. Arrow keys carry no text and leave the range alone. The key itself still reaches the
    // field.
    if (watched == cellText_ && !key->text().isEmpty()) {
      grid_.CollapseSelection();
      ShowCurrentCell();
    }
  }
  return BuilderDialog::eventFilter(watched, event);
}

}  // namespace qm
