/*
 * Lays out the inline image dialog and ties its controls to the model. Text boxes, the link tick
 * box and the link list are registered through AddField under their field names, while the
 * alignment list and the Advanced dialog write their parts straight into the model. Choosing an
 * alignment also updates the preview and may resize and recentre the window. The constructor
 * builds the frames first, because it then looks up the file box by name.
 */
#include "builders/inline_image_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "base/app_state.h"
#include "base/help_topics.h"
#include "base/workspace.h"
#include "builders/advanced_image.h"
#include "builders/builder_pickers.h"
#include "builders/image_align_preview_widget.h"
#include "builders/inline_image.h"
#include "qt/centre_on_screen.h"
#include "qt/dialog_parts.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

using M = InlineImageModel;

// The model's kEnterFields list decides which boxes run OK on Enter, so a change there needs no
// change in the dialog.
bool EnterRunsOk(std::string_view field) {
  return std::find(M::kEnterFields.begin(), M::kEnterFields.end(), field) != M::kEnterFields.end();
}

}  // namespace

InlineImageDialog::InlineImageDialog(Workspace& workspace, InlineImageModel& model, QWidget* parent)
    : BuilderDialog(workspace, model, "LinkGraph", "Insert Inline Image", kHelpContents, parent),
      workspace_(workspace),
      image_(model) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FileRows());
  layout->addWidget(AlternativesFrame());
  layout->addWidget(LayoutFrame());
  preview_ = new ImageAlignPreview(this);
  layout->addWidget(preview_);
  layout->addWidget(LinkFrame());

  auto* buttons = new QHBoxLayout;
  auto* advanced = new QPushButton("&Advanced...", this);
  advanced->setObjectName("Command4");
  // Qt can let an auto-default button answer Enter in a dialog. With that off, Enter in a text box
  // does not open the Advanced dialog.
  advanced->setAutoDefault(false);
  connect(advanced, &QPushButton::clicked, this, &InlineImageDialog::OpenAdvanced);
  buttons->addWidget(advanced);
  buttons->addStretch();
  buttons->addWidget(MakeOkButton("LgraphOK"));
  buttons->addWidget(MakeCancelButton("CANCELBUT"));
  layout->addLayout(buttons);

  // The box is found by its object name, so FileRows must already have run. A selection, when
  // there is one, becomes the starting filename.
  auto* file = findChild<QLineEdit*>(Ui(M::kFile));
  if (const QString selection = Selection(); !selection.isEmpty()) file->setText(selection);
  file->setFocus();
}

// Creates the box and registers it with the base dialog in one step. A box made directly through
// dialog_parts would miss the AddField call.
QLineEdit* InlineImageDialog::TextBox(QWidget* parent, std::string_view field) {
  QLineEdit* box = dialog_parts::TextBox(parent, field);
  AddField(box, EnterRunsOk(field));
  return box;
}

QPushButton* InlineImageDialog::MakeBrowse(QWidget* parent, const QString& caption, const char* name) {
  return MakePlainButton(parent, caption, name);
}

QWidget* InlineImageDialog::FileRows() {
  auto* rows = new QWidget(this);
  auto* grid = new QGridLayout(rows);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(new QLabel("Enter filename of Inline Image:", rows), 0, 0, 1, 2);
  QLineEdit* file = TextBox(rows, M::kFile);
  grid->addWidget(file, 1, 0);
  QPushButton* browse = MakeBrowse(rows, "&Browse...", "BrowseImage");
  // The pointer is captured by value, since the local variable is gone by the time the button is
  // clicked. The box itself lives on as a child of the dialog.
  connect(browse, &QPushButton::clicked, this, [this, file] {
    file->setText(
        QStringFromDocumentBytes(Browse(workspace_.services().prompts, workspace_.state(), BrowseButton::InlineImage)));
  });
  grid->addWidget(browse, 1, 1);
  grid->addWidget(new QLabel("Directory where image will reside:", rows), 2, 0, 1, 2);
  grid->addWidget(TextBox(rows, M::kFolder), 3, 0);
  return rows;
}

QWidget* InlineImageDialog::AlternativesFrame() {
  auto* frame = new QGroupBox("Image Alternatives", this);
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel("Enter ALTernative text to replace image in text browsers:", frame), 0, 0, 1, 2);
  grid->addWidget(TextBox(frame, M::kAlt), 1, 0, 1, 2);
  grid->addWidget(new QLabel("Alternative low-res Image:", frame), 2, 0, 1, 2);
  QLineEdit* lowRes = TextBox(frame, M::kLowRes);
  grid->addWidget(lowRes, 3, 0);
  QPushButton* browse = MakeBrowse(frame, "Bro&wse...", "BrowseLowRes");
  connect(browse, &QPushButton::clicked, this, [this, lowRes] {
    lowRes->setText(
        QStringFromDocumentBytes(Browse(workspace_.services().prompts, workspace_.state(), BrowseButton::LowResImage)));
  });
  grid->addWidget(browse, 3, 1);
  return frame;
}

