#include "shell/main_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>

#include "files/document_files.h"
#include "base/ascii.h"
#include "files/document_io.h"
#include "tags/menu_level_actions.h"
#include "tags/tag_engine.h"
#include "tags/tag_reference.h"
#include "tools/colorizer.h"
#include "settings/options_dialog_entry.h"
#include "shell/about_box.h"
#include "base/date_format.h"
#include "shell/document_window.h"
#include "shell/help_window.h"
#include "base/prompts.h"
#include "qt/qt_text.h"
#include "qt/scintilla_edit_surface.h"

namespace qm {

MainWindow::MainWindow(AppState& state, Services& services, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      services_(services),
      mdi_(new QMdiArea(this)),
      files_(std::make_unique<DocumentFiles>(*this)),
      tagReference_(TagReferenceHtml) {
  setObjectName("MDIForm1");
  setWindowTitle(Ui(kAppTitle));
  mdi_->setObjectName("MDIClient");
  setCentralWidget(mdi_);
  mdi_->viewport()->setMouseTracking(true);
  mdi_->viewport()->installEventFilter(this);
  connect(mdi_, &QMdiArea::subWindowActivated, this, &MainWindow::OnSubWindowActivated);
  BuildShortMenus();
  BuildStatusBar();
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this, nullptr, nullptr, Qt::ApplicationShortcut);
  connect(f1, &QShortcut::activated, this, [this] { ShowHelp(0); });
  resize(800, 600);
}

MainWindow::~MainWindow() {
  // Tearing down the document windows makes the MDI area report activations;
  // by then this window is half gone and must not hear them.
  disconnect(mdi_, nullptr, this, nullptr);
}

void MainWindow::BuildShortMenus() {
  auto addMenu = [this](const QString& title, const QString& name) {
    auto* m = new QMenu(title, this);
    m->setObjectName(name);
    shortMenus_.append(m);
    return m;
  };
  auto addItem = [this](QMenu* m, const QString& caption, const QString& name) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    m->addAction(a);
    return a;
  };
  QMenu* file = addMenu("&File", "mnuMainFile");
  connect(addItem(file, "&New", "mnuMainNew"), &QAction::triggered, this, &MainWindow::NewPageFromMainMenu);
  connect(addItem(file, "&Open...", "mnuMainOpen"), &QAction::triggered, this,
          [this] { files_->OpenDocumentDialog(); });
  connect(addItem(file, "E&xit", "mnuMainExit"), &QAction::triggered, this, &QWidget::close);
  AddRecentFileItems(file, this);
  files_->ConnectRecentFileItems(this);
  QMenu* options = addMenu("&Options", "mnuMainOptions");
  connect(addItem(options, "&Preferences...", "mnuMainPrefs"), &QAction::triggered, this,
          &MainWindow::ShowOptions);
  QMenu* help = addMenu("&Help", "mnuMainHelp");
  connect(addItem(help, "&Contents...", "mnuMainContents"), &QAction::triggered, this, [this] { ShowHelp(0); });
  addItem(help, "&Web Wizard...", "mnuMainWebWizard")->setEnabled(false);
  connect(addItem(help, "&Tutorial...", "mnuMainTutorial"), &QAction::triggered, this, [this] { ShowHelp(10); });
  connect(addItem(help, "&About...", "mnuMainAbout"), &QAction::triggered, this, &MainWindow::ShowAbout);
  ShowMenusFor(nullptr);
}

void MainWindow::AddRecentFileItems(QMenu* menu, QObject* owner) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName("mnuRecentFile(0)");
  separator->setVisible(false);
  separator->setParent(owner);
  for (int i = 1; i <= 4; ++i) {
    auto* a = new QAction(QString("RecentFile%1").arg(i), owner);
    a->setObjectName(QString("mnuRecentFile(%1)").arg(i));
    a->setVisible(false);
    menu->addAction(a);
  }
}

void MainWindow::BuildStatusBar() {
  auto panel = [this](const QString& name, int minWidth) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(minWidth);
    return l;
  };
  message_ = panel("Panel3D2", 40);
  time_ = panel("Panel3D3", 64);
  size_ = panel("Panel3D6", 72);
  position_ = panel("SSPanel1", 64);
  // In a narrow window the message panel gives way (clipping its text)
  // rather than running under its neighbours.
  message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  message_->setText("Press F1 for Help");
  time_->installEventFilter(this);
  time_->setCursor(Qt::PointingHandCursor);
  statusBar()->setObjectName("Picture2");
  statusBar()->addWidget(message_, 1);
  statusBar()->addWidget(time_);
  statusBar()->addWidget(size_);
  statusBar()->addWidget(position_);
  statusBar()->setSizeGripEnabled(false);
}

void MainWindow::ShowMenusFor(DocumentWindow* doc) {
  menuBar()->clear();
  const QList<QMenu*>& menus = doc ? doc->menus() : shortMenus_;
  for (QMenu* m : menus) menuBar()->addMenu(m);
}

