/*
 * Turns the command table's toolbar rows into widgets: top-level submenu rows become holders,
 * either fixed button rows or palette tabs, and action rows become the buttons in them. The
 * constructor makes every holder but only files a palette page's row indices in pendingPages_;
 * BuildPage later turns them into buttons through AddButton and MakeButton. A click goes to the
 * tooltips first and then to the command handlers. User captions and user buttons can arrive in
 * either order, so each side is stored and matched by position when the other appears. The
 * workspace, handlers and button states are held by reference and must outlive the strip.
 */
#include "shell/toolbar_strip.h"

#include <QBoxLayout>
#include <QMainWindow>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <map>

#include "base/edit_surface.h"
#include "base/workspace.h"
#include "qt/qt_text.h"
#include "shell/toolbar_buttons.h"
#include "shell/toolbar_icons.h"
#include "shell/toolbar_tooltips.h"
#include "shell/tooltip_table.h"
#include "tags/command_table.h"

namespace qm {
namespace {

constexpr int kButtonSide = 28;
// Leaves 4 pixels on each side of the picture in a 28-pixel button.
constexpr int kIconSide = 20;
// A user's caption longer than this ends in an ellipsis.
constexpr int kUserCaptionWidth = 120;
constexpr std::string_view kFirstPage = "pageForms";
constexpr int kUserButtons = 5;

// Decides where a top-level row goes: these names stack at the left and get their buttons at once,
// any other becomes a palette tab filled on demand.
bool IsFixedRow(std::string_view name) { return name.starts_with("row"); }
bool IsUserButton(std::string_view name) { return name.starts_with("Command1("); }

QBoxLayout* Row(QWidget* holder) {
  auto* layout = new QHBoxLayout(holder);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(1);
  return layout;
}

}  // namespace

ToolbarStrip::ToolbarStrip(Workspace& workspace, const CommandHandlers& handlers, ToolbarButtons& buttons,
                           QWidget* parent)
    : QWidget(parent),
      workspace_(workspace),
      handlers_(handlers),
      buttons_(buttons),
      rows_(CommandRowsOf(CommandBar::Toolbar)),
      tooltips_(new ToolbarTooltips(this, [this](const std::string& text) { workspace_.ShowMessage(text); })),
      palette_(new QTabWidget(this)) {
  setObjectName("Picture1");
  setContextMenuPolicy(Qt::PreventContextMenu);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(6);
  auto* fixed = new QVBoxLayout();
  fixed->setSpacing(1);
  layout->addLayout(fixed);
  layout->addWidget(palette_);
  layout->addStretch(1);

  palette_->setObjectName("SSTab1");
  palette_->setFocusPolicy(Qt::NoFocus);
  palette_->tabBar()->setFocusPolicy(Qt::NoFocus);
  // Every page's tab in sight: the palette is as wide as its six tabs.
  palette_->tabBar()->setUsesScrollButtons(false);
  palette_->tabBar()->setExpanding(false);
  palette_->setDocumentMode(false);
  palette_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  tooltips_->AddBackground(this);
  tooltips_->AddBackground(palette_);
  tooltips_->AddBackground(palette_->tabBar());

  // The rows and pages first, then their buttons, in the table's order.
  // Only the fixed rows and the page in front get theirs now; every other
  // page gets its buttons when it is first chosen.
  std::map<std::string_view, QWidget*, std::less<>> holders;
  // A holder must come before its actions in the table: an action whose parent has not been met
  // yet is skipped and gets no button.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const CommandRow& row = rows_[i];
    if (row.kind == RowKind::Submenu && row.parent.empty()) {
      auto* holder = new QWidget(this);
      holder->setObjectName(Ui(row.name));
      Row(holder);
      if (IsFixedRow(row.name)) {
        fixed->addWidget(holder);
      } else {
        qobject_cast<QBoxLayout*>(holder->layout())->setContentsMargins(3, 3, 3, 3);
        palette_->addTab(holder, Ui(row.caption));
        // Makes an empty entry even before any action is found, so a page without buttons still
        // counts as unbuilt and BuildPage finishes its layout.
        pendingPages_[holder];
      }
      tooltips_->AddBackground(holder);
      holders[row.name] = holder;
      continue;
    }
    if (row.kind != RowKind::Action) continue;
    const auto holder = holders.find(row.parent);
    if (holder == holders.end()) continue;
    if (IsFixedRow(row.parent))
      AddButton(holder->second, i);
    else
      pendingPages_[holder->second].push_back(i);
  }

  // Runs before the connection below, so selecting the page neither builds it nor moves the focus;
  // the front page is therefore built by hand. If this page is missing from the table, the tab
  // already in front is built instead.
  if (const auto forms = holders.find(kFirstPage); forms != holders.end()) palette_->setCurrentWidget(forms->second);
  BuildPage(palette_->currentWidget());
  // Choosing a page hands the keyboard back to the document, if there is one.
  connect(palette_, &QTabWidget::currentChanged, this, [this] {
    BuildPage(palette_->currentWidget());
    if (EditSurface* editor = workspace_.ActiveEditor()) editor->SetFocus();
  });
}

