/*
 * Builds and runs the Floating Frame dialog over a model passed in by the caller. Controls carry
 * the model's field names as object names and are registered with the BuilderDialog through
 * AddField, together with whether Enter in them runs OK. The RunDialog specialisation at the end
 * is the way in; it returns true when the dialog was accepted.
 */
#include "makers/floating_frame_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "base/app_state.h"
#include "base/help_topics.h"
#include "base/workspace.h"
#include "makers/floating_frame.h"
#include "qt/builder_dialog.h"
#include "qt/dialog_parts.h"
#include "qt/qt_prompts.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

using M = FloatingFrameModel;

bool EnterRunsOk(std::string_view field) {
  return std::find(M::kEnterFields.begin(), M::kEnterFields.end(), field) != M::kEnterFields.end();
}

// Registers the list itself, because AddRow registers line edits only.
QComboBox* List(BuilderDialog& dialog, QWidget* parent, std::string_view field) {
  QComboBox* list = dialog_parts::EditableBox(parent, field);
  dialog.AddField(list, EnterRunsOk(field));
  return list;
}

// A label and its box on one row of a frame's grid.
void AddRow(BuilderDialog& dialog, QGridLayout* grid, const char* label, QWidget* control) {
  // Read once, before the label goes in and the count grows, so both share a row. An empty
  // QGridLayout already counts one row, so the first pair lands in row 1.
  const int row = grid->rowCount();
  grid->addWidget(new QLabel(label, control->parentWidget()), row, 0);
  grid->addWidget(control, row, 1);
  // Combo boxes are registered by whoever makes them; doing it here as well would add them twice.
  // The field name comes from the object name, so that has to be set before the call.
  if (qobject_cast<QLineEdit*>(control)) dialog.AddField(control, EnterRunsOk(Utf8(control->objectName())));
}

using dialog_parts::TextBox;

bool RunFloatingFrame(Workspace& ws, QWidget* parent, FloatingFrameModel& model) {
  BuilderDialog dialog(ws, model, "Float", "Floating Frame", kHelpContents, parent);
  auto* layout = new QVBoxLayout(&dialog);

  // Widgets made with new belong to their Qt parents and are deleted with the dialog when this
  // function returns.
  auto* required = new QGroupBox("Required Frame Properties", &dialog);
  auto* top = new QGridLayout(required);
  QComboBox* source = dialog_parts::FavouriteUrlBox(required, M::kSource, ws.state().preferences.FavoriteURLs);
  dialog.AddField(source, EnterRunsOk(M::kSource));
  AddRow(dialog, top, "Source URL:", source);
  AddRow(dialog, top, "Width (pixels/%):", TextBox(required, M::kWidth));
  AddRow(dialog, top, "Height (pixels/%):", TextBox(required, M::kHeight));
  // The label and its box each span both columns, so they go in without AddRow and the box is
  // registered by hand. rowCount is asked again for the box, which puts it below the label.
  top->addWidget(new QLabel("ALTernative text for non-floating frame browsers:", required), top->rowCount(), 0, 1, 2);
  QLineEdit* alt = TextBox(required, M::kAltText);
  top->addWidget(alt, top->rowCount(), 0, 1, 2);
  dialog.AddField(alt, EnterRunsOk(M::kAltText));
  layout->addWidget(required);

  auto* frameLayout = new QGroupBox("Layout", &dialog);
  auto* grid = new QGridLayout(frameLayout);
  AddRow(dialog, grid, "Horizontal Space(pixels):", TextBox(frameLayout, M::kHSpace));
  AddRow(dialog, grid, "Vertical Space(pixels):", TextBox(frameLayout, M::kVSpace));
  AddRow(dialog, grid, "Frame Border Size:", TextBox(frameLayout, M::kBorder));
  auto* scrolling = new QCheckBox("Scrolling?", frameLayout);
  scrolling->setObjectName(Ui(M::kScrolling));
  dialog.AddField(scrolling, false);
  grid->addWidget(scrolling, grid->rowCount(), 0, 1, 2);
  QComboBox* align = List(dialog, frameLayout, M::kAlign);
  for (std::string_view item : M::kAlignItems) align->addItem(Ui(item));
  // A combo box selects the first item added to it, which would show "None"; this puts it back to
  // empty, as a fresh model has it.
  align->setCurrentIndex(-1);
  align->setEditText(QString());
  AddRow(dialog, grid, "Alignment:", align);
  layout->addWidget(frameLayout);

  // Made without a parent; addLayout below hands it over to the dialog's layout.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(dialog.MakeOkButton("Command1"));
  buttons->addWidget(dialog.MakeCancelButton("Command2"));
  layout->addLayout(buttons);
  source->setFocus();
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace

template <>
bool RunDialog(Workspace& workspace, QWidget* parent, FloatingFrameModel& model) {
  return RunFloatingFrame(workspace, parent, model);
}

}  // namespace qm
