/*
 * Builds the custom frames wizard as a single window holding the widgets of all three steps, and
 * shows or hides them as the step changes. The model owns the step and the layout; the handlers
 * change the model first and then call the show lambda, which refreshes the widgets from it. The
 * preview follows the selected layout on every step. Focus is moved after the refresh, because the
 * widgets of the new step have to be visible by then.
 */
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

#include "base/app_state.h"
#include "base/help_topics.h"
#include "base/workspace.h"
#include "makers/frame_custom.h"
#include "makers/frame_dialogs.h"
#include "makers/frame_preview_widget.h"
#include "qt/builder_dialog.h"
#include "qt/dialog_parts.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

using M = CustomFramesModel;

// Ties a frame role to its label and URL list, so one loop can create the pairs and another can
// hide those the layout does not use. The widget pointers stay null until the creation loop fills
// them; the Qt parent owns the widgets.
struct UrlRow {
  FrameRole role;
  const char* label;
  QLabel* labelWidget = nullptr;
  QComboBox* list = nullptr;
};

}  // namespace

template <>
bool RunDialog(Workspace& ws, QWidget* parent, CustomFramesModel& model) {
  BuilderDialog dialog(ws, model, "CstmFrame", "Custom-Made Frames", kHelpContents, parent);
  auto* layout = new QVBoxLayout(&dialog);
  auto* body = new QHBoxLayout;
  layout->addLayout(body);

  auto* left = new QVBoxLayout;
  auto* preview = new FramePreview(&dialog);
  left->addWidget(preview);
  auto* descriptionFrame = new QGroupBox("Description", &dialog);
  descriptionFrame->setObjectName("Frame1");
  auto* descriptionLayout = new QVBoxLayout(descriptionFrame);
  auto* description = new QLabel(descriptionFrame);
  description->setObjectName("Label2");
  description->setWordWrap(true);
  description->setMinimumHeight(80);
  description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  descriptionLayout->addWidget(description);
  descriptionFrame->setFixedWidth(preview->width() + 20);
  left->addWidget(descriptionFrame);
  left->addStretch();
  body->addLayout(left);

  auto* right = new QVBoxLayout;
  body->addLayout(right, 1);

  // Step 1: the layouts.
  auto* listLabel = new QLabel("Frame Configuration:", &dialog);
  listLabel->setObjectName("Label1");
  auto* layouts = new QListWidget(&dialog);
  layouts->setObjectName("List1");
  // Items are added in table order, so a list row is also the layout index that the selection
  // handler passes to the model.
  for (int index = 0; index < kCustomLayoutCount; ++index) layouts->addItem(Ui(CustomLayoutName(index)));
  layouts->setMinimumWidth(layouts->sizeHintForColumn(0) + 30);
  listLabel->setBuddy(layouts);
  right->addWidget(listLabel);
  right->addWidget(layouts);

  // Step 2: the URLs of the layout's frames.
  auto* urlFrame = new QGroupBox("Specify Frame URLs", &dialog);
  urlFrame->setObjectName("Frame2");
  auto* urlGrid = new QGridLayout(urlFrame);
  std::array<UrlRow, 4> rows{{{FrameRole::Top, "Top Banner URL:"},
                              {FrameRole::Main, "Main Banner URL:"},
                              {FrameRole::Bottom, "Bottom Banner URL:"},
                              {FrameRole::SideMenu, "Side Menu bar URL:"}}};
  for (UrlRow& row : rows) {
    row.labelWidget = new QLabel(row.label, urlFrame);
    // UrlField supplies the same key here by which Generate later reads the URL.
    row.list = dialog_parts::FavouriteUrlBox(urlFrame, M::UrlField(row.role), ws.state().preferences.FavoriteURLs);
    row.labelWidget->setBuddy(row.list);
    dialog.AddField(row.list, false);
    // Read once before either widget is added, because adding the label makes the grid grow; the
    // label and its list then take two consecutive rows.
    const int at = urlGrid->rowCount();
    urlGrid->addWidget(row.labelWidget, at, 0);
    urlGrid->addWidget(row.list, at + 1, 0);
  }
  right->addWidget(urlFrame);

  // Step 3: the closing note.
  auto* note = new QLabel(
      Ui(std::string(M::kNote[0]) + "\n\n" + std::string(M::kNote[1]) + "\n\n" + std::string(M::kNote[2])), &dialog);
  note->setObjectName("Label3");
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  right->addWidget(note);
  right->addStretch();

  auto* buttons = new QHBoxLayout;
  QToolButton* help = dialog.MakeHelpButton();
  help->setObjectName("SSCommand1");
  buttons->addWidget(help);
  buttons->addStretch();
  auto* previous = new QPushButton("< &Previous", &dialog);
  previous->setObjectName("Command1");
  auto* next = new QPushButton("&Next >", &dialog);
  next->setObjectName("Command2");
  // Without this, Enter in another control of the dialog could press one of these buttons.
  for (QPushButton* button : {previous, next}) button->setAutoDefault(false);
  buttons->addWidget(previous);
  buttons->addWidget(next);
  buttons->addWidget(dialog.MakeCancelButton("Command3"));
  layout->addLayout(buttons);

  // Brings every step-dependent widget in line with the model. It changes no model state, so it
  // can be called again at any time.
  const auto show = [&] {
    const int step = model.Step();
    listLabel->setVisible(step == 1);
    layouts->setVisible(step == 1);
    urlFrame->setVisible(step == 2);
    for (UrlRow& row : rows) {
      // Rows are updated on every step, even while their group box is hidden, so the right ones
      // are in place when step 2 shows it.
      const bool has = CustomLayoutHasRole(model.Layout(), row.role);
      row.labelWidget->setVisible(has);
      row.list->setVisible(has);
    }
    descriptionFrame->setVisible(step != 3);
    description->setText(Ui(model.Description()));
    note->setVisible(step == 3);
    previous->setEnabled(model.PreviousEnabled());
    next->setText(Ui(model.NextCaption()));
    preview->SetLayout(model.Layout());
  };
  // When the list loses its current row it reports -1, which SetLayout ignores, so the preview
  // keeps the last layout.
  QObject::connect(layouts, &QListWidget::currentRowChanged, &dialog, [&](int row) {
    model.SetLayout(row);
    show();
  });
  QObject::connect(next, &QPushButton::clicked, &dialog, [&] {
    // The step is tested before Next is called, so the press that moves from step 2 to step 3 does
    // not also finish the dialog.
    if (model.Step() == 3) {
      dialog.RunOk();  // "Done"
      return;
    }
    model.Next();
    show();
    if (model.Step() == 2) {
      // isVisible is true only when the group box is shown as well, so this depends on the show()
      // call above. Layout 1 has no top banner, for example, so its focus goes to the Main list.
      for (UrlRow& row : rows)
        if (row.list->isVisible()) {
          row.list->setFocus();
          break;
        }
    } else {
      next->setFocus();
    }
  });
  QObject::connect(previous, &QPushButton::clicked, &dialog, [&] {
    model.Previous();
    show();
    if (model.Step() == 1) layouts->setFocus();
    if (!previous->isEnabled()) next->setFocus();
  });
  // The handler is already connected, so selecting the row can refresh the widgets by itself; the
  // show() after it makes the first state independent of that signal.
  layouts->setCurrentRow(model.Layout());
  show();
  layouts->setFocus();
  // The handlers capture locals of this function by reference, so those must outlive the event
  // loop that Run drives.
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
