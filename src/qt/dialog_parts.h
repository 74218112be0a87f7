#pragma once

// The pieces the dialogs build themselves from: named text boxes, check
// boxes and list boxes, labels and field rows, the favourite-URL box and
// the OK/Cancel row. Every control carries the object name of its field, so
// tests and people find it by that name. Header only.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "qt/builder_dialog.h"
#include "qt/qt_text.h"

namespace qm::dialog_parts {

inline QLineEdit* TextBox(QWidget* parent, std::string_view name, int maxLength = 0) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(Ui(name));
  if (maxLength > 0) box->setMaxLength(maxLength);
  return box;
}

inline QCheckBox* CheckBox(QWidget* parent, std::string_view name, const QString& caption = QString()) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(Ui(name));
  return box;
}

// An editable box with an empty list and empty text; it never adds what is
// typed to its list.
inline QComboBox* EditableBox(QWidget* parent, std::string_view name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(Ui(name));
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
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

// The editable URL box: every favourite slot in order (slot 0 is unused),
// the empty ones too, nothing chosen, and `text` in its text box.
template <typename Slots>
QComboBox* FavouriteUrlBox(QWidget* parent, std::string_view name, const Slots& favourites,
                           const QString& text = QString()) {
  QComboBox* combo = EditableBox(parent, name);
  for (std::size_t slot = 1; slot < favourites.size(); ++slot)
    combo->addItem(QStringFromDocumentBytes(favourites[slot]));
  combo->setCurrentIndex(-1);
  combo->setEditText(text);
  return combo;
}

// A label with a buddy, so that the label's text names the field.
inline QLabel* Label(QWidget* parent, const char* text, QWidget* buddy) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setBuddy(buddy);
  return label;
}

// A label and its control on the next row of a grid.
inline void AddRow(QGridLayout* grid, const char* label, QWidget* control) {
  const int row = grid->rowCount();
  grid->addWidget(Label(control->parentWidget(), label, control), row, 0);
  grid->addWidget(control, row, 1);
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

// The row of the OK and Cancel buttons with the help button at its end.
inline QHBoxLayout* OkCancelRow(BuilderDialog& dialog, const QString& okName = QStringLiteral("Command1"),
                                const QString& cancelName = QStringLiteral("Command2")) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(dialog.MakeOkButton(okName));
  row->addWidget(dialog.MakeCancelButton(cancelName));
  row->addWidget(dialog.MakeHelpButton());
  return row;
}

}  // namespace qm::dialog_parts
