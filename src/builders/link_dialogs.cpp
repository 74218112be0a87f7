/*
 * Builds and runs the dialogs of the three link models. A RunDialog specialisation creates a
 * BuilderDialog on the stack, lays out its boxes under the model's field names and hands over to
 * Finish, which adds the buttons, registers the fields, takes in the editor's selection and runs
 * the dialog. Object names are the link between widgets and model, so a box must carry its field's
 * name and exist before Finish is called. The widgets are children of the dialog and go with it
 * when the function returns.
 */
#include "builders/link_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/app_state.h"
#include "base/help_topics.h"
#include "base/workspace.h"
#include "builders/link_builders.h"
#include "qt/builder_dialog.h"
#include "qt/dialog_parts.h"
#include "qt/qt_prompts.h"
#include "qt/qt_text.h"

namespace qm {
namespace {

// A label above its text box, the box named after its field.
QLineEdit* AddTextBox(BuilderDialog& dialog, QVBoxLayout* layout, const char* label, std::string_view field) {
  layout->addWidget(new QLabel(label, &dialog));
  QLineEdit* box = dialog_parts::TextBox(&dialog, field);
  layout->addWidget(box);
  return box;
}

// OK, Cancel and the help button, which opens the dialog's topic as F1 does.
void AddButtons(BuilderDialog& dialog, QVBoxLayout* layout, const QString& okName) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(dialog.MakeOkButton(okName));
  row->addWidget(dialog.MakeCancelButton("Command2"));
  row->addWidget(dialog.MakeHelpButton());
  layout->addLayout(row);
}

// Searches the model's own list, so a name that is not in it, such as HyperlinkModel's frame box,
// gets false and Enter does nothing there.
template <typename Model>
bool EnterRunsOk(std::string_view field) {
  for (std::string_view f : Model::kEnterFields)
    if (f == field) return true;
  return false;
}

// The selection goes into the model's selection field, and another field
// may then take the first focus.
template <typename Model>
void TakeSelection(BuilderDialog& dialog) {
  const QString selection = dialog.Selection();
  // With nothing selected, both the boxes and the first focus stay as the dialog set them.
  if (selection.isEmpty()) return;
  // The lookup asks for a QLineEdit, so a model's selection field has to be a plain text box; a
  // combo box of that name would not be found.
  if (auto* box = dialog.findChild<QLineEdit*>(Ui(Model::kSelectionField))) box->setText(selection);
  // MailLinkModel names no such field, and the focus then stays where it is. The search is for any
  // QWidget because HyperlinkModel's target is a combo box.
  if (!Model::kFocusAfterSelection.empty())
    if (auto* focus = dialog.findChild<QWidget*>(Ui(Model::kFocusAfterSelection))) focus->setFocus();
}

// Registers the named text, combo and check boxes found among the dialog's children, so a new box
// needs no line of its own here.
template <typename Model>
void AddFields(BuilderDialog& dialog) {
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    const std::string name = Utf8(w->objectName());
    // findChildren also goes down into nested widgets. The parent test keeps out inner parts, such
    // as the line edit inside an editable combo box, which would otherwise be taken for a field.
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w))
      if (!name.empty() && w->parent() == &dialog) dialog.AddField(w, EnterRunsOk<Model>(name));
  }
}

// The OK and Cancel row, the fields of the model's names, the selection
// taken in; then the dialog runs. True when it wrote its fragment.
template <typename Model>
bool Finish(BuilderDialog& dialog, QVBoxLayout* layout, const QString& okName) {
  // The row goes in last and so stands below the fields already in the layout.
  AddButtons(dialog, layout, okName);
  AddFields<Model>(dialog);
  TakeSelection<Model>(dialog);
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace

template <>
bool RunDialog(Workspace& ws, QWidget* parent, AnchorModel& model) {
  BuilderDialog dialog(ws, model, "Anchor1", "Anchor", kHelpContents, parent);
  auto* layout = new QVBoxLayout(&dialog);
  AddTextBox(dialog, layout, "Enter the text to be bookmarked:", AnchorModel::kSource);
  AddTextBox(dialog, layout, "Enter the Bookmark/Anchor name:", AnchorModel::kTarget);
  auto* hint = new QLabel("Insert the hypertext to link to a bookmark using the 'Insert Hypertext' function.", &dialog);
  // A label is none of the three kinds AddFields accepts, so its name does not make it a field.
  hint->setObjectName("Label1");
  hint->setWordWrap(true);
  layout->addWidget(hint);
  return Finish<AnchorModel>(dialog, layout, "Command1");
}

template <>
bool RunDialog(Workspace& ws, QWidget* parent, HyperlinkModel& model) {
  BuilderDialog dialog(ws, model, "LINKTEXT", "Insert HyperText", kHelpContents, parent);
  auto* layout = new QVBoxLayout(&dialog);
  AddTextBox(dialog, layout, "Enter text to be hyperlinked:", HyperlinkModel::kText);
  layout->addWidget(new QLabel("Enter URL of Web page or file to link to:", &dialog));
  QComboBox* url = dialog_parts::FavouriteUrlBox(&dialog, HyperlinkModel::kUrl, ws.state().preferences.FavoriteURLs,
                                                 Ui(HyperlinkModel::kDefaultUrl));
  layout->addWidget(url);
  AddTextBox(dialog, layout, "If using Netscape frames, enter name of frame to target:", HyperlinkModel::kFrame);
  auto* toBookmark = new QCheckBox("Link to a bookmark?", &dialog);
  toBookmark->setObjectName(Ui(HyperlinkModel::kToBookmark));
  layout->addWidget(toBookmark);
  auto* bookmarkLabel = new QLabel("Bookmark name:", &dialog);
  bookmarkLabel->setObjectName("Label3");
  layout->addWidget(bookmarkLabel);
  // Built without AddTextBox, which returns only the box: the handler below has to show and hide
  // the label as well.
  auto* bookmark = new QLineEdit(&dialog);
  bookmark->setObjectName(Ui(HyperlinkModel::kBookmark));
  layout->addWidget(bookmark);
  // The toggled signal comes only with a change, so the look for the unticked state is set by
  // hand. Widgets hidden explicitly stay hidden when the dialog itself is shown.
  bookmarkLabel->hide();
  bookmark->hide();
  // Ticked: the bookmark box shows and takes the focus; its text stays when
  // it hides again, and is then ignored.
  QObject::connect(toBookmark, &QCheckBox::toggled, &dialog, [bookmarkLabel, bookmark](bool on) {
    bookmarkLabel->setVisible(on);
    bookmark->setVisible(on);
    if (on) bookmark->setFocus();
  });
  return Finish<HyperlinkModel>(dialog, layout, "LtextOK");
}

template <>
bool RunDialog(Workspace& ws, QWidget* parent, MailLinkModel& model) {
  BuilderDialog dialog(ws, model, "MailToForm", "MailTo:", kHelpContents, parent);
  auto* layout = new QVBoxLayout(&dialog);
  AddTextBox(dialog, layout, "Enter email address  here:", MailLinkModel::kEmail);
  AddTextBox(dialog, layout, "Enter text that will appear as hypertext on the Web page:", MailLinkModel::kText);
  return Finish<MailLinkModel>(dialog, layout, "Command1");
}

}  // namespace qm
