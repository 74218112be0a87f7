#pragma once

// Pieces the multimedia and character dialogs share: named text boxes and
// list boxes, the field registration, the help button and the button row.
// Header only: it belongs to the dialogs' side of the program.

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "base/workspace.h"
#include "qt/builder_dialog.h"
#include "qt/qt_text.h"

namespace qm::media_parts {

inline QLineEdit* TextBox(QWidget* parent, std::string_view name, int maxLength = 0) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(Ui(name));
  if (maxLength > 0) box->setMaxLength(maxLength);
  return box;
}

// A list box with nothing chosen, or an editable box with empty text; an
// editable box never adds what is typed to its list.
template <std::size_t N>
QComboBox* ListBox(QWidget* parent, std::string_view name, const std::array<std::string_view, N>& items,
                   bool editable) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(Ui(name));
  combo->setEditable(editable);
  if (editable) combo->setInsertPolicy(QComboBox::NoInsert);
  for (std::string_view item : items) combo->addItem(Ui(item));
  combo->setCurrentIndex(-1);
  if (editable) combo->setEditText(QString());
  return combo;
}

// A label with a buddy, so that the label's text names the field.
inline QLabel* Label(QWidget* parent, const char* text, QWidget* buddy) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setBuddy(buddy);
  return label;
}

// Registers the named controls of the dialog as its fields; Enter runs the
// OK action in those listed in `enterFields` and nowhere else.
template <std::size_t N>
void AddFields(BuilderDialog& dialog, std::initializer_list<std::string_view> fields,
               const std::array<std::string_view, N>& enterFields) {
  for (std::string_view name : fields) {
    QWidget* control = dialog.findChild<QWidget*>(Ui(name));
    if (!control) continue;
    const bool enter = std::find(enterFields.begin(), enterFields.end(), name) != enterFields.end();
    dialog.AddField(control, enter);
  }
}

// The small help button: a click opens the dialog's help page, as F1 does.
inline QToolButton* HelpButton(QDialog& dialog, Workspace& workspace, const QString& name = "HelpButton") {
  auto* help = new QToolButton(&dialog);
  help->setObjectName(name);
  help->setText("?");
  help->setToolTip("Help");
  QObject::connect(help, &QToolButton::clicked, &dialog,
                   [&dialog, &workspace] { workspace.ShowHelp(dialog.property("helpTopic").toInt()); });
  return help;
}

// The row of the OK and Cancel buttons with the help button at its end.
inline QHBoxLayout* OkCancelRow(BuilderDialog& dialog, Workspace& workspace) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(dialog.MakeOkButton("Command1"));
  row->addWidget(dialog.MakeCancelButton("Command2"));
  row->addWidget(HelpButton(dialog, workspace));
  return row;
}

}  // namespace qm::media_parts
