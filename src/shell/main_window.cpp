/*
 * Joins the commands to the windows they act on. Commands name documents by slot; the registry
 * turns a slot into a DocumentWindow, and a slot without a window gives null or an empty string in
 * the lookups. One menu bar serves all documents: ShowMenusFor fills it from the active document's
 * menu state, and shownFor_ tells later state changes whether they concern the visible menus.
 * Handlers have to be registered before the menus and the toolbar are built from them. Closing the
 * frame first closes the documents, and one refusal cancels it.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "base/help_topics.h"
#include "base/prompts.h"
#include "external/external_programs.h"
#include "files/document_commands.h"
#include "files/file_commands.h"
#include "qt/command_menus.h"
#include "qt/qt_text.h"
#include "qt/scintilla_edit_surface.h"
#include "qt/widget_policy.h"
#include "search/global_replace.h"
#include "search/search_commands.h"
#include "search/source_tool_commands.h"
#include "settings/options_dialog_entry.h"
#include "settings/preference_keys.h"
#include "shell/about_box.h"
#include "shell/command_registrations.h"
#include "shell/document_menus.h"
#include "shell/document_registry.h"
#include "shell/document_window.h"
#include "shell/edit_commands.h"
#include "shell/file_drop.h"
#include "shell/help_window.h"
#include "shell/live_preview_host.h"
#include "shell/new_page.h"
#include "shell/recovery_host.h"
#include "shell/status_panels.h"
#include "shell/toolbar_commands.h"
#include "shell/toolbar_strip.h"
#include "shell/toolbox_host.h"
#include "tags/command_table.h"
#include "tags/tag_catalogue.h"
#include "tags/tag_engine.h"
#include "tags/tag_reference.h"
#include "tools/colorize_command.h"

namespace qm {

MainWindow::MainWindow(AppState& state, Services& services, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      services_(services),
      mdi_(new QMdiArea(this)),
      documents_(new DocumentRegistry(mdi_)),
      panels_(new StatusPanels(statusBar(), services.clock,
                               [this] {
                                 // The active editor is looked up at the time of the call, since
                                 // the document may have changed since construction; without one
                                 // nothing is inserted.
                                 if (EditSurface* ed = ActiveEditor()) InsertDateAndTime(*ed, services_.clock);
                               })),
      mainMenuHolder_(new QWidget(this)),
      tagReference_(TagReferenceHtml),
      recovery_(new RecoveryHost(*this, this)) {
  setObjectName("MDIForm1");
  setWindowTitle(Ui(kAppTitle));
  mdi_->setObjectName("MDIClient");
  setCentralWidget(mdi_);
  // Without tracking, Qt reports mouse moves only while a button is down, and the focus change in
  // eventFilter would not follow plain movement.
  mdi_->viewport()->setMouseTracking(true);
  mdi_->viewport()->installEventFilter(this);
  mainMenuHolder_->setObjectName("MainMenus");
  // Stays hidden: it is only the parent under which the short menus are built and under which
  // ShowRecentFiles looks up their items.
  mainMenuHolder_->hide();
  // Qt calls slots in the order they were connected, so this connection has to stay ahead of the
  // objects created below.
  connect(documents_, &DocumentRegistry::Activated, this, &MainWindow::OnActivated);
  // Both follow the active document, after the window itself has.
  toolbox_ = new ToolboxHost(*this, *documents_);
  new FileDropTarget(*this, *documents_);

  RegisterCommands(handlers_);
  RegisterWindowCommands();
  // Has to exist before the first ShowMenusFor, which reaches ShowRecentFiles and there uses the
  // holder of the document menus as well as that of the short ones.
  documentMenus_ = std::make_unique<DocumentMenus>(this, handlers_, *this,
                                                   [this](QMenu* menu) { documents_->FillWindowList(menu); });

  // F1 reaches the help from every window, modal dialogs included.
  qApp->installEventFilter(new HelpKey(this, [this](int topic) { ShowHelp(topic); }));
  // The short menus show from the start: a maximised document puts its
  // window controls and caption into a menu bar that is there.
  ShowMenusFor(nullptr);
  // "&HTML Extensions" and "&Help" share H: Alt+H opens the first every time.
  MakeAccessKeysSteady(*menuBar());
  // CreateDocumentWindow uses toolbar_ without a null check, so no document window may be created
  // before this point.
  toolbar_ = InstallToolbarStrip(*this, *this, handlers_, toolbarButtons_);
  toolbar_->WatchStatusBar(statusBar());
  resize(800, 600);
}

MainWindow::~MainWindow() {
  // Tearing down the document windows reports activations into a half-gone
  // window; nothing must hear them.
  disconnect(documents_, nullptr, this, nullptr);
  // Deleted here by hand, while the members its windows refer to are still alive. The null pointer
  // then makes ActiveDocument and DocumentInSlot return null for the rest of the teardown.
  delete documents_;
  documents_ = nullptr;
}

void MainWindow::RegisterWindowCommands() {
  CommandHandlers& h = handlers_;
  // These commands act on this window itself, so the wrapper drops the workspace and the table row
  // that a handler receives.
  auto on = [&h](std::string_view id, std::function<void()> run) {
    h.Register(id, [run = std::move(run)](Workspace&, const CommandRow&) { run(); });
  };
  on("window.cascade", [this] { documents_->Cascade(); });
  on("window.tileHorizontally", [this] { documents_->Tile(/*horizontally=*/true); });
  on("window.tileVertically", [this] { documents_->Tile(/*horizontally=*/false); });
  on("window.arrangeIcons", [this] { documents_->ArrangeIcons(); });
  on("window.closeAll", [this] { CloseAllDocuments(); });
  on("options.preferences", [this] { ShowOptions(); });
  on("options.toolbox", [this] { toolbox_->Toggle(); });
  // The host is created on first use and then kept, so later calls only switch it on or off. It
  // reports its state through the callback, which sets the check mark also when the preview ends
  // by itself.
  on("livePreview", [this] {
    if (!livePreview_)
      livePreview_ = new LivePreviewHost(
          *this, *documents_, this, QCoreApplication::applicationDirPath() + "/quillmark-preview", [this](bool on) {
            if (QAction* item = documentMenus_->item("mnuLivePreview")) item->setChecked(on);
          });
    livePreview_->Toggle();
  });
  on("options.recovery", [this] {
    recovery_->Toggle(services_.settings);
    // The menus are refreshed after the toggle because ShowMenusFor is what copies the keeper's
    // state to the check mark.
    ShowMenusFor(ActiveDocument());
  });
  on("help.contents", [this] { ShowHelp(kHelpContents); });
  on("help.howTo", [this] { ShowHelp(kHelpHowToUse); });
  on("help.tagReference", [this] { ShowHelp(kHelpTagReference); });
  on("help.tutorial", [this] { ShowHelp(kHelpTutorial); });
  on("help.about", [this] { ShowAbout(); });
}