// Document windows ----------------------------------------------------------

DocumentWindow* MainWindow::CreateDocumentWindow(int slot, const std::string& caption) {
  auto* doc = new DocumentWindow(*this, slot);
  doc->SetCaption(caption);
  if (static_cast<int>(windows_.size()) < slot) windows_.resize(static_cast<size_t>(slot));
  windows_[static_cast<size_t>(slot - 1)] = doc;
  connect(doc, &DocumentWindow::Closed, this, &MainWindow::OnDocumentClosed);
  QMdiSubWindow* sub = mdi_->addSubWindow(doc);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->showMaximized();
  mdi_->setActiveSubWindow(sub);
  ShowMenusFor(doc);
  doc->editor().SetFocus();
  if (firstPaint_) doc->editor().viewport()->installEventFilter(this);
  return doc;
}

DocumentWindow* MainWindow::NewDocument() {
  if (!state_.DocumentStates.AnyDocumentOpen()) state_.toolbar.EnableToolbarButtons();
  const int slot = state_.DocumentStates.FindFreeDocumentSlot();
  state_.NewDocumentSlot = slot;
  DocumentWindow* doc = CreateDocumentWindow(slot, "Untitled:" + std::to_string(slot));
  ApplyNewDocumentFont(doc->editor());
  ApplyMenuLevel(doc, state_.preferences);
  return doc;
}

void MainWindow::ApplyNewDocumentFont(EditSurface& editor) {
  editor.SetSelFontSize(state_.preferences.FontSize);
  editor.SetSelFontName(state_.preferences.FontName);
  editor.SetSelBold(false);
}

DocumentWindow* MainWindow::ActiveDocument() const {
  QMdiSubWindow* sub = mdi_->currentSubWindow();
  if (!sub) sub = mdi_->activeSubWindow();
  return sub ? qobject_cast<DocumentWindow*>(sub->widget()) : nullptr;
}

EditSurface* MainWindow::ActiveEditor() const {
  DocumentWindow* doc = ActiveDocument();
  return doc ? &doc->editor() : nullptr;
}

DocumentWindow* MainWindow::DocumentInSlot(int slot) const {
  if (slot < 1 || slot > static_cast<int>(windows_.size())) return nullptr;
  return windows_[static_cast<size_t>(slot - 1)].data();
}

void MainWindow::ActivateDocument(DocumentWindow* window) {
  if (!window) return;
  for (QMdiSubWindow* sub : mdi_->subWindowList())
    if (sub->widget() == window) mdi_->setActiveSubWindow(sub);
}

void MainWindow::CloseDocumentWindow(DocumentWindow* window) {
  if (!window) return;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) sub->close();
}

bool MainWindow::CloseAllDocuments() {
  while (state_.DocumentStates.AnyDocumentOpen()) {
    DocumentWindow* doc = ActiveDocument();
    const bool open = doc && state_.DocumentStates.Valid(doc->SlotIndex()) &&
                      !state_.DocumentStates[doc->SlotIndex()].Deleted;
    if (!open) {
      doc = nullptr;
      for (const auto& w : windows_)
        if (w) {
          doc = w;
          break;
        }
    }
    if (!doc) break;
    ActivateDocument(doc);
    auto* sub = qobject_cast<QMdiSubWindow*>(doc->parentWidget());
    if (!sub || !sub->close()) return false;
  }
  return true;
}

void MainWindow::OnSubWindowActivated(QMdiSubWindow* sub) {
  auto* doc = sub ? qobject_cast<DocumentWindow*>(sub->widget()) : nullptr;
  if (!doc) doc = ActiveDocument();
  if (!doc) {
    if (!state_.DocumentStates.AnyDocumentOpen()) ShowMenusFor(nullptr);
    return;
  }
  ShowMenusFor(doc);
  if (QAction* toolbox = doc->item("mnuToolbox")) toolbox->setChecked(state_.ToolboxShown == 1);
  ShowSize(doc->editor().Length());
}

void MainWindow::OnDocumentClosed(int slot) {
  if (DocumentInSlot(slot)) windows_[static_cast<size_t>(slot - 1)] = nullptr;
  if (!state_.DocumentStates.AnyDocumentOpen()) {
    state_.ToolboxShown = 0;
    state_.toolbar.DisableToolbarButtons();
    ShowMenusFor(nullptr);
  }
}

void MainWindow::Cascade() { mdi_->cascadeSubWindows(); }

void MainWindow::TileHorizontally() { Tile(/*horizontally=*/true); }

void MainWindow::TileVertically() { Tile(/*horizontally=*/false); }

void MainWindow::Tile(bool horizontally) {
  // Horizontally: full-width windows one above another; vertically: side by side.
  const auto subs = mdi_->subWindowList();
  if (subs.isEmpty()) return;
  const QRect area = mdi_->viewport()->rect();
  const int n = static_cast<int>(subs.size());
  const int step = (horizontally ? area.height() : area.width()) / n;
  for (int i = 0; i < n; ++i) {
    subs[i]->showNormal();
    if (horizontally)
      subs[i]->setGeometry(0, i * step, area.width(), step);
    else
      subs[i]->setGeometry(i * step, 0, step, area.height());
  }
}

