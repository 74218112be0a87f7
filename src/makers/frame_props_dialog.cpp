/*
 * Builds the Frame Properties dialog, which stays open while the user goes through the cells. Each
 * click on the Enter button copies the controls into the model's fields and lets
 * EnterFrameProperties store the tag in the shared FrameMakerState; the dialog is then accepted
 * after the last cell or prepared for the next one. The caller has to set FrameCellCount in that
 * record beforehand, since it decides which click is the last.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/app_state.h"
#include "base/help_topics.h"
#include "base/workspace.h"
#include "makers/frame_dialogs.h"
#include "makers/frame_maker_state.h"
#include "makers/frame_numbering_widget.h"
#include "makers/frame_props.h"
#include "qt/builder_dialog.h"
#include "qt/dialog_parts.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

using M = FramePropsModel;

// Makes a text box for the model field and registers it with the dialog; the caller still has to
// place it in a layout.
QLineEdit* Box(BuilderDialog& dialog, QWidget* parent, std::string_view field) {
  QLineEdit* box = dialog_parts::TextBox(parent, field);
  dialog.AddField(box, false);
  return box;
}

}  // namespace

template <>
bool RunDialog(Workspace& ws, QWidget* parent, FramePropsModel& model) {
  BuilderDialog dialog(ws, model, "FrameProps", "Frame Properties", kHelpContents, parent);
  auto* layout = new QVBoxLayout(&dialog);

  auto* intro = new QHBoxLayout;
  auto* text = new QLabel(
      "Frame cells are numbered from left to right, then top to bottom, as shown ------------>                    "
      "Fill in the boxes below for each frame cell.  The current frame is noted in the lower left corner of this "
      "dialog box.",
      &dialog);
  text->setObjectName("Label1");
  text->setWordWrap(true);
  intro->addWidget(text, 1);
  intro->addWidget(new FrameNumbering(&dialog));
  layout->addLayout(intro);

  auto* urlFrame = new QGroupBox("URL", &dialog);
  auto* urlLayout = new QVBoxLayout(urlFrame);
  QComboBox* url = dialog_parts::FavouriteUrlBox(urlFrame, M::kUrl, ws.state().preferences.FavoriteURLs);
  dialog.AddField(url, false);
  urlLayout->addWidget(url);
  layout->addWidget(urlFrame);

  auto* nameFrame = new QGroupBox("Name", &dialog);
  auto* nameLayout = new QVBoxLayout(nameFrame);
  QLineEdit* name = Box(dialog, nameFrame, M::kName);
  nameLayout->addWidget(name);
  layout->addWidget(nameFrame);

  auto* layoutFrame = new QGroupBox("Layout", &dialog);
  auto* grid = new QGridLayout(layoutFrame);
  auto* scrolling = new QComboBox(layoutFrame);
  scrolling->setObjectName(Ui(M::kScrolling));
  for (std::string_view item : M::kScrollingItems) scrolling->addItem(Ui(item));
  // No entry is chosen at first, so the text is empty and the tag gets no SCROLLING until the user
  // picks one.
  scrolling->setCurrentIndex(-1);
  dialog.AddField(scrolling, false);
  grid->addWidget(new QLabel("Scrollbars:", layoutFrame), 0, 0);
  grid->addWidget(scrolling, 0, 1);
  QLineEdit* marginHeight = Box(dialog, layoutFrame, M::kMarginHeight);
  grid->addWidget(new QLabel("Margin Height:", layoutFrame), 1, 0);
  grid->addWidget(marginHeight, 1, 1);
  QLineEdit* marginWidth = Box(dialog, layoutFrame, M::kMarginWidth);
  grid->addWidget(new QLabel("Margin Width:", layoutFrame), 2, 0);
  grid->addWidget(marginWidth, 2, 1);
  auto* noResize = new QCheckBox("No Resize", layoutFrame);
  noResize->setObjectName(Ui(M::kNoResize));
  dialog.AddField(noResize, false);
  grid->addWidget(noResize, 3, 0, 1, 2);
  layout->addWidget(layoutFrame);

  auto* bottom = new QHBoxLayout;
  auto* cellLabel = new QLabel(Ui(model.CellLabel()), &dialog);
  cellLabel->setObjectName("Label2");
  QFont big = cellLabel->font();
  big.setPointSize(big.pointSize() * 2);
  big.setBold(true);
  cellLabel->setFont(big);
  bottom->addWidget(cellLabel);
  bottom->addStretch();
  auto* enter = new QPushButton("Enter Frame Properties", &dialog);
  enter->setObjectName("Command1");
  // Keeps Enter in a text box from pressing this button as the dialog's auto-default, which would
  // store a half-filled cell.
  enter->setAutoDefault(false);
  bottom->addWidget(enter);
  bottom->addWidget(dialog.MakeCancelButton("Command2"));
  QToolButton* help = dialog.MakeHelpButton();
  help->setObjectName("SSCommand1");
  bottom->addWidget(help);
  layout->addLayout(bottom);

  // Capturing the locals by reference holds because clicks arrive while Run below has not yet
  // returned.
  QObject::connect(enter, &QPushButton::clicked, &dialog, [&] {
    // EnterFrameProperties reads the model's fields, not the controls, so the fields are brought
    // up to date first.
    model.SetField(M::kUrl, DocumentBytesFromQString(url->currentText()));
    model.SetField(M::kName, DocumentBytesFromQString(name->text()));
    model.SetField(M::kScrolling, DocumentBytesFromQString(scrolling->currentText()));
    model.SetField(M::kMarginHeight, DocumentBytesFromQString(marginHeight->text()));
    model.SetField(M::kMarginWidth, DocumentBytesFromQString(marginWidth->text()));
    model.SetField(M::kNoResize, noResize->isChecked() ? "1" : "");
    if (model.EnterFrameProperties(ws.Record<FrameMakerState>())) {
      dialog.accept();
      return;
    }
    // Only the URL and the name are emptied, matching what the model did; scrollbars, margins and
    // No Resize stay on show and go into the next tag unless changed.
    url->setCurrentIndex(-1);
    url->setEditText(QString());
    name->clear();
    // The model has already moved on, so the label names the next cell.
    cellLabel->setText(Ui(model.CellLabel()));
    url->setFocus();
  });
  url->setFocus();
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
