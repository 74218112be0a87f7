// The Java Applet dialog (Applet) with its alignment preview.
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "base/help_topics.h"
#include "base/workspace.h"
#include "builders/applet_builder.h"
#include "builders/applet_preview_widget.h"
#include "builders/media_dialogs.h"
#include "qt/centre_on_screen.h"
#include "qt/dialog_parts.h"

namespace qm {

using namespace dialog_parts;

template <>
bool RunDialog(Workspace& ws, QWidget* parent, AppletModel& model) {
  using M = AppletModel;
  BuilderDialog dialog(ws, model, "Applet", "Java Applet", kHelpContents, parent);
  auto* layout = new QVBoxLayout(&dialog);
  for (const auto& [label, name] : {std::pair{"Enter name of Java Applet:", M::kCode},
                                    std::pair{"ALTernative text for browsers not supporting Java:", M::kAlt},
                                    std::pair{"Codebase (Applet directory):", M::kCodebase}}) {
    auto* box = TextBox(&dialog, name);
    layout->addWidget(Label(&dialog, label, box));
    layout->addWidget(box);
  }

  auto* grid = new QGridLayout;
  int row = 0;
  for (const auto& [label, name] : {std::pair{"Height:", M::kHeight}, std::pair{"Width:", M::kWidth},
                                    std::pair{"Vspace:", M::kVspace}, std::pair{"Hspace:", M::kHspace}}) {
    auto* box = TextBox(&dialog, name);
    grid->addWidget(Label(&dialog, label, box), row / 2, (row % 2) * 2);
    grid->addWidget(box, row / 2, (row % 2) * 2 + 1);
    ++row;
  }
  std::array<std::string_view, kAppletAlignItems.size()> items{};
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = kAppletAlignItems[i].item;
  auto* align = ListBox(&dialog, M::kAlign, items, false);
  grid->addWidget(Label(&dialog, "Align:", align), 2, 0);
  grid->addWidget(align, 2, 1);
  layout->addLayout(grid);

  // Hidden until an alignment other than "None" is chosen.
  auto* preview = new QGroupBox("Align Preview", &dialog);
  preview->setObjectName("AlignPreview");
  auto* previewLayout = new QVBoxLayout(preview);
  auto* picture = new AppletPreviewWidget(preview);
  previewLayout->addWidget(picture);
  auto* redLabel = new QLabel("Red box is an existing image or object on the same line.", preview);
  redLabel->setObjectName("RedBoxLabel");
  // Its line stays when it hides, so that the preview does not jump.
  QSizePolicy keepPlace = redLabel->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  redLabel->setSizePolicy(keepPlace);
  previewLayout->addWidget(redLabel);
  auto* blueLabel = new QLabel("Blue box is Java Applet.", preview);
  blueLabel->setObjectName("BlueBoxLabel");
  previewLayout->addWidget(blueLabel);
  auto* explanation = new QLabel(preview);
  explanation->setObjectName("Explanation");
  explanation->setWordWrap(true);
  // Room for the longest explanation, so that the frame does not grow.
  explanation->setMinimumHeight(2 * explanation->fontMetrics().lineSpacing());
  previewLayout->addWidget(explanation);
  preview->hide();
  layout->addWidget(preview);

  QObject::connect(align, &QComboBox::currentIndexChanged, &dialog, [&, align](int index) {
    if (index < 0) return;
    // The dialog grows by the preview or gives its room back, and stays in
    // the middle of the screen. Showing the preview may already resize it.
    const QSize before = dialog.size();
    const std::string item = Utf8(align->itemText(index));
    model.ChooseAlign(item);
    const std::string_view text = AppletAlignExplanation(item);
    picture->SetAlign(align->itemText(index));
    redLabel->setVisible(picture->ShowsRedBox());
    explanation->setText(Ui(text));
    preview->setVisible(!text.empty());
    dialog.adjustSize();
    if (dialog.isVisible() && dialog.size() != before) CentreOnScreen(dialog);
  });

  layout->addLayout(OkCancelRow(dialog));
  AddFields(dialog, {M::kCode, M::kAlt, M::kCodebase, M::kHeight, M::kWidth, M::kVspace, M::kHspace, M::kAlign},
            M::kEnterFields);
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
