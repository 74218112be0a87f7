/*
 * Builds the modal dialogs for a background sound, a marquee and an embedded object, each as a
 * RunDialog specialisation chosen by its model type. Each lays out controls whose object names are
 * the model's field names, then passes those names to AddFields, so the controls must be created
 * and named before that call. The sound's loop box and the marquee's direction buttons also write
 * to the model through their own signal handlers. The return value tells the caller whether the
 * dialog was accepted.
 */
#include "builders/media_dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/app_state.h"
#include "base/help_topics.h"
#include "base/workspace.h"
#include "builders/applet_builder.h"
#include "builders/applet_param.h"
#include "builders/background_sound.h"
#include "builders/builder_pickers.h"
#include "builders/char_format.h"
#include "builders/embedded_object.h"
#include "builders/marquee_builder.h"
#include "builders/rule_builder.h"
#include "builders/special_chars.h"
#include "qt/colour_box.h"
#include "qt/dialog_parts.h"
#include "qt/qt_prompts.h"

namespace qm {
namespace {

using namespace dialog_parts;

// A text box with a "&Browse..." button beside it that puts the chosen
// file's name in lower case into the box (a cancelled browse empties it).
QLineEdit* FileBox(BuilderDialog& dialog, Workspace& ws, QVBoxLayout* layout, const char* label, std::string_view name,
                   BrowseButton button) {
  auto* box = TextBox(&dialog, name);
  layout->addWidget(Label(&dialog, label, box));
  // The row starts without a parent; addLayout below hands it to the outer layout, which then owns
  // it.
  auto* row = new QHBoxLayout;
  row->addWidget(box);
  auto* browse = new QPushButton("&Browse...", &dialog);
  browse->setObjectName("Browse");
  // Push buttons in a Qt dialog are auto-default unless told otherwise, so without this Enter
  // could open the file picker.
  browse->setAutoDefault(false);
  // The dialog is the connection's context, so the handler goes away with it; the workspace is
  // held by reference and must outlive the dialog.
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&ws, box, button] {
    box->setText(QStringFromDocumentBytes(Browse(ws.services().prompts, ws.state(), button)));
  });
  row->addWidget(browse);
  layout->addLayout(row);
  return box;
}

}  // namespace

// The dialog sits on the stack and its child widgets are destroyed with it, so the handlers can
// hold plain pointers to the controls and a reference to the caller's model while it runs.
template <>
bool RunDialog(Workspace& ws, QWidget* parent, BackgroundSoundModel& model) {
  using M = BackgroundSoundModel;
  BuilderDialog dialog(ws, model, "BGSound", "Background Sound", kHelpContents, parent);
  auto* layout = new QVBoxLayout(&dialog);
  FileBox(dialog, ws, layout, "Enter the filename of the background sound:", M::kFile, BrowseButton::BackgroundSound);
  auto* loop = ListBox(&dialog, M::kLoop, M::kLoopItems, true);
  auto* loopRow = new QHBoxLayout;
  loopRow->addWidget(Label(&dialog, "Loop:", loop));
  loopRow->addWidget(loop);
  loopRow->addStretch();
  layout->addLayout(loopRow);
  // A pick from the list and typing set the loop part differently.
  QObject::connect(loop, &QComboBox::activated, &dialog,
                   [&model, loop](int index) { model.PickLoop(DocumentBytesFromQString(loop->itemText(index))); });
  // textEdited is emitted for the user's edits and not for text set by code, so putting a picked
  // item into the box does not also count as typing and overwrite what PickLoop did.
  QObject::connect(loop->lineEdit(), &QLineEdit::textEdited, &dialog,
                   [&model](const QString& text) { model.TypeLoop(DocumentBytesFromQString(text)); });
  auto* note = new QLabel(
      "For inserting sounds that work with ALL browsers use the 'Embedded Object' function in the 'Insert HTML' "
      "pull-down menu.",
      &dialog);
  note->setWordWrap(true);
  layout->addWidget(note);
  layout->addLayout(OkCancelRow(dialog));
  AddFields(dialog, {M::kFile, M::kLoop}, M::kEnterFields);
  return dialog.Run() == QDialog::Accepted;
}

