/*
 * Builds the palette from the toolbox tables, with a column of group buttons on the left and a
 * grid of tag buttons on the right. All tag buttons are created up front, and ShowGroup switches
 * between sets by visibility. Clicks, hovering and closing leave through the Handlers callbacks,
 * each tested before use, so the window itself edits no document.
 */
#include "shell/toolbox_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/qt_text.h"

namespace qm {
namespace {

constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 24;
constexpr int kTagRows = 4;
constexpr int kTagColumns = 2;

QPushButton* MakeButton(std::string_view name, std::string_view caption, QWidget* parent) {
  auto* b = new QPushButton(Ui(caption), parent);
  b->setObjectName(Ui(name));
  // Keeps a click from taking the keyboard focus away from the document being edited.
  b->setFocusPolicy(Qt::NoFocus);
  b->setFixedSize(kButtonWidth, kButtonHeight);
  // Without tracking, MouseMove arrives only while a mouse button is held, and eventFilter could
  // refresh the status text only on Enter.
  b->setMouseTracking(true);
  return b;
}

}  // namespace

ToolboxWindow::ToolboxWindow(Handlers handlers, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::MSWindowsFixedSizeDialogHint),
      handlers_(std::move(handlers)) {
  setObjectName("ToolBox");
  setWindowTitle(Ui(kToolboxCaption));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);

  auto* groups = new QVBoxLayout;
  groups->setSpacing(2);
  for (const ToolboxGroupRow& g : ToolboxGroups()) {
    QPushButton* b = MakeButton(g.name, g.caption, this);
    b->installEventFilter(this);
    statusOf_.emplace_back(b, g.status);
    const ToolboxGroup group = g.group;
    connect(b, &QPushButton::clicked, this, [this, group] { ShowGroup(group); });
    groups->addWidget(b);
  }
  groups->addStretch();

  // Every group's buttons share the same cells; only one group shows.
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  // Reserving the full four by two cells keeps the fixed-size window from changing its extent
  // between groups, as with Table's four buttons and Logical's seven.
  for (int r = 0; r < kTagRows; ++r) grid->setRowMinimumHeight(r, kButtonHeight);
  for (int c = 0; c < kTagColumns; ++c) grid->setColumnMinimumWidth(c, kButtonWidth);
  ToolboxGroup current = ToolboxGroup::None;
  int index = 0;
  for (const ToolboxButtonRow& row : ToolboxButtons()) {
    if (row.group != current) {
      current = row.group;
      index = 0;
    }
    QPushButton* b = MakeButton(row.name, row.caption, this);
    b->installEventFilter(this);
    statusOf_.emplace_back(b, row.status);
    // The row lives in the static table, so the captured pointer outlasts this loop.
    const ToolboxButtonRow* which = &row;
    connect(b, &QPushButton::clicked, this, [this, which] {
      if (handlers_.run) handlers_.run(*which);
    });
    // Cells fill downwards first: index 5 goes to row 5 % 4 = 1, column 5 / 4 = 1.
    grid->addWidget(b, index % kTagRows, index / kTagRows, Qt::AlignTop | Qt::AlignLeft);
    ++index;
    const bool first = row.group == ToolboxGroup::None;
    b->setVisible(first);
    // Hidden buttons are disabled as well, here and in ShowGroup, so both states change together.
    b->setEnabled(first);
    tags_.push_back({b, which});
  }
  grid->setRowStretch(kTagRows, 1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(6);
  layout->addLayout(groups);
  layout->addLayout(grid);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ToolboxWindow::ShowGroup(ToolboxGroup group) {
  for (const Tag& t : tags_) {
    const bool mine = t.row->group == group;
    t.button->setVisible(mine);
    t.button->setEnabled(mine);
  }
  // None matches no row, so passing it would leave the caption unchanged.
  for (const ToolboxGroupRow& g : ToolboxGroups())
    if (g.group == group) setWindowTitle(Ui(g.windowCaption));
}

// Serves group and tag buttons alike through statusOf_, and passes the event on so that the
// buttons still react to it.
bool ToolboxWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
    for (const auto& [button, status] : statusOf_)
      if (button == watched && handlers_.status) handlers_.status(status);
  }
  return QWidget::eventFilter(watched, event);
}

// Qt sends this for a close but not for hide(), so the host's own hiding does not report back as a
// close by the user.
void ToolboxWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (handlers_.closedByUser) handlers_.closedByUser();
}

}  // namespace qm
