/*
 * Lays out the video and image-map groups and carries the widgets' values into the model on
 * acceptance. The constructor builds both groups before it sets the focus, because they create the
 * widgets that the focus call and RunOk use. The OK button and Enter in the video fields meet in
 * RunOk, which copies the fields, has ApplyAdvancedImage build the attribute strings and then
 * closes. Cancel goes straight to reject, without copying anything.
 */
#include "builders/advanced_image_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>

#include "base/app_state.h"
#include "base/help_topics.h"
#include "base/workspace.h"
#include "builders/advanced_image.h"
#include "builders/builder_pickers.h"
#include "qt/dialog_parts.h"
#include "qt/modal_dialog.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

using M = AdvancedImageModel;

}  // namespace

AdvancedImageDialog::AdvancedImageDialog(Workspace& workspace, AdvancedImageModel& model, QWidget* parent)
    : ModalDialog(workspace, "Video", "Advanced Inline Image", parent), workspace_(workspace), model_(model) {
  SetHelpTopic(kHelpContents);
  // It opens over Insert Inline Image, which keeps the keyboard afterwards.
  SetReturnsFocusToDocument(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(VideoFrame());
  layout->addWidget(MapFrame());
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* ok = MakeButton("&OK", "Command2");
  connect(ok, &QPushButton::clicked, this, &AdvancedImageDialog::RunOk);
  buttons->addWidget(ok);
  QPushButton* cancel = MakeButton("&Cancel", "Command1");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  clip_->setFocus();
}

QWidget* AdvancedImageDialog::VideoFrame() {
  auto* frame = new QGroupBox("Video", this);
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel("Enter filename of Video Clip:", frame), 0, 0, 1, 2);
  clip_ = dialog_parts::TextBox(frame, M::kClip);
  grid->addWidget(clip_, 1, 0);
  QPushButton* browse = MakePlainButton(frame, "&Browse...", "Command3");
  connect(browse, &QPushButton::clicked, this, [this] {
    // The box takes whatever Browse returns, even an empty string, in place of its earlier text.
    clip_->setText(
        QStringFromDocumentBytes(Browse(workspace_.services().prompts, workspace_.state(), BrowseButton::VideoClip)));
  });
  grid->addWidget(browse, 1, 1);
  grid->addWidget(new QLabel("Directory where clip will reside:", frame), 2, 0, 1, 2);
  clipFolder_ = dialog_parts::TextBox(frame, M::kClipFolder);
  grid->addWidget(clipFolder_, 3, 0);
  auto* note = new QLabel(
      "In the Inline Image dialog box, be sure to include the filename for a graphic that will replace the video "
      "in browsers that don't support video.",
      frame);
  note->setWordWrap(true);
  grid->addWidget(note, 4, 0, 1, 2);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Loop:", frame));
  loop_ = dialog_parts::EditableBox(frame, "Combo2");
  for (std::string_view item : M::kLoopItems) loop_->addItem(Ui(item));
  // Qt selects the first item added to an empty combo box. Without this reset an untouched Loop
  // would read "1" and add LOOP=1 to any clip.
  loop_->setCurrentIndex(-1);
  row->addWidget(loop_);
  row->addWidget(new QLabel("Start:", frame));
  start_ = dialog_parts::EditableBox(frame, "Combo1");
  for (std::string_view item : M::kStartItems) start_->addItem(Ui(item));
  // Likewise, an untouched Start must read as empty, or it would add START=FileOpen.
  start_->setCurrentIndex(-1);
  row->addWidget(start_);
  grid->addLayout(row, 5, 0, 1, 2);
  controls_ = new QCheckBox("&VCR Controls", frame);
  controls_->setObjectName(Ui(M::kControls));
  grid->addWidget(controls_, 6, 0, 1, 2);
  // The element type is spelled out because the five pointers belong to different widget classes
  // and none could be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{clip_, clipFolder_, loop_, start_, controls_})
    WatchEnter(w, [this] { RunOk(); });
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
  mapName_ = dialog_parts::TextBox(frame, M::kMapName);
  grid->addWidget(mapName_, 2, 1);
  // Matches the unticked USEMAP box on opening: toggled fires only on a change, so its handler has
  // not set this state yet.
  mapLabel_->setEnabled(false);
  mapName_->setEnabled(false);
  // No action is given, since Enter in the map name must not run OK.
  WatchEnter(mapName_, nullptr);
  // One map kind at a time; the name is for the client-side map only.
  connect(serverMap_, &QCheckBox::toggled, this, [this](bool on) {
    // If USEMAP was ticked, this fires its handler with false, which also disables the map name.
    if (on) clientMap_->setChecked(false);
  });
  connect(clientMap_, &QCheckBox::toggled, this, [this](bool on) {
    // The test on the new state matters: when ISMAP unticks this box, an unconditional call here
    // would untick ISMAP again.
    if (on) serverMap_->setChecked(false);
    mapLabel_->setEnabled(on);
    mapName_->setEnabled(on);
    if (on) mapName_->setFocus();
  });
  return frame;
}

void AdvancedImageDialog::RunOk() {
  model_.clip = DocumentBytesFromQString(clip_->text());
  model_.clipFolder = DocumentBytesFromQString(clipFolder_->text());
  // The current text, not the index, is read, so a value typed by hand passes through as well as a
  // listed one.
  model_.loop = DocumentBytesFromQString(loop_->currentText());
  model_.start = DocumentBytesFromQString(start_->currentText());
  model_.controls = controls_->isChecked();
  model_.serverMap = serverMap_->isChecked();
  model_.clientMap = clientMap_->isChecked();
  // A disabled box still hands over its text; MapPartOf uses the name only for a client-side map.
  model_.mapName = DocumentBytesFromQString(mapName_->text());
  // Runs after the model is filled and before the dialog closes, so that both parts are ready when
  // the opener sees the acceptance.
  ApplyAdvancedImage(workspace_, model_);
  accept();
}

}  // namespace qm