const QList<QMenu*>& MainWindow::mainMenus() {
  // The menus are built once, and rows without a handler at that moment come out disabled; the
  // first call therefore has to follow the registrations.
  if (!mainMenusBuilt_) {
    mainMenusBuilt_ = true;
    mainMenus_ = BuildCommandMenus(CommandTable(), CommandBar::Main, mainMenuHolder_, handlers_, *this);
  }
  return mainMenus_;
}

void MainWindow::ShowMenusFor(DocumentWindow* doc) {
  // The bar is refilled only when it changes between short and document menus. Going from one
  // document to another just loads the other state. The test for an empty bar covers the first
  // call with null, when documentMenusShown_ is already false but nothing has been added yet.
  const bool switching = menuBar()->actions().isEmpty() || documentMenusShown_ != (doc != nullptr);
  shownFor_ = doc;
  documentMenusShown_ = doc != nullptr;
  if (switching) {
    // Clearing only takes the menus off the bar: QMenuBar does not own menus added with addMenu,
    // so both sets can be put back later.
    menuBar()->clear();
    for (QMenu* m : doc ? documentMenus_->menus() : mainMenus()) menuBar()->addMenu(m);
    const auto& shown = state_.RecentFileCaptions;
    ShowRecentFiles(std::vector<std::string>(shown.begin(), shown.end()));
  }
  if (doc) documentMenus_->Show(doc->menuState());
  if (QAction* keep = doc ? documentMenus_->item("mnuRecovery") : nullptr)
    keep->setChecked(recovery_->keeper().Enabled());
}

// Document windows ----------------------------------------------------------

EditSurface& MainWindow::CreateDocumentWindow(int slot, const std::string& caption) {
  auto* doc = new DocumentWindow(*this, *panels_, *documentMenus_, slot);
  doc->SetCaption(caption);
  doc->menuState().toolboxChecked = state_.ToolboxShown == 1;
  // A document in the background may change its menu state too. Only the one on show passes the
  // change to the shared menus; the others have theirs applied by Show when they become active.
  doc->menuState().changed = [this, doc](std::string_view name, bool visible) {
    if (shownFor_ == doc) documentMenus_->SetVisible(name, visible);
  };
  connect(doc, &DocumentWindow::Closed, this, &MainWindow::OnDocumentClosed);
  documents_->Add(doc);
  toolbar_->WatchEditor(doc->editor().viewport());
  ShowMenusFor(doc);
  doc->editor().SetFocus();
  // Editors are watched only while a first-paint callback is waiting.
  if (firstPaint_) doc->editor().viewport()->installEventFilter(this);
  return doc->editor();
}

