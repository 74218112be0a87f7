/*
 * Builds the Frame Maker dialog: four scroll bars around a page sketch, a group for border and
 * spacing, and the buttons. Moving a bar writes its value to the model as decimal text and moves
 * the matching line in the sketch, so the two keep in step. The border box and the spacing line
 * are handed to BuilderDialog instead. The controls carry the object names that the model uses as
 * field names.
 */
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/help_topics.h"
#include "makers/frame_dialogs.h"
#include "makers/frame_maker.h"
#include "makers/frame_sketch_widget.h"
#include "makers/keyboard_scroll_bar_widget.h"
#include "qt/builder_dialog.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

using M = FrameMakerModel;

// A divider's scroll bar, 0 to 100 by 1 and 10, starting at 0; its value
// goes to the model's field and moves the sketch's line.
QScrollBar* Divider(QWidget* parent, M& model, std::string_view field, Qt::Orientation orientation,
                    const std::function<void(int)>& moveLine) {
  auto* bar = new KeyboardScrollBar(orientation, parent);
  bar->setObjectName(Ui(field));
  bar->setRange(0, 100);
  bar->setSingleStep(1);
  bar->setPageStep(10);
  bar->setValue(0);
  // Written directly because a bar already at 0 sends no valueChanged; the field would otherwise
  // wait for the first move.
  model.SetField(field, "0");
  // The model is held by reference and has to outlive the bar, while the callback is copied
  // because the caller passes a temporary.
  QObject::connect(bar, &QScrollBar::valueChanged, parent, [&model, field, moveLine](int value) {
    model.SetField(field, std::to_string(value));
    moveLine(value);
  });
  return bar;
}

}  // namespace

template <>
bool RunDialog(Workspace& ws, QWidget* parent, FrameMakerModel& model) {
  // The dialog lives on the stack and owns its child widgets, so they go with it when the function
  // returns.
  BuilderDialog dialog(ws, model, "FrameMaker", "Frame Maker", kHelpContents, parent);
  auto* layout = new QVBoxLayout(&dialog);
  auto* heading = new QLabel("Use scrollbars to create Frame layout", &dialog);
  heading->setObjectName("Label1");
  layout->addWidget(heading);

  auto* sketchArea = new QGridLayout;
  auto* sketch = new FrameSketch(&dialog);
  QScrollBar* row1 = Divider(&dialog, model, M::kRow1, Qt::Vertical, [sketch](int v) { sketch->SetRowDivider(0, v); });
  QScrollBar* row2 = Divider(&dialog, model, M::kRow2, Qt::Vertical, [sketch](int v) { sketch->SetRowDivider(1, v); });
  QScrollBar* column1 =
      Divider(&dialog, model, M::kColumn1, Qt::Horizontal, [sketch](int v) { sketch->SetColumnDivider(0, v); });
  QScrollBar* column2 =
      Divider(&dialog, model, M::kColumn2, Qt::Horizontal, [sketch](int v) { sketch->SetColumnDivider(1, v); });
  // Sized to the sketch so that each bar runs along the full page edge it divides.
  for (QScrollBar* bar : {row1, row2}) bar->setFixedHeight(sketch->height());
  for (QScrollBar* bar : {column1, column2}) bar->setFixedWidth(sketch->width());
  sketchArea->addWidget(row1, 0, 0);
  sketchArea->addWidget(row2, 0, 1);
  sketchArea->addWidget(sketch, 0, 2);
  sketchArea->addWidget(column1, 1, 2);
  sketchArea->addWidget(column2, 2, 2);
  // The empty column 3 takes the spare width, which keeps the bars close to the sketch when the
  // dialog is widened.
  sketchArea->setColumnStretch(3, 1);
  layout->addLayout(sketchArea);

  auto* properties = new QGroupBox("Frame Properties", &dialog);
  properties->setObjectName("Frame1");
  auto* grid = new QGridLayout(properties);
  auto* border = new QCheckBox("Frame Border", properties);
  border->setObjectName(Ui(M::kBorder));
  dialog.AddField(border, false);
  grid->addWidget(border, 0, 0, 1, 2);
  auto* spacing = new QLineEdit(properties);
  spacing->setObjectName(Ui(M::kSpacing));
  dialog.AddField(spacing, false);
  grid->addWidget(new QLabel("Space between Frames (pixels):", properties), 1, 0);
  grid->addWidget(spacing, 1, 1);
  layout->addWidget(properties);

  auto* buttons = new QHBoxLayout;
  QToolButton* help = dialog.MakeHelpButton();
  help->setObjectName("SSCommand1");
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(dialog.MakeOkButton("Command1"));
  buttons->addWidget(dialog.MakeCancelButton("Command2"));
  layout->addLayout(buttons);
  // With the focus on the first bar, the arrow keys can place a divider at once.
  row1->setFocus();
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