QWidget* InlineImageDialog::LayoutFrame() {
  auto* frame = new QGroupBox("Layout", this);
  auto* grid = new QGridLayout(frame);
  const struct {
    const char* label;
    std::string_view field;
  } kSizes[] = {{"Image Height:", M::kHeight},
                {"Image Width:", M::kWidth},
                {"Horizontal Space:", M::kHSpace},
                {"Vertical Space:", M::kVSpace},
                {"Border Width:", M::kBorder}};
  int row = 0;
  for (const auto& size : kSizes) {
    // Two label and box pairs share each grid row. For the fourth entry row is 3, so its label
    // goes to grid row 1, column 2, and its box to column 3.
    grid->addWidget(new QLabel(size.label, frame), row / 2, (row % 2) * 2);
    grid->addWidget(TextBox(frame, size.field), row / 2, (row % 2) * 2 + 1);
    ++row;
  }
  // After five sizes row is 5, which puts the alignment list in grid row 2, columns 2 and 3,
  // beside the border width.
  grid->addWidget(new QLabel("Align:", frame), row / 2, (row % 2) * 2);
  // A fixed list: its choice sets the alignment part and the preview at
  // once, and Enter in it does nothing.
  auto* align = new QComboBox(frame);
  align->setObjectName("Combo1");
  for (const ImageAlignItem& item : kImageAlignItems) align->addItem(Ui(item.item));
  // Clearing the index must come before the connect. The constructor makes preview_ only after
  // this frame, and ChooseAlign uses it, so a change signalled now would reach an unset pointer.
  align->setCurrentIndex(-1);
  connect(align, &QComboBox::currentIndexChanged, this, &InlineImageDialog::ChooseAlign);
  grid->addWidget(align, row / 2, (row % 2) * 2 + 1);
  return frame;
}

QWidget* InlineImageDialog::LinkFrame() {
  auto* frame = new QGroupBox("Link", this);
  auto* grid = new QGridLayout(frame);
  auto* linked = new QCheckBox("Link Inline Image to &URL, External image, ImageMap file or Sound file, etc.", frame);
  linked->setObjectName(Ui(M::kLinked));
  AddField(linked, false);
  grid->addWidget(linked, 0, 0, 1, 2);
  link_ =
      dialog_parts::FavouriteUrlBox(frame, M::kLink, workspace_.state().preferences.FavoriteURLs, Ui(M::kDefaultLink));
  AddField(link_, EnterRunsOk(M::kLink));
  grid->addWidget(link_, 1, 0);
  linkBrowse_ = MakeBrowse(frame, "Brow&se...", "BrowseLink");
  connect(linkBrowse_, &QPushButton::clicked, this, [this] {
    link_->setEditText(
        QStringFromDocumentBytes(Browse(workspace_.services().prompts, workspace_.state(), BrowseButton::ImageLink)));
  });
  grid->addWidget(linkBrowse_, 1, 1);
  grid->setColumnStretch(0, 1);
  // The link controls start disabled to match the unticked box; the toggled handler then keeps
  // them in step with it.
  link_->setEnabled(false);
  linkBrowse_->setEnabled(false);
  connect(linked, &QCheckBox::toggled, this, [this](bool on) {
    link_->setEnabled(on);
    linkBrowse_->setEnabled(on);
    // Focus can move only once the box is enabled, so this comes after setEnabled.
    if (on) link_->setFocus();
  });
  return frame;
}

void InlineImageDialog::ChooseAlign(int index) {
  // An index of -1 means that nothing is chosen; the model and the preview then stay as they are.
  if (index < 0 || index >= static_cast<int>(kImageAlignItems.size())) return;
  const ImageAlignItem& item = kImageAlignItems[static_cast<size_t>(index)];
  image_.ImageAlignPart = ImageAlignPartFor(item.item);
  // The dialog grows by the preview or gives its room back, and stays in
  // the middle of the screen. Showing the preview may already resize it.
  const QSize before = size();
  preview_->ShowItem(Ui(item.item), Ui(item.explanation));
  adjustSize();
  // The size was taken before ShowItem, so a resize caused by either call counts. A window that is
  // not yet visible, or has not changed size, is not moved.
  if (isVisible() && size() != before) CentreOnScreen(*this);
}

void InlineImageDialog::OpenAdvanced() {
  // Each opening starts from a new model, so earlier Advanced choices are not shown again. Cancel
  // returns before the copies and keeps the parts from the last accepted run; OK replaces both,
  // even with empty ones.
  AdvancedImageModel advanced;
  if (!workspace_.services().prompts.RunModal("Video", advanced)) return;
  image_.ImageVideoPart = advanced.ImageVideoPart;
  image_.ImageMapPart = advanced.ImageMapPart;
}

void InlineImageDialog::mouseDoubleClickEvent(QMouseEvent* event) {
  // Boxes are looked up by object name, and a name without a line edit is skipped. The event then
  // goes on to the base class for its own handling.
  for (std::string_view field : M::kSizeFields)
    if (auto* box = findChild<QLineEdit*>(Ui(field))) box->clear();
  BuilderDialog::mouseDoubleClickEvent(event);
}

}  // namespace qm