// A grid row: the label, then its box.
QLineEdit* GridBox(BuilderDialog& dialog, QGridLayout* grid, int row, int column, const char* label,
                   std::string_view name) {
  auto* box = TextBox(&dialog, name);
  grid->addWidget(Label(&dialog, label, box), row, column);
  // Each call fills two neighbouring columns: with column 0 the label goes into 0 and the box into
  // 1, so a second pair in the same row would have to start at 2.
  grid->addWidget(box, row, column + 1);
  return box;
}

// The text, lists, sizes and colour are registered as fields by name, while the two direction
// buttons write theirs straight into the model.
template <>
bool RunDialog(Workspace& ws, QWidget* parent, MarqueeModel& model) {
  using M = MarqueeModel;
  BuilderDialog dialog(ws, model, "Marquee", "Marquee", kHelpContents, parent);
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = TextBox(&dialog, M::kText);
  layout->addWidget(Label(&dialog, "Enter text you wish to scroll in your marquee:", text));
  layout->addWidget(text);
  layout->addWidget(new QLabel("The items below are all optional attributes.", &dialog));

  // The lists and the direction on the left, the sizes on the right.
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* grid = new QGridLayout;
  auto* behavior = ListBox(&dialog, M::kBehavior, M::kBehaviorItems, false);
  grid->addWidget(Label(&dialog, "Behavior:", behavior), 0, 0);
  grid->addWidget(behavior, 0, 1);
  auto* align = ListBox(&dialog, M::kAlign, M::kAlignItems, false);
  grid->addWidget(Label(&dialog, "Align:", align), 1, 0);
  grid->addWidget(align, 1, 1);
  auto* loop = ListBox(&dialog, M::kLoop, M::kLoopItems, true);
  grid->addWidget(Label(&dialog, "Loop:", loop), 2, 0);
  grid->addWidget(loop, 2, 1);
  left->addLayout(grid);

  auto* direction = new QGroupBox("Direction", &dialog);
  auto* directionLayout = new QHBoxLayout(direction);
  for (const auto& [name, caption] : {std::pair{M::kLeft, "Left"}, std::pair{M::kRight, "Right"}}) {
    auto* option = new QRadioButton(caption, direction);
    option->setObjectName(Ui(name));
    // The handler runs long after the loop has ended, so it captures its own copy of the name; a
    // reference to the loop's binding would dangle.
    const std::string field(name);
    // toggled is emitted for the button switched off as well as the one switched on. Going from
    // Left to Right therefore clears kLeft and sets kRight to "1", and Generate writes
    // DIRECTION=Right. Reacting only to the button switched on would leave kLeft ticked.
    QObject::connect(option, &QRadioButton::toggled, &dialog,
                     [&model, field](bool on) { model.SetField(field, on ? "1" : ""); });
    directionLayout->addWidget(option);
  }
  left->addWidget(direction);
  left->addStretch();
  columns->addLayout(left);

  auto* sizes = new QGridLayout;
  GridBox(dialog, sizes, 0, 0, "Height:", M::kHeight);
  GridBox(dialog, sizes, 1, 0, "Width:", M::kWidth);
  GridBox(dialog, sizes, 2, 0, "Vspace:", M::kVspace);
  GridBox(dialog, sizes, 3, 0, "Hspace:", M::kHspace);
  GridBox(dialog, sizes, 4, 0, "ScrollAmount:", M::kScrollAmount);
  GridBox(dialog, sizes, 5, 0, "ScrollDelay:", M::kScrollDelay);
  columns->addLayout(sizes);
  layout->addLayout(columns);

  // The colour: six digits typed or picked; the swatch shows a picked one.
  auto* colour = TextBox(&dialog, M::kColor, 6);
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(Label(&dialog, "Background Color:", colour));
  colourRow->addWidget(colour);
  auto* select = new QPushButton("&Select...", &dialog);
  select->setObjectName("Command3");
  select->setAutoDefault(false);
  colourRow->addWidget(select);
  auto* swatch = new ColourBox(nullptr, nullptr, &dialog);
  swatch->setObjectName("Picture1");
  swatch->setCursor(Qt::ArrowCursor);
  colourRow->addWidget(swatch);
  colourRow->addStretch();
  layout->addLayout(colourRow);
  QObject::connect(select, &QPushButton::clicked, &dialog, [&ws, colour, swatch] {
    AppState& state = ws.state();
    // The picker leaves its answer in the shared AppState, so the result is read from there
    // straight after the call.
    ChooseColorHex(ws.services().prompts, state);
    // The cancel flag is a string compared with "true", and an empty colour also counts as no
    // choice; in both cases the typed colour and the swatch stay as they were.
    if (state.ColorPickCancelled == "true" || state.ChosenColorHex.empty()) return;
    colour->setText(Ui(state.ChosenColorHex));
    colour->setFocus();
    swatch->Paint(state.ChosenColorHex);
  });

  layout->addLayout(OkCancelRow(dialog));
  // kLeft and kRight are absent because their toggled handlers already keep them up to date. The
  // empty array names no field in which Enter runs OK.
  AddFields(dialog,
            {M::kText, M::kBehavior, M::kAlign, M::kLoop, M::kHeight, M::kWidth, M::kVspace, M::kHspace,
             M::kScrollAmount, M::kScrollDelay, M::kColor},
            std::array<std::string_view, 0>{});
  // The text box starts with the dialog's selection, which the user may replace; an empty text is
  // what MarqueeModel::Check objects to.
  text->setText(dialog.Selection());
  return dialog.Run() == QDialog::Accepted;
}

