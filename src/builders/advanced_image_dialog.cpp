#include "builders/advanced_image_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <vector>

#include "base/app_state.h"
#include "base/help_topics.h"
#include "base/workspace.h"
#include "builders/advanced_image.h"
#include "builders/builder_pickers.h"
#include "qt/builder_dialog.h"
#include "qt/centre_on_screen.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

using M = AdvancedImageModel;



}  // namespace

AdvancedImageDialog::AdvancedImageDialog(Workspace& workspace, AdvancedImageModel& model, QWidget* parent)
    : QDialog(parent), workspace_(workspace), model_(model) {
  setObjectName("Video");
  setWindowTitle("Advanced Inline Image");
  setModal(true);
  // F1 anywhere in the dialog opens its page (see the program's help key).
  setProperty("helpTopic", kHelpContents);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(VideoFrame());
  layout->addWidget(MapFrame());
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* ok = MakePlainButton(this, "&OK", "Command2");
  connect(ok, &QPushButton::clicked, this, &AdvancedImageDialog::RunOk);
  buttons->addWidget(ok);
  QPushButton* cancel = MakePlainButton(this, "&Cancel", "Command1");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  clip_->setFocus();
}

QComboBox* AdvancedImageDialog::List(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  return list;
}

QWidget* AdvancedImageDialog::VideoFrame() {
  auto* frame = new QGroupBox("Video", this);
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel("Enter filename of Video Clip:", frame), 0, 0, 1, 2);
  clip_ = new QLineEdit(frame);
  clip_->setObjectName(Ui(M::kClip));
  grid->addWidget(clip_, 1, 0);
  QPushButton* browse = MakePlainButton(frame, "&Browse...", "Command3");
  connect(browse, &QPushButton::clicked, this, [this] {
    clip_->setText(
        QStringFromDocumentBytes(Browse(workspace_.services().prompts, workspace_.state(), BrowseButton::VideoClip)));
  });
  grid->addWidget(browse, 1, 1);
  grid->addWidget(new QLabel("Directory where clip will reside:", frame), 2, 0, 1, 2);
  clipFolder_ = new QLineEdit(frame);
  clipFolder_->setObjectName(Ui(M::kClipFolder));
  grid->addWidget(clipFolder_, 3, 0);
  auto* note = new QLabel(
      "In the Inline Image dialog box, be sure to include the filename for a graphic that will replace the video "
      "in browsers that don't support video.",
      frame);
  note->setWordWrap(true);
  grid->addWidget(note, 4, 0, 1, 2);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Loop:", frame));
  loop_ = List(frame, "Combo2");
  for (std::string_view item : M::kLoopItems) loop_->addItem(Ui(item));
  loop_->setCurrentIndex(-1);
  row->addWidget(loop_);
  row->addWidget(new QLabel("Start:", frame));
  start_ = List(frame, "Combo1");
  for (std::string_view item : M::kStartItems) start_->addItem(Ui(item));
  start_->setCurrentIndex(-1);
  row->addWidget(start_);
  grid->addLayout(row, 5, 0, 1, 2);
  controls_ = new QCheckBox("&VCR Controls", frame);
  controls_->setObjectName(Ui(M::kControls));
  grid->addWidget(controls_, 6, 0, 1, 2);
  for (QWidget* w : std::initializer_list<QWidget*>{clip_, clipFolder_, loop_, start_, controls_}) WatchEnter(w, true);
  return frame;
}

QWidget* AdvancedImageDialog::MapFrame() {
  auto* frame = new QGroupBox("ImageMap", this);
  auto* grid = new QGridLayout(frame);
  serverMap_ = new QCheckBox("ISMAP - Server Side ImageMap  ", frame);
  serverMap_->setObjectName(Ui(M::kServerMap));
  grid->addWidget(serverMap_, 0, 0, 1, 2);
  clientMap_ = new QCheckBox("USEMAP - Client Side ImageMap  ", frame);
  clientMap_->setObjectName(Ui(M::kClientMap));
  grid->addWidget(clientMap_, 1, 0, 1, 2);
  mapLabel_ = new QLabel("Map name:", frame);
  mapLabel_->setObjectName("Label15");
  grid->addWidget(mapLabel_, 2, 0);
  mapName_ = new QLineEdit(frame);
  mapName_->setObjectName(Ui(M::kMapName));
  grid->addWidget(mapName_, 2, 1);
  mapLabel_->setEnabled(false);
  mapName_->setEnabled(false);
  WatchEnter(mapName_, false);
  // One map kind at a time; the name is for the client-side map only.
  connect(serverMap_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) clientMap_->setChecked(false);
  });
  connect(clientMap_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) serverMap_->setChecked(false);
    mapLabel_->setEnabled(on);
    mapName_->setEnabled(on);
    if (on) mapName_->setFocus();
  });
  return frame;
}

void AdvancedImageDialog::WatchEnter(QWidget* control, bool runsOk) {
  std::vector<QObject*> targets{control};
  if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) targets.push_back(combo->lineEdit());
  for (QObject* target : targets) {
    target->installEventFilter(this);
    if (runsOk) okFields_.insert(target);
  }
}

void AdvancedImageDialog::RunOk() {
  model_.clip = DocumentBytesFromQString(clip_->text());
  model_.clipFolder = DocumentBytesFromQString(clipFolder_->text());
  model_.loop = DocumentBytesFromQString(loop_->currentText());
  model_.start = DocumentBytesFromQString(start_->currentText());
  model_.controls = controls_->isChecked();
  model_.serverMap = serverMap_->isChecked();
  model_.clientMap = clientMap_->isChecked();
  model_.mapName = DocumentBytesFromQString(mapName_->text());
  ApplyAdvancedImage(workspace_, model_);
  accept();
}

int AdvancedImageDialog::Run() {
  CentreOnScreen(*this);
  return exec();
}

bool AdvancedImageDialog::eventFilter(QObject* watched, QEvent* event) {
  if (IsEnterPress(event)) {
    if (okFields_.count(watched)) RunOk();
    return true;  // in the map name Enter does nothing
  }
  return QDialog::eventFilter(watched, event);
}

void AdvancedImageDialog::keyPressEvent(QKeyEvent* event) {
  // No default button: Enter outside the OK fields does nothing.
  if (IsEnterPress(event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace qm
