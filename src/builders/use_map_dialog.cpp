/*
 * Builds the form that describes one clickable area at a time and hands its contents to an
 * ImageMapBuilder, which does the writing. The constructor creates the widgets; afterwards a
 * picked shape decides which coordinate boxes are visible, and each insertion collects the texts
 * into a MapAreaFields. The builder answers a refused insertion with the object name of the widget
 * to focus, so the names given to widgets here have to agree with the ones it uses. The builder is
 * held by reference and must outlive the dialog.
 */
#include "builders/use_map_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/app_state.h"
#include "base/edit_surface.h"
#include "base/help_topics.h"
#include "base/workspace.h"
#include "builders/image_map_builder.h"
#include "qt/dialog_parts.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

using B = ImageMapBuilder;

// The drawn shape beside each option: circle, rectangle, triangle.
QPixmap ShapePicture(int index) {
  // The size equals the icon size set in ShapeFrame, so the picture is shown unscaled. The shapes
  // are inset for the pen, which is 2 wide: the circle spans 1 to 27 vertically and its outline
  // reaches 0 to 28.
  QPixmap picture(40, 28);
  // A new QPixmap holds undefined pixels until it is filled.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 2));
  if (index == 0)
    painter.drawEllipse(QRectF(8, 1, 26, 26));
  else if (index == 1)
    painter.drawRect(QRectF(2, 4, 36, 20));
  else
    painter.drawPolygon(QPolygonF({QPointF(20, 2), QPointF(38, 26), QPointF(2, 26)}));
  return picture;
}

}  // namespace

UseMapDialog::UseMapDialog(Workspace& workspace, ImageMapBuilder& map, QWidget* parent)
    : ModalDialog(workspace, "UseMap", "UseMap - Client Side ImageMap", parent), workspace_(workspace), map_(map) {
  SetHelpTopic(kHelpContents);
  auto* layout = new QVBoxLayout(this);
  // The dialog takes the size its contents want, growing when a shape shows
  // more coordinate boxes.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("Map Name:", this));
  mapName_ = dialog_parts::TextBox(this, B::kMapName);
  mapName_->setMinimumWidth(260);
  nameRow->addWidget(mapName_);
  layout->addLayout(nameRow);
  // This connects the buttons to PickShape before CoordinateRows has created the labels and boxes
  // PickShape uses. That works because no button is checked during construction.
  layout->addWidget(ShapeFrame());
  auto* instruction = new QLabel(
      "Pick the area shape and input the pixel coordinates which bound that area.  The pixel coordinates can be "
      "found using a graphics application of your choice.",
      this);
  instruction->setWordWrap(true);
  layout->addWidget(instruction);
  layout->addWidget(CoordinateRows());

  auto* linkRows = new QGridLayout;
  linkRows->addWidget(new QLabel("Link to URL:", this), 0, 0);
  url_ = dialog_parts::FavouriteUrlBox(this, B::kUrl, workspace_.state().preferences.FavoriteURLs, Ui(B::kDefaultUrl));
  linkRows->addWidget(url_, 0, 1);
  linkRows->addWidget(new QLabel("Target frame:", this), 1, 0);
  target_ = dialog_parts::TextBox(this, B::kTarget);
  linkRows->addWidget(target_, 1, 1);
  layout->addLayout(linkRows);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* insert = MakeButton("&Insert", "Command3");
  connect(insert, &QPushButton::clicked, this, &UseMapDialog::Insert);
  buttons->addWidget(insert);
  QPushButton* done = MakeButton("&Done", "Command2");
  connect(done, &QPushButton::clicked, this, &UseMapDialog::Done);
  buttons->addWidget(done);
  QPushButton* cancel = MakeButton("&Cancel", "Command1");
  // Goes straight to reject, so map_.Done is not called on this way out.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  mapName_->setFocus();
}

QWidget* UseMapDialog::ShapeFrame() {
  auto* frame = new QGroupBox("Shape", this);
  frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(frame);
  // None is picked at opening; once one is, the choice moves between them.
  shapes_ = new QButtonGroup(this);
  // The position in this list is also the button's id, the index given to ShapePicture and the one
  // PickShape passes to the builder, so all of them must keep the same order.
  const char* kNames[] = {"circle", "rectangle", "triangle"};
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(frame);
    option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
    option->setIcon(ShapePicture(i));
    option->setIconSize(QSize(40, 28));
    option->setMinimumHeight(34);
    option->setAccessibleName(kNames[i]);
    option->setToolTip(kNames[i]);
    shapes_->addButton(option, i);
    row->addWidget(option);
  }
  row->addStretch();
  // Moving from one shape to another emits this signal twice, once for the button going off and
  // once for the one going on. Only the second may call PickShape.
  connect(shapes_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) PickShape(id);
  });
  return frame;
}

QWidget* UseMapDialog::CoordinateRows() {
  auto* rows = new QWidget(this);
  auto* grid = new QGridLayout(rows);
  grid->setContentsMargins(0, 0, 0, 0);
  for (size_t i = 0; i < coords_.size(); ++i) {
    labels_[i] = new QLabel(rows);
    // The names run from Label2 for the first row to Label7 for the sixth.
    labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 2));
    coords_[i] = new QLineEdit(rows);
    coords_[i]->setObjectName(Ui(kMapCoordinateBoxes[i]));
    grid->addWidget(labels_[i], static_cast<int>(i), 0);
    grid->addWidget(coords_[i], static_cast<int>(i), 1);
    // Rows stay hidden until PickShape knows how many the shape needs.
    labels_[i]->hide();
    coords_[i]->hide();
  }
  return rows;
}

void UseMapDialog::PickShape(int index) {
  const MapShape& shape = map_.PickShape(static_cast<size_t>(index));
  for (size_t i = 0; i < coords_.size(); ++i) {
    // With a fieldCount of 4, rows 0 to 3 are shown and rows 4 and 5 hidden. A hidden box keeps
    // its text, and Insert reads all six whatever is visible.
    const bool shown = i < shape.fieldCount;
    if (shown) labels_[i]->setText(Ui(shape.fields[i].caption));
    labels_[i]->setVisible(shown);
    coords_[i]->setVisible(shown);
  }
}

void UseMapDialog::Insert() {
  MapAreaFields fields;
  fields.mapName = DocumentBytesFromQString(mapName_->text());
  for (size_t i = 0; i < coords_.size(); ++i) fields.coords[i] = DocumentBytesFromQString(coords_[i]->text());
  fields.url = DocumentBytesFromQString(url_->currentText());
  fields.target = DocumentBytesFromQString(target_->text());
  // An empty result means success. On failure the boxes keep their contents, so the user can
  // correct them and insert again.
  if (const std::optional<BuilderMessage> failed = map_.InsertMapArea(fields)) {
    if (auto* field = findChild<QWidget*>(Ui(failed->focus))) field->setFocus();
    return;
  }
  // Map name, link and target stay filled in for the next area of the same map.
  for (QLineEdit* box : coords_) box->clear();
}

void UseMapDialog::Done() {
  map_.Done();
  accept();
}

}  // namespace qm
