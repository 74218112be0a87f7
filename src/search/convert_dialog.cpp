/*
 * Lays out the choice between three table delimiters and a list, and writes it into the
 * ConvertModel as it is made. The option helper ties each radio button to one model field. No
 * option starts chosen, a state that ConvertModel::Check answers with a message. The handlers hold
 * a reference to the model, so it must live as long as the buttons can toggle.
 */
#include "search/convert_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/help_topics.h"
#include "qt/qt_text.h"
#include "search/convert_model.h"

namespace qm {

ConvertDialog::ConvertDialog(Workspace& workspace, ConvertModel& model, QWidget* parent)
    : BuilderDialog(workspace, model, Ui(ConvertModel::kForm), "Convert to HTML", kHelpContents, parent) {
  // One group across both frames: choosing any option clears the others.
  auto* options = new QButtonGroup(this);
  // Radio buttons exclude one another by themselves only under the same parent, so without the
  // group the list option could stay on beside a table option.
  options->setExclusive(true);
  const auto option = [&](QWidget* frame, const char* caption, std::string_view field) {
    auto* button = new QRadioButton(caption, frame);
    button->setObjectName(Ui(field));
    options->addButton(button);
    // Switching from Space to Tab toggles both buttons: optSpace becomes empty and optTab becomes
    // "1". The field name is captured by value because the handler outlives this constructor.
    connect(button, &QRadioButton::toggled, this, [&model, field](bool on) { model.SetField(field, on ? "1" : ""); });
    return button;
  };

  auto* table = new QGroupBox("Convert to Table", this);
  table->setObjectName("fraTable");
  auto* grid = new QGridLayout(table);
  grid->addWidget(new QLabel("Example", table), 0, 1);
  grid->addWidget(option(table, "Space Delimited", ConvertModel::kSpace), 1, 0);
  grid->addWidget(new QLabel("Dog Cat Mouse", table), 1, 1);
  grid->addWidget(option(table, "Tab Delimited", ConvertModel::kTab), 2, 0);
  grid->addWidget(new QLabel("Dog       Cat       Mouse", table), 2, 1);
  grid->addWidget(option(table, "Comma Delimited", ConvertModel::kComma), 3, 0);
  grid->addWidget(new QLabel("Dog, Cat, Mouse", table), 3, 1);

  auto* list = new QGroupBox("Convert to List", this);
  list->setObjectName("fraList");
  auto* listLayout = new QVBoxLayout(list);
  listLayout->addWidget(option(list, "Convert Selected Text to List", ConvertModel::kList));

  auto* note = new QLabel(
      "You can convert selected text into HTML Lists or Tables.  For Tables, choose the appropriate delimiting "
      "character if the table items are separated by spaces, tabs, commas.  For Lists, choose the \"Convert to "
      "List\" option button.",
      this);
  note->setObjectName("lblNote");
  // Unwrapped, the note would ask for the width of its whole text on one line.
  note->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table);
  layout->addWidget(list);
  layout->addWidget(note);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(MakeOkButton("cmdOK"));
  buttons->addWidget(MakeCancelButton("cmdCancel"));
  layout->addLayout(buttons);
  setMinimumWidth(420);
}

}  // namespace qm
