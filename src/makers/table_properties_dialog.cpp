/*
 * Builds the Table Properties form and wires its controls to each other and to a TableSizeModel,
 * all in the constructor. Each control's object name is the key of its model field, so the names
 * must stay those the model declares. Text boxes, lists and the check box are registered through
 * AddField, while the two alignment buttons write to the model themselves. Two further connections
 * enable controls: the caption text governs the alignment buttons, and the border box governs the
 * border's size and colours.
 */
#include "makers/table_properties_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

#include "base/help_topics.h"
#include "makers/table_dialogs.h"
#include "makers/table_properties.h"
#include "qt/colour_box.h"
#include "qt/dialog_parts.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

using M = TableSizeModel;

}  // namespace

TablePropertiesDialog::TablePropertiesDialog(Workspace& ws, TableSizeModel& model, QWidget* parent)
    : BuilderDialog(ws, model, Ui(kTablePropertiesForm), "Table Properties", kHelpContents, parent) {
  // No field runs Continue on Enter: the counts are checked on the button.
  auto box = [this](std::string_view name, QWidget* parent, int maxLength = 0) {
    // This parent is the lambda's own and hides the constructor's: the caption and colour fields
    // pass their group box, the others the dialog.
    QLineEdit* edit = dialog_parts::TextBox(parent, name, maxLength);
    AddField(edit, false);
    return edit;
  };
  auto label = [](const char* text, QWidget* buddy, QWidget* parent) {
    return dialog_parts::Label(parent, text, buddy);
  };
  auto* layout = new QVBoxLayout(this);

  auto* size = new QGridLayout;
  size->addWidget(new QLabel("Enter the number of Rows and Columns in your Table:", this), 0, 0, 1, 4);
  QLineEdit* rows = box(M::kRows, this);
  QLineEdit* columns = box(M::kColumns, this);
  size->addWidget(label("# of Rows:", rows, this), 1, 0);
  size->addWidget(rows, 1, 1);
  size->addWidget(label("# of Columns:", columns, this), 1, 2);
  size->addWidget(columns, 1, 3);
  layout->addLayout(size);

  auto* captionFrame = new QGroupBox("Table Caption", this);
  auto* captionLayout = new QHBoxLayout(captionFrame);
  QLineEdit* caption = box(M::kCaption, captionFrame);
  auto* top = new QRadioButton("Align Top", captionFrame);
  top->setObjectName(Ui(M::kAlignTop));
  auto* bottom = new QRadioButton("Align Bottom", captionFrame);
  bottom->setObjectName(Ui(M::kAlignBottom));
  captionLayout->addWidget(caption, 1);
  captionLayout->addWidget(top);
  captionLayout->addWidget(bottom);
  layout->addWidget(captionFrame);
  // Neither button starts ticked, so a caption gets no ALIGN until one is chosen. The buttons
  // share a parent and exclude each other: going from Top to Bottom fires toggled on both, which
  // stores "" for Option1 and "1" for Option2.
  for (QRadioButton* option : {top, bottom}) {
    option->setEnabled(false);
    // The model is held by reference and the button's object name is read at each toggle, so the
    // model must still exist whenever a button changes.
    connect(option, &QRadioButton::toggled, this,
            [&model, option](bool on) { model.SetField(Utf8(option->objectName()), on ? "1" : ""); });
  }
  // Emptying the caption disables the buttons but keeps their ticks, and the choice is back when
  // text is typed again. Settings ignores the alignment while the caption is empty.
  connect(caption, &QLineEdit::textChanged, this, [top, bottom](const QString& text) {
    top->setEnabled(!text.isEmpty());
    bottom->setEnabled(!text.isEmpty());
  });

  auto* middle = new QGridLayout;
  auto* border = new QCheckBox("Border", this);
  border->setObjectName(Ui(M::kBorder));
  AddField(border, false);
  QLineEdit* borderSize = box(M::kBorderSize, this);
  borderSize->setEnabled(false);
  QLabel* borderSizeLabel = label("Border Size:", borderSize, this);
  borderSizeLabel->setEnabled(false);
  middle->addWidget(border, 0, 0);
  middle->addWidget(borderSizeLabel, 0, 1);
  middle->addWidget(borderSize, 0, 2);
  QLineEdit* spacing = box(M::kCellSpacing, this);
  QLineEdit* padding = box(M::kCellPadding, this);
  middle->addWidget(label("Cell Spacing:", spacing, this), 1, 1);
  middle->addWidget(spacing, 1, 2);
  middle->addWidget(label("Cell Padding:", padding, this), 2, 1);
  middle->addWidget(padding, 2, 2);
  auto list = [this](std::string_view name) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(Ui(name));
    combo->setEditable(true);
    // Sizes other than the listed ones can be typed, such as 450, without being added to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (std::string_view item : M::kSizeItems) combo->addItem(Ui(item));
    // Qt makes the first item added to an empty list current. Without this reset the field would
    // start at 10% and the table would get a size nobody chose.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    AddField(combo, false);
    return combo;
  };
  QComboBox* width = list(M::kWidth);
  QComboBox* height = list(M::kHeight);
  middle->addWidget(label("Table Width:", width, this), 3, 1);
  middle->addWidget(width, 3, 2);
  middle->addWidget(label("Table Height:", height, this), 4, 1);
  middle->addWidget(height, 4, 2);
  layout->addLayout(middle);

  auto* colours = new QGroupBox("Table Colors", this);
  auto* colourGrid = new QGridLayout(colours);
  colourGrid->addWidget(new QLabel("Pick", colours), 0, 2);
  // Collects whatever is usable only with a border: label, field and swatch of three colour rows,
  // then the size field and its label, 11 widgets in all.
  std::vector<QWidget*> borderRow;
  const std::pair<const char*, std::string_view> kColours[] = {{"Background Color:", M::kBgColor},
                                                               {"Border Color:", M::kBorderColor},
                                                               {"BorderColorLight:", M::kBorderLight},
                                                               {"BorderColorDark:", M::kBorderDark}};
  for (const auto& [caption, name] : kColours) {
    QLineEdit* field = box(name, colours, 6);
    auto* swatch = new ColourBox(field, TableColourChooser(ws), colours);
    swatch->setObjectName(Ui(name) + "Pick");
    swatch->setToolTip("Choose a colour");
    QLabel* l = label(caption, field, colours);
    // Read once per pass, because adding the label raises rowCount. The "Pick" heading holds row
    // 0, so the four colours land in rows 1 to 4.
    const int row = colourGrid->rowCount();
    colourGrid->addWidget(l, row, 0);
    colourGrid->addWidget(field, row, 1);
    colourGrid->addWidget(swatch, row, 2);
    // The background colour stays enabled, since Settings writes BGCOLOR with or without a border.
    if (name != M::kBgColor)
      for (QWidget* w : std::initializer_list<QWidget*>{l, field, swatch}) {
        w->setEnabled(false);
        borderRow.push_back(w);
      }
  }
  layout->addWidget(colours);
  borderRow.push_back(borderSize);
  borderRow.push_back(borderSizeLabel);
  // The lambda takes a copy of borderRow, so anything that should follow the check box has to be
  // added before this connect.
  connect(border, &QCheckBox::toggled, this, [borderRow, borderSize](bool on) {
    for (QWidget* w : borderRow) w->setEnabled(on);
    // Has to follow the loop: a disabled widget does not take the focus.
    if (on) borderSize->setFocus();
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* next = MakeOkButton(Ui(M::kContinue));
  next->setText("Co&ntinue...");
  buttons->addWidget(next);
  buttons->addWidget(MakeCancelButton(Ui(M::kCancel)));
  layout->addLayout(buttons);
  // Typing starts in the row count, which is also the first field Check looks at.
  rows->setFocus();
}

}  // namespace qm