void ToolbarStrip::AddButton(QWidget* holder, std::size_t index) {
  const CommandRow& row = rows_[index];
  QToolButton* button = MakeButton(holder, index);
  holder->layout()->addWidget(button);
  // The program-wide state says whether the toolbar is live; a button whose
  // command has no handler yet stays disabled.
  QPointer<QToolButton> guard(button);
  // Read once, when the button is built: a handler registered later does not enable a button that
  // already exists.
  const bool live = handlers_.Has(row.command);
  // The callback may be kept longer than the button lives, so it holds a guarded pointer that
  // turns null when the button is deleted.
  buttons_.Follow(std::string(row.name), [guard, live](bool enabled) {
    if (guard) guard->setEnabled(enabled && live);
  });
  // A user button's number is its place in building order, not the number in its name, so the
  // table must list them in order. A caption set before the page was built is applied here.
  if (IsUserButton(row.name)) {
    userButtons_.push_back(button);
    const std::size_t n = userButtons_.size() - 1;
    if (n < userCaptions_.size()) ShowUserCaption(button, userCaptions_[n]);
  }
}

void ToolbarStrip::BuildPage(QWidget* page) {
  const auto pending = pendingPages_.find(page);
  if (pending == pendingPages_.end()) return;
  // The list is taken out and its entry erased before any button is made, so a second call for the
  // same page finds nothing and cannot add the buttons twice. A null page, from an empty palette,
  // also ends at the lookup.
  const std::vector<std::size_t> rows = std::move(pending->second);
  pendingPages_.erase(pending);
  for (std::size_t i : rows) AddButton(page, i);
  // Added after the last button, so spare width collects at the right and the buttons stay packed
  // to the left.
  qobject_cast<QBoxLayout*>(page->layout())->addStretch(1);
}

void ToolbarStrip::BuildAllPages() {
  for (int i = 0; i < palette_->count(); ++i) BuildPage(palette_->widget(i));
}

QToolButton* ToolbarStrip::MakeButton(QWidget* parent, std::size_t index) {
  const CommandRow& row = rows_[index];
  const std::string name(row.name);
  auto* button = new QToolButton(parent);
  button->setObjectName(Ui(name));
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedHeight(kButtonSide);
  button->setMinimumWidth(kButtonSide);
  const QIcon icon = ToolbarIcon(row.name);
  if (!icon.isNull()) {
    button->setIcon(icon);
    button->setIconSize(QSize(kIconSide, kIconSide));
    // A picture button is an exact square, while a text button has only a minimum width and grows
    // with its caption.
    button->setFixedWidth(kButtonSide);
  } else {
    // Faces are shown as written ("<!- ->"), never as access keys.
    button->setText(Ui(std::string(row.caption)).replace('&', "&&"));
  }
  if (const TooltipRow* tooltip = FindTooltip(row.name)) tooltips_->AddButton(button, *tooltip);
  // Captures the row's index and a copy of its name, so rows_ must keep its order after
  // construction. The tooltip is told first, so its box is already gone if the command opens
  // something.
  connect(button, &QToolButton::clicked, this, [this, index, name] {
    tooltips_->Clicked(name);
    handlers_.Run(workspace_, rows_[index]);
  });
  return button;
}

// Numbers outside 0 to 4 are ignored. The list grows as needed: setting button 3 first makes four
// entries, the first three empty.
void ToolbarStrip::SetUserButtonCaption(int button, const std::string& caption) {
  if (button < 0 || button >= kUserButtons) return;
  const auto n = static_cast<std::size_t>(button);
  if (userCaptions_.size() <= n) userCaptions_.resize(n + 1);
  userCaptions_[n] = caption;
  if (n < userButtons_.size()) ShowUserCaption(userButtons_[n], caption);
}

void ToolbarStrip::ShowUserCaption(QToolButton* b, const std::string& caption) {
  // One line, and no wider than a few words: a long caption would push the
  // other buttons off the page.
  QString text = Ui(caption);
  text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  // Shortened before the ampersands are doubled, so the width is measured on the text as seen and
  // the cut cannot split a doubled pair.
  text = b->fontMetrics().elidedText(text, Qt::ElideRight, kUserCaptionWidth);
  b->setText(text.replace('&', "&&"));
}

// Zero width lets the window's layout shrink the strip freely; the height still comes from the
// contents.
QSize ToolbarStrip::minimumSizeHint() const { return {0, QWidget::minimumSizeHint().height()}; }

void ToolbarStrip::WatchStatusBar(QWidget* bar) { tooltips_->AddStatusBar(bar); }

void ToolbarStrip::WatchEditor(QWidget* viewport) { tooltips_->AddEditor(viewport); }

// The window owns the bar and the bar owns the strip, so the returned pointer is for use only and
// must not be deleted by the caller.
ToolbarStrip* InstallToolbarStrip(QMainWindow& window, Workspace& workspace, const CommandHandlers& handlers,
                                  ToolbarButtons& buttons) {
  auto* bar = new QToolBar(&window);
  bar->setObjectName("ToolbarHolder");
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  auto* strip = new ToolbarStrip(workspace, handlers, buttons, bar);
  bar->addWidget(strip);
  window.addToolBar(Qt::TopToolBarArea, bar);
  return strip;
}

}  // namespace qm
