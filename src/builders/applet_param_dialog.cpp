// The Applet Parameter dialog (Parametr): one PARAM line per press of
// "&Insert", the dialog kept open until "&Done".
#include <QGridLayout>
#include <QVBoxLayout>

#include "base/help_topics.h"
#include "base/workspace.h"
#include "builders/applet_param.h"
#include "builders/media_dialogs.h"
#include "qt/dialog_parts.h"

namespace qm {
namespace {

using namespace dialog_parts;

// The shared frame, except that a successful OK action leaves the dialog
// open with its fields as they were; "&Done" closes it.
class AppletParamDialog : public BuilderDialog {
 public:
  AppletParamDialog(Workspace& ws, AppletParamModel& model, QWidget* parent)
      : BuilderDialog(ws, model, "Parametr", "Applet Parameter", kHelpContents, parent) {}

  void accept() override { inserted_ = true; }
  void Done() { done(inserted_ ? QDialog::Accepted : QDialog::Rejected); }

 private:
  bool inserted_ = false;
};

}  // namespace

template <>
bool RunDialog(Workspace& ws, QWidget* parent, AppletParamModel& model) {
  using M = AppletParamModel;
  AppletParamDialog dialog(ws, model, parent);
  auto* layout = new QVBoxLayout(&dialog);
  auto* grid = new QGridLayout;
  auto* name = TextBox(&dialog, M::kName);
  grid->addWidget(Label(&dialog, "Name:", name), 0, 0);
  grid->addWidget(name, 0, 1);
  auto* value = TextBox(&dialog, M::kValue);
  grid->addWidget(Label(&dialog, "Value:", value), 1, 0);
  grid->addWidget(value, 1, 1);
  layout->addLayout(grid);

  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* insert = dialog.MakeOkButton("Command1");
  insert->setText("&Insert");
  row->addWidget(insert);
  auto* done = new QPushButton("&Done", &dialog);
  done->setObjectName("Command2");
  done->setAutoDefault(false);
  QObject::connect(done, &QPushButton::clicked, &dialog, [&dialog] { dialog.Done(); });
  row->addWidget(done);
  row->addWidget(dialog.MakeHelpButton());
  layout->addLayout(row);

  AddFields(dialog, {M::kName, M::kValue}, M::kEnterFields);
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
