// Format Characters (FormatChar): font face, colour, size and position and
// the style boxes. OK copies the choices into the model and closes; the
// command then wraps the selection. No field runs OK on Enter.
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "base/app_state.h"
#include "base/workspace.h"
#include "builders/builder_pickers.h"
#include "builders/char_format.h"
#include "builders/media_dialogs.h"
#include "qt/colour_box.h"
#include "qt/dialog_parts.h"
#include "qt/modal_dialog.h"

namespace qm {
namespace {

using namespace dialog_parts;

// The installed screen fonts, read when the dialog opens.
QComboBox* FontBox(QWidget* parent) {
  // The box holds the sorted families, but the user may also type a name that is not installed,
  // and that text goes to the model as it stands.
  QComboBox* combo = EditableBox(parent, "Combo3");
  QStringList families = QFontDatabase::families();
  families.sort(Qt::CaseInsensitive);
  combo->addItems(families);
  // Filling an empty combo box makes Qt select its first item. Clearing the index and the text
  // lets an untouched box give an empty face instead of the first font in the list.
  combo->setCurrentIndex(-1);
  combo->setEditText(QString());
  return combo;
}

// The starting text is set as edit text, not by choosing an index, so it need not match an item in
// the list.
QComboBox* EditableList(QWidget* parent, const char* name, const auto& items, std::string_view text) {
  auto* combo = ListBox(parent, name, items, true);
  combo->setEditText(Ui(text));
  return combo;
}

}  // namespace

// The dialog and its controls live only for this call. Run blocks until the user closes it, and
// true comes back only after OK.
template <>
bool RunDialog(Workspace& ws, QWidget* parent, CharFormatModel& model) {
  ModalDialog dialog(ws, "FormatChar", "Format Characters", parent);
  auto* layout = new QVBoxLayout(&dialog);

  auto* grid = new QGridLayout;
  auto* face = FontBox(&dialog);
  grid->addWidget(Label(&dialog, "Font Face:", face), 0, 0);
  grid->addWidget(face, 0, 1, 1, 2);
  auto* colour = TextBox(&dialog, "Text1", 6);
  grid->addWidget(Label(&dialog, "Font Color:", colour), 1, 0);
  grid->addWidget(colour, 1, 1);
  // ChooseColorHex leaves its answer in the shared AppState, so the callback reads the state only
  // after that call. A cancelled or empty choice becomes nullopt, which tells it apart from a real
  // colour.
  auto* colourBox = new ColourBox(
      colour,
      [&ws]() -> std::optional<std::string> {
        AppState& state = ws.state();
        ChooseColorHex(ws.services().prompts, state);
        if (state.ColorPickCancelled == "true" || state.ChosenColorHex.empty()) return std::nullopt;
        return state.ChosenColorHex;
      },
      &dialog);
  colourBox->setObjectName("Label3");
  colourBox->setToolTip("Choose a colour");
  grid->addWidget(colourBox, 1, 2);
  auto* size = EditableList(&dialog, "Combo1", kFontSizeItems, "Default");
  grid->addWidget(Label(&dialog, "Font Size:", size), 2, 0);
  grid->addWidget(size, 2, 1, 1, 2);
  auto* position = EditableList(&dialog, "Combo2", kPositionItems, "Normal");
  grid->addWidget(Label(&dialog, "Position:", position), 3, 0);
  grid->addWidget(position, 3, 1, 1, 2);
  layout->addLayout(grid);

  auto* styles = new QHBoxLayout;
  auto* physical = new QGroupBox("Physical Styles", &dialog);
  auto* physicalLayout = new QVBoxLayout(physical);
  auto* logical = new QGroupBox("Logical Styles", &dialog);
  auto* logicalLayout = new QGridLayout(logical);
  std::array<QCheckBox*, kCharStyles.size()> boxes{};
  // Box i belongs to style i of kCharStyles, and the OK handler relies on that same order. The
  // first kPhysicalStyles entries go in the left group and the rest in the right one.
  for (std::size_t i = 0; i < kCharStyles.size(); ++i) {
    if (i < kPhysicalStyles) {
      boxes[i] = CheckBox(physical, kCharStyles[i].box, Ui(kCharStyles[i].caption));
      physicalLayout->addWidget(boxes[i]);
    } else {
      // Logical styles fill five rows downwards before starting a new column: n = 7 lands in row
      // 2, column 1.
      const int n = static_cast<int>(i - kPhysicalStyles);
      boxes[i] = CheckBox(logical, kCharStyles[i].box, Ui(kCharStyles[i].caption));
      logicalLayout->addWidget(boxes[i], n % 5, n / 5);
    }
  }
  // The stretch takes the spare height, so the shorter group keeps its boxes together at the top.
  physicalLayout->addStretch();
  styles->addWidget(physical);
  styles->addWidget(logical);
  layout->addLayout(styles);

  auto* row = new QHBoxLayout;
  row->addStretch();
  QPushButton* ok = dialog.MakeButton("&OK", "Command1");
  QPushButton* cancel = dialog.MakeButton("&Cancel", "Command2");
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);

  // The model is written only here, so Cancel leaves it as the caller passed it. Capturing the
  // locals by reference holds because Run returns before they go out of scope.
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
    model.face = DocumentBytesFromQString(face->currentText());
    model.color = DocumentBytesFromQString(colour->text());
    model.size = DocumentBytesFromQString(size->currentText());
    model.position = DocumentBytesFromQString(position->currentText());
    for (std::size_t i = 0; i < boxes.size(); ++i) model.styles[i] = boxes[i]->isChecked();
    dialog.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