// The qualified name calls the free function, which the member would otherwise hide; it returns
// the slot of the new document.
DocumentWindow* MainWindow::NewDocument() { return DocumentInSlot(qm::NewDocument(*this)); }

DocumentWindow* MainWindow::ActiveDocument() const { return documents_ ? documents_->Active() : nullptr; }

DocumentWindow* MainWindow::DocumentInSlot(int slot) const { return documents_ ? documents_->InSlot(slot) : nullptr; }

int MainWindow::ActiveSlot() {
  DocumentWindow* doc = ActiveDocument();
  // 0 stands for no active document; LivePreviewHost::SendActive relies on this.
  return doc ? doc->SlotIndex() : 0;
}

EditSurface* MainWindow::EditorInSlot(int slot) {
  DocumentWindow* doc = DocumentInSlot(slot);
  return doc ? &doc->editor() : nullptr;
}

std::string MainWindow::Caption(int slot) {
  DocumentWindow* doc = DocumentInSlot(slot);
  return doc ? doc->Caption() : std::string();
}

void MainWindow::SetCaption(int slot, const std::string& caption) {
  if (DocumentWindow* doc = DocumentInSlot(slot)) doc->SetCaption(caption);
}

void MainWindow::ActivateDocument(int slot) { documents_->Activate(DocumentInSlot(slot)); }

void MainWindow::CloseDocument(int slot) { documents_->Close(DocumentInSlot(slot)); }

bool MainWindow::CloseAllDocuments() {
  // Each document is activated before it is asked to close, so the user sees which one is meant. A
  // refusal returns false and leaves that document and the remaining ones open, while those closed
  // earlier stay closed. The break ends the loop if the state still counts a document the registry
  // has no window for.
  while (state_.DocumentStates.AnyDocumentOpen()) {
    DocumentWindow* doc = documents_->AnyOpen();
    if (!doc) break;
    documents_->Activate(doc);
    if (!documents_->Close(doc)) return false;
  }
  return true;
}

MenuVisibility* MainWindow::MenusOf(int slot) {
  DocumentWindow* doc = DocumentInSlot(slot);
  return doc ? &doc->menuState() : nullptr;
}

void MainWindow::SetToolboxChecked(int slot, bool checked) {
  DocumentWindow* doc = DocumentInSlot(slot);
  if (!doc) return;
  // The mark is stored for a background document as well, and appears once its menus are shown.
  doc->menuState().toolboxChecked = checked;
  if (shownFor_ == doc) documentMenus_->SetToolboxChecked(checked);
  // Taking the mark off the active window puts the toolbox away (New, Frame Maker).
  if (!checked && doc == ActiveDocument()) toolbox_->Hide();
}

void MainWindow::Quit() { close(); }

void MainWindow::ShowRecentFiles(const std::vector<std::string>& captions) {
  // Both menu sets have their own recent-file items, so both are updated, whichever is on the bar.
  for (QWidget* holder : {documentMenus_->holder(), mainMenuHolder_}) {
    bool any = false;
    // Items count from 1 and captions from 0: captions[0] goes to mnuRecentFile(1), while
    // mnuRecentFile(0) is the separator, visible only if some item is. An empty caption hides its
    // item.
    for (int i = 1; i <= static_cast<int>(captions.size()); ++i) {
      auto* a = holder->findChild<QAction*>(QString("mnuRecentFile(%1)").arg(i));
      if (!a) continue;
      const std::string& caption = captions[static_cast<size_t>(i - 1)];
      a->setVisible(!caption.empty());
      if (caption.empty()) continue;
      any = true;
      // The caption is the path as the file system has it; "&" would mark an
      // access key, so it is doubled.
      const QByteArray path = QByteArray::fromStdString(caption);
      // The data keeps the path's exact bytes, because the text is decoded and altered for
      // display: "/srv/a&b.htm" is set as "/srv/a&&b.htm".
      a->setData(path);
      a->setText(QFile::decodeName(path).replace('&', "&&"));
    }
    if (auto* sep = holder->findChild<QAction*>("mnuRecentFile(0)")) sep->setVisible(any);
  }
}