template <>
bool RunDialog(Workspace& ws, QWidget* parent, EmbeddedObjectModel& model) {
  using M = EmbeddedObjectModel;
  BuilderDialog dialog(ws, model, "EMBEDITEM", "Embedded Object", kHelpContents, parent);
  auto* layout = new QVBoxLayout(&dialog);
  auto* note =
      new QLabel("Use this function to embed multimedia files such as sounds, videos and Director files.", &dialog);
  note->setWordWrap(true);
  layout->addWidget(note);
  FileBox(dialog, ws, layout, "Enter URL or filename of object to embed:", M::kSource, BrowseButton::EmbeddedObject);
  auto* alt = TextBox(&dialog, M::kAlt);
  layout->addWidget(Label(&dialog, "ALT text:", alt));
  layout->addWidget(alt);

  auto* row = new QHBoxLayout;
  auto* frame = new QGroupBox("Layout", &dialog);
  auto* frameGrid = new QGridLayout(frame);
  // Width and Height are children of the group box and not of the dialog itself, so finding them
  // by name from the dialog takes a search through the whole widget tree, which is what findChild
  // does by default.
  auto* width = TextBox(frame, M::kWidth);
  frameGrid->addWidget(Label(frame, "Width:", width), 0, 0);
  frameGrid->addWidget(width, 0, 1);
  auto* height = TextBox(frame, M::kHeight);
  frameGrid->addWidget(Label(frame, "Height:", height), 1, 0);
  frameGrid->addWidget(height, 1, 1);
  row->addWidget(frame);

  auto* grid = new QGridLayout;
  auto* controls = ListBox(&dialog, M::kControls, M::kControlsItems, false);
  grid->addWidget(Label(&dialog, "Controls:", controls), 0, 0);
  grid->addWidget(controls, 0, 1);
  auto* align = ListBox(&dialog, M::kAlign, M::kAlignItems, false);
  grid->addWidget(Label(&dialog, "Align:", align), 1, 0);
  grid->addWidget(align, 1, 1);
  auto* autostart = new QCheckBox("Autostart", &dialog);
  autostart->setObjectName(Ui(M::kAutostart));
  // The check box spans both columns of row 2, as it carries its own caption and needs no label
  // cell.
  grid->addWidget(autostart, 2, 0, 1, 2);
  auto* loop = new QCheckBox("Loop the sound", &dialog);
  loop->setObjectName(Ui(M::kLoop));
  grid->addWidget(loop, 3, 0, 1, 2);
  row->addLayout(grid);
  layout->addLayout(row);

  layout->addLayout(OkCancelRow(dialog));
  // The two check boxes are registered like the text and list boxes, so they need no signal
  // handlers here, unlike the marquee's direction buttons.
  AddFields(dialog, {M::kSource, M::kAlt, M::kWidth, M::kHeight, M::kControls, M::kAlign, M::kAutostart, M::kLoop},
            M::kEnterFields);
  // Each result other than Accepted becomes false, so the caller cannot tell Cancel from a closed
  // window.
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
