#include "builders/use_map_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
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
#include "qt/builder_dialog.h"
#include "qt/centre_on_screen.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

using B = ImageMapBuilder;

// The drawn shape beside each option: circle, rectangle, triangle.
QPixmap ShapePicture(int index) {
  QPixmap picture(40, 28);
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
    : QDialog(parent), workspace_(workspace), map_(map) {
  setObjectName("UseMap");
  setWindowTitle("UseMap - Client Side ImageMap");
  setModal(true);
  // F1 anywhere in the dialog opens its page (see the program's help key).
  setProperty("helpTopic", kHelpContents);
  auto* layout = new QVBoxLayout(this);
  // The dialog takes the size its contents want, growing when a shape shows
  // more coordinate boxes.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("Map Name:", this));
  mapName_ = new QLineEdit(this);
  mapName_->setObjectName(Ui(B::kMapName));
  mapName_->setMinimumWidth(260);
  nameRow->addWidget(mapName_);
  layout->addLayout(nameRow);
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
  url_ = new QComboBox(this);
  url_->setObjectName(Ui(B::kUrl));
  url_->setEditable(true);
  url_->setInsertPolicy(QComboBox::NoInsert);
  // Every favourite slot in order, the empty ones too.
  const auto& favourites = workspace_.state().preferences.FavoriteURLs;
  for (size_t slot = 1; slot < favourites.size(); ++slot) url_->addItem(QStringFromDocumentBytes(favourites[slot]));
  url_->setCurrentIndex(-1);
  url_->setEditText(Ui(B::kDefaultUrl));
  linkRows->addWidget(url_, 0, 1);
  linkRows->addWidget(new QLabel("Target frame:", this), 1, 0);
  target_ = new QLineEdit(this);
  target_->setObjectName(Ui(B::kTarget));
  linkRows->addWidget(target_, 1, 1);
  layout->addLayout(linkRows);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* insert = MakePlainButton(this, "&Insert", "Command3");
  connect(insert, &QPushButton::clicked, this, &UseMapDialog::Insert);
  buttons->addWidget(insert);
  QPushButton* done = MakePlainButton(this, "&Done", "Command2");
  connect(done, &QPushButton::clicked, this, &UseMapDialog::Done);
  buttons->addWidget(done);
  QPushButton* cancel = MakePlainButton(this, "&Cancel", "Command1");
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
    labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 2));
    coords_[i] = new QLineEdit(rows);
    coords_[i]->setObjectName(Ui(kMapCoordinateBoxes[i]));
    grid->addWidget(labels_[i], static_cast<int>(i), 0);
    grid->addWidget(coords_[i], static_cast<int>(i), 1);
    labels_[i]->hide();
    coords_[i]->hide();
  }
  return rows;
}

void UseMapDialog::PickShape(int index) {
  const MapShape& shape = map_.PickShape(static_cast<size_t>(index));
  for (size_t i = 0; i < coords_.size(); ++i) {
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
  if (const std::optional<BuilderMessage> failed = map_.InsertMapArea(fields)) {
    if (auto* field = findChild<QWidget*>(Ui(failed->focus))) field->setFocus();
    return;
  }
  for (QLineEdit* box : coords_) box->clear();
}

void UseMapDialog::Done() {
  map_.Done();
  accept();
}

int UseMapDialog::Run() {
  CentreOnScreen(*this);
  const int result = exec();
  if (EditSurface* editor = workspace_.ActiveEditor()) editor->SetFocus();
  return result;
}

void UseMapDialog::keyPressEvent(QKeyEvent* event) {
  // No default button: Enter presses nothing here.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace qm