void MainWindow::OnActivated(DocumentWindow* doc) {
  if (!doc) {
    // Null can also arrive while documents are still open, and then the document menus stay.
    if (!state_.DocumentStates.AnyDocumentOpen()) ShowMenusFor(nullptr);
    return;
  }
  // Set before ShowMenusFor, which copies this state into the menus; the toolbox may have been
  // opened or closed while another document was active.
  doc->menuState().toolboxChecked = state_.ToolboxShown == 1;
  ShowMenusFor(doc);
  panels_->ShowSize(doc->editor().Length());
}

void MainWindow::OnDocumentClosed(int slot) {
  // Has to come before Remove, while the slot still leads to its window; otherwise shownFor_ would
  // keep pointing at a closed document.
  if (shownFor_ == DocumentInSlot(slot)) shownFor_ = nullptr;
  documents_->Remove(slot);
  if (!state_.DocumentStates.AnyDocumentOpen()) {
    ShowMenusFor(nullptr);
    panels_->ClearDocumentFigures();
  }
}

// Status, help, clipboard --------------------------------------------------------

void MainWindow::ShowMessage(const std::string& text) { panels_->ShowMessage(text); }

void MainWindow::ShowSize(long length) { panels_->ShowSize(length); }

void MainWindow::ShowTime() { panels_->ShowTime(); }

void MainWindow::ShowHelp(int topic) {
  if (!help_) {
    // Made once and kept: closing only hides it, so it can never be reused
    // while a deferred delete is pending.
    help_ = new HelpWindow(this);
    // The callback is handed over only when the help window is created, so SetTagReference has to
    // be called before the first ShowHelp to have an effect.
    if (tagReference_) help_->SetTagReference(tagReference_);
  }
  // A modal dialog blocks every window but its own: beside one, the help
  // belongs to it for as long as it is open, so that it can be read,
  // scrolled and closed, and it stands beside the dialog, not over it.
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* owner = modal ? modal : this;
  // setParent hides the window and may move it, so the geometry is saved around the call;
  // ShowTopic below makes it visible again.
  if (help_->parentWidget() != owner) {
    const QRect where = help_->geometry();
    help_->setParent(owner, Qt::Window);
    help_->setGeometry(where);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      connect(dialog, &QDialog::finished, help_, [this, dialog] {
        // Back to the main window before the dialog takes it with it.
        if (!help_ || help_->parentWidget() != dialog) return;
        // Read before setParent, which hides the window: help the user has already closed must not
        // reappear when the dialog ends. The parent check above makes connections left from
        // earlier dialogs do nothing.
        const bool shown = help_->isVisible();
        const QRect where = help_->geometry();
        help_->setParent(this, Qt::Window);
        help_->setGeometry(where);
        if (shown) help_->show();
      });
  }
  help_->ShowTopic(topic);
  // Runs on each call while a modal window is open, so help that was moved away returns to its
  // side if there is room.
  if (modal) PlaceBeside(*help_, *modal);
}

RecoveryKeeper* MainWindow::recovery() { return &recovery_->keeper(); }

// The clipboard holds Unicode and the commands work on document bytes, hence the conversion here
// and the reverse one in SetClipboardText.
std::string MainWindow::ClipboardText() { return DocumentBytesFromQString(QApplication::clipboard()->text()); }

void MainWindow::SetClipboardText(const std::string& text) {
  QApplication::clipboard()->setText(QStringFromDocumentBytes(text));
}

void MainWindow::ShowOptions() {
  RunOptionsDialog(this, state_.preferences, services_, MakePreferencesContext(),
                   [this](int topic) { ShowHelp(topic); });
}

void MainWindow::ShowAbout() { ShowAboutBox(this); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mdi_->viewport() && event->type() == QEvent::MouseMove) {
    // Moving over the empty background hands the keyboard to the document.
    if (EditSurface* ed = ActiveEditor()) ed->SetFocus();
  }
  // The client area has this filter permanently and paints too, so it is excluded; only an
  // editor's paint counts.
  if (event->type() == QEvent::Paint && firstPaint_ && watched != mdi_->viewport()) {
    watched->removeEventFilter(this);
    // The callback is moved out and the member cleared before the call, so a paint set off by the
    // callback cannot run it a second time. Other editors may keep the filter, but with
    // firstPaint_ empty their paints pass straight through.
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
  // Help is a top-level window with its own visibility, so it is closed explicitly along with the
  // frame.
  if (help_) help_->close();
  event->accept();
}

}  // namespace qm