void MainWindow::ArrangeIcons() {
  // Lines up the minimised windows along the bottom edge.
  const QRect area = mdi_->viewport()->rect();
  int x = 0;
  for (QMdiSubWindow* s : mdi_->subWindowList()) {
    if (!s->isMinimized()) continue;
    s->move(x, area.height() - s->height());
    x += s->width();
  }
}

void MainWindow::FillWindowList(QMenu* menu) {
  for (QAction* a : menu->actions())
    if (a->property("windowListEntry").toBool()) {
      menu->removeAction(a);
      a->deleteLater();
    }
  int n = 1;
  for (QMdiSubWindow* sub : mdi_->subWindowList()) {
    auto* a = new QAction(QString("&%1 %2").arg(n++).arg(sub->widget()->windowTitle()), menu);
    a->setProperty("windowListEntry", true);
    a->setCheckable(true);
    a->setChecked(sub == mdi_->currentSubWindow());
    connect(a, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
      if (sub) mdi_->setActiveSubWindow(sub);
    });
    menu->addAction(a);
  }
}

// Saving ---------------------------------------------------------------------

bool MainWindow::SaveActiveTo(const std::string& path) {
  DocumentWindow* doc = ActiveDocument();
  if (!doc) return false;
  const bool saved = SaveDocument(path, doc->editor().Text(), services_.prompts);
  if (saved) {
    doc->SetCaption(path);
    if (state_.DocumentStates.Valid(doc->SlotIndex())) state_.DocumentStates[doc->SlotIndex()].Dirty = false;
  }
  doc->editor().SetFocus();
  return saved;
}

void MainWindow::SaveActive(bool ignoreCase) {
  DocumentWindow* doc = ActiveDocument();
  if (!doc) return;
  const std::string caption = doc->Caption();
  const std::string head = caption.substr(0, 8);
  const bool untitled = ignoreCase ? EqualsNoCase(head, "Untitled") : head == "Untitled";
  const std::string name = untitled ? SaveDocumentAs(services_.prompts, state_.SaveDirectory) : caption;
  if (!name.empty()) SaveActiveTo(name);
}

void MainWindow::SaveActiveAs() { files_->SaveActiveAs(); }

// Options and help -------------------------------------------------------------

void MainWindow::ShowOptions() {
  RunOptionsDialog(this, state_, services_, MakePreferencesContext(), [this](int topic) { ShowHelp(topic); });
}

void MainWindow::RefreshTagColors() {
  if (EditSurface* ed = ActiveEditor()) ColorizeDocument(*ed);
}

void MainWindow::ColorizeDocument(EditSurface& editor) {
  ColorizeTags(editor, services_.prompts, ColorSwitches::From(state_.preferences),
               [this](std::string_view text) { ShowMessage(std::string(text)); });
}

void MainWindow::ShowHelp(int topic) {
  if (!help_) {
    help_ = new HelpWindow(this);
    help_->setAttribute(Qt::WA_DeleteOnClose);
    if (tagReference_) help_->SetTagReference(tagReference_);
  }
  help_->ShowTopic(topic);
}

void MainWindow::ShowAbout() { ShowAboutBox(this); }

// Status bar -----------------------------------------------------------------

void MainWindow::ShowSize(long length) { size_->setText(QString(" %1 bytes").arg(length)); }

void MainWindow::ShowPosition(long position) { position_->setText(QString("Pos: %1").arg(position)); }

void MainWindow::ShowTime() { time_->setText(Ui(TimeText(services_.clock.Now()))); }

void MainWindow::ShowMessage(const std::string& text) { message_->setText(Ui(text)); }

void MainWindow::OnMouseOverEditor() {
  message_->setText("Press F1 for Help");
  ShowTime();
}

void MainWindow::InsertDateAndTime() {
  if (EditSurface* ed = ActiveEditor()) qm::InsertDateAndTime(*ed, services_.clock);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == time_ && event->type() == QEvent::MouseButtonPress) {
    InsertDateAndTime();
    return true;
  }
  if (watched == mdi_->viewport() && event->type() == QEvent::MouseMove) {
    // Moving over the empty background hands the keyboard to the document.
    if (EditSurface* ed = ActiveEditor()) ed->SetFocus();
  }
  if (event->type() == QEvent::Paint && firstPaint_ && watched != time_ && watched != mdi_->viewport()) {
    watched->removeEventFilter(this);
    auto callback = std::move(firstPaint_);
    firstPaint_ = nullptr;
    callback();
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Every document window is asked first; one that stays open stops the
  // shutdown and nothing is written.
  if (!CloseAllDocuments()) {
    event->ignore();
    return;
  }
  WritePlacement();
  if (help_) help_->close();
  event->accept();
}

}  // namespace qm
