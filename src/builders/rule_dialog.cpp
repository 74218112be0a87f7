// The horizontal rule dialog (HRForm, "<HR> - Netscape").
#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/help_topics.h"
#include "base/workspace.h"
#include "builders/media_dialogs.h"
#include "builders/rule_builder.h"
#include "qt/dialog_parts.h"

namespace qm {
namespace {

using namespace dialog_parts;

// The shared frame; a double-click on its background clears the three
// Align options, so that the rule is written without ALIGN again.
class RuleDialog : public BuilderDialog {
 public:
  RuleDialog(Workspace& ws, RuleModel& model, QWidget* parent)
      : BuilderDialog(ws, model, "HRForm", "<HR> - Netscape", kHelpContents, parent) {}

 protected:
  // Unticking an option fires its toggled signal, and the handler connected in RunDialog then
  // blanks the model field as well.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    for (std::string_view name : RuleModel::kAlignOptions) {
      auto* option = findChild<QRadioButton*>(Ui(name));
      if (!option) continue;
      // A checked radio button in an exclusive group cannot be unchecked by setChecked(false), so
      // the exclusivity is lifted for the call and put back right after it.
      option->setAutoExclusive(false);
      option->setChecked(false);
      option->setAutoExclusive(true);
    }
    event->accept();
  }
};

}  // namespace

// Fills the dialog from outside its class, then runs it; the widgets are its children and go when
// it does.
template <>
bool RunDialog(Workspace& ws, QWidget* parent, RuleModel& model) {
  using M = RuleModel;
  RuleDialog dialog(ws, model, parent);
  auto* layout = new QVBoxLayout(&dialog);
  auto* row = new QHBoxLayout;
  auto* grid = new QGridLayout;
  auto* size = TextBox(&dialog, M::kSize);
  grid->addWidget(Label(&dialog, "Size:", size), 0, 0);
  grid->addWidget(size, 0, 1);
  auto* width = TextBox(&dialog, M::kWidth);
  grid->addWidget(Label(&dialog, "Width:", width), 1, 0);
  grid->addWidget(width, 1, 1);
  auto* noShade = new QCheckBox("No Shading", &dialog);
  noShade->setObjectName(Ui(M::kNoShade));
  grid->addWidget(noShade, 2, 0, 1, 2);
  row->addLayout(grid);

  auto* frame = new QGroupBox("Align", &dialog);
  auto* frameLayout = new QVBoxLayout(frame);
  for (std::size_t i = 0; i < M::kAlignOptions.size(); ++i) {
    auto* option = new QRadioButton(Ui(M::kAlignCaptions[i]), frame);
    // An own copy, because the handler below keeps the name after this pass of the loop has ended.
    const std::string field(M::kAlignOptions[i]);
    option->setObjectName(Ui(field));
    // This is how the Align choice reaches the model. Going from Left to Right sets the first
    // field to an empty string and the second to "1". The model is held by reference and outlives
    // the dialog.
    QObject::connect(option, &QRadioButton::toggled, &dialog,
                     [&model, field](bool on) { model.SetField(field, on ? "1" : ""); });
    frameLayout->addWidget(option);
  }
  row->addWidget(frame);
  layout->addLayout(row);

  layout->addLayout(OkCancelRow(dialog));
  // The Align options are left out here as they are already wired above; Enter counts only in the
  // two size boxes.
  AddFields(dialog, {M::kSize, M::kWidth, M::kNoShade}, M::kEnterFields);
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
