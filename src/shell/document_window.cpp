#include "shell/document_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QVBoxLayout>

#include "base/app_state.h"
#include "files/document_files.h"
#include "files/document_io.h"
#include "tags/catalogue_menus.h"
#include "tags/tag_catalogue.h"
#include "shell/main_window.h"
#include "base/prompts.h"
#include "qt/qt_text.h"
#include "qt/scintilla_edit_surface.h"
#include "base/undo_snapshot.h"

namespace qm {

DocumentWindow::DocumentWindow(MainWindow& main, int slot, QWidget* parent)
    : QWidget(parent), main_(main), slot_(slot), editor_(new ScintillaEditSurface(this)) {
  setObjectName("Form2");
  setProperty("SlotIndex", QString::number(slot));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
  setFocusProxy(editor_);

  BuildFileMenu();
  BuildEditMenu();
  QMenu* insertHtml = AddMenu("&Insert HTML", "mnuInsertHTML");
  QMenu* format = AddMenu("Fo&rmat", "mnuFormat");
  BuildOptionsMenu();
  QMenu* extensions = AddMenu("&HTML Extensions", "mnuExtensions");
  BuildFunctionsMenu();
  BuildWindowMenu();
  BuildHelpMenu();
  FillCatalogueMenus(insertHtml, format, extensions, this, [this](const CatalogueItem& item) {
    RunCatalogueCommand(item, *editor_, main_.state(), main_.services().clock);
  });
  main_.files().ConnectRecentFileItems(this);
  WireEditor();
}

std::string DocumentWindow::Caption() const { return caption_; }

void DocumentWindow::SetCaption(const std::string& caption) {
  caption_ = caption;
  setWindowTitle(QFile::decodeName(QByteArray::fromStdString(caption)));
}

QMenu* DocumentWindow::menu(const QString& objectName) const {
  return findChild<QMenu*>(objectName);
}

QAction* DocumentWindow::item(const QString& objectName) const {
  return findChild<QAction*>(objectName);
}

QMenu* DocumentWindow::AddMenu(const QString& title, const QString& name) {
  auto* m = new QMenu(title, this);
  m->setObjectName(name);
  m->menuAction()->setObjectName(name);
  menus_.append(m);
  return m;
}

QAction* DocumentWindow::AddItem(QMenu* menu, const QString& caption, const QString& name,
                                 const QKeySequence& shortcut) {
  auto* a = new QAction(caption, this);
  a->setObjectName(name);
  if (!shortcut.isEmpty()) a->setShortcut(shortcut);
  menu->addAction(a);
  return a;
}

void DocumentWindow::BuildFileMenu() {
  QMenu* m = AddMenu("&File", "mnuFile");
  connect(AddItem(m, "&New", "mnuNew"), &QAction::triggered, this, [this] { main_.NewPageFromDocumentMenu(); });
  connect(AddItem(m, "&Open...", "mnuOpen"), &QAction::triggered, this, [this] { main_.files().OpenDocumentDialog(); });
  connect(AddItem(m, "&Insert File...", "mnuInsertFile"), &QAction::triggered, this,
          [this] { main_.files().InsertFile(); });
  connect(AddItem(m, "&Save", "mnuSave", QKeySequence("Ctrl+S")), &QAction::triggered, this,
          [this] { main_.SaveActive(/*ignoreCase=*/false); });
  connect(AddItem(m, "Save &As...", "mnuSaveAs"), &QAction::triggered, this, [this] { main_.SaveActiveAs(); });
  connect(AddItem(m, "&Close", "mnuClose"), &QAction::triggered, this, [this] { main_.CloseDocumentWindow(this); });
  m->addSeparator();
  QMenu* io = m->addMenu("I&mport/Export");
  io->setObjectName("mnuImportExport");
  io->menuAction()->setObjectName("mnuImportExport");
  connect(AddItem(io, "&Open UNIX file...", "mnuOpenUNIX"), &QAction::triggered, this,
          [this] { main_.files().ImportUnixFile(); });
  connect(AddItem(io, "&Save As UNIX format...", "mnuUNIXsave"), &QAction::triggered, this,
          [this] { main_.files().ExportUnixFile(); });
  AddItem(m, "&Print", "mnuPrint")->setEnabled(false);
  main_.AddRecentFileItems(m, this);
  m->addSeparator();
  connect(AddItem(m, "E&xit", "mnuExit"), &QAction::triggered, this, [this] { main_.close(); });
}

void DocumentWindow::BuildEditMenu() {
  QMenu* m = AddMenu("&Edit", "mnuEdit");
  ScintillaEditSurface& ed = *editor_;
  connect(AddItem(m, "&Undo", "mnuUndo"), &QAction::triggered, this, [this, &ed] {
    UndoWithSnapshot(ed, main_.state().snapshot);
  });
  // The key names belong to the captions; the control handles those keys.
  connect(AddItem(m, "Cu&t                 Ctrl-X", "mnuCut"), &QAction::triggered, this, [&ed] {
    QApplication::clipboard()->setText(QStringFromDocumentBytes(ed.SelText()));
    ed.SetSelText("");
    ed.SetFocus();
  });
  connect(AddItem(m, "&Copy              Ctrl-C", "mnuCopy"), &QAction::triggered, this, [&ed] {
    QApplication::clipboard()->setText(QStringFromDocumentBytes(ed.SelText()));
    ed.SetFocus();
  });
  connect(AddItem(m, "&Paste             Ctrl-V", "mnuPaste"), &QAction::triggered, this, [&ed] {
    ed.SetSelText(DocumentBytesFromQString(QApplication::clipboard()->text()));
    ed.SetFocus();
  });
  connect(AddItem(m, "&Delete", "mnuDelete"), &QAction::triggered, this, [&ed] {
    ed.SetSelText("");
    ed.SetFocus();
  });
  connect(AddItem(m, "&Select All       Ctrl-A", "mnuSelectAll"), &QAction::triggered, this, [&ed] {
    ed.SetFocus();
    ed.SetSelStart(0);
    ed.SetSelLength(ed.Length());
  });
  m->addSeparator();
  AddItem(m, "&Find...", "mnuFind")->setEnabled(false);
  AddItem(m, "Find &Next", "mnuFindNext", QKeySequence(Qt::Key_F3))->setEnabled(false);
  AddItem(m, "&Replace...", "mnuReplace")->setEnabled(false);
  AddItem(m, "&Global Replace...", "mnuGlobalReplace")->setEnabled(false);
}

void DocumentWindow::BuildOptionsMenu() {
  QMenu* m = AddMenu("&Options", "mnuOptions");
  connect(AddItem(m, "&Preferences...", "mnuPrefs"), &QAction::triggered, this, [this] { main_.ShowOptions(); });
  connect(AddItem(m, "Refresh Tag &Colors", "mnuColorize", QKeySequence(Qt::Key_F2)), &QAction::triggered,
          this, [this] { main_.RefreshTagColors(); });
  QAction* toolbox = AddItem(m, "&ToolBox", "mnuToolbox");
  toolbox->setCheckable(true);
  toolbox->setChecked(main_.state().ToolboxShown == 1);
  connect(toolbox, &QAction::triggered, this, [this, toolbox] {
    // The check mark follows ToolboxShown; the toolbox window comes later.
    main_.state().ToolboxShown = toolbox->isChecked() ? 1 : 0;
    setFocus();
  });
}

void DocumentWindow::BuildFunctionsMenu() {
  QMenu* m = AddMenu("F&unctions", "mnuFunctions");
  AddItem(m, "View with Browser &1", "mnuBrowser1", QKeySequence(Qt::Key_F4))->setEnabled(false);
  AddItem(m, "View with Browser &2", "mnuBrowser2", QKeySequence(Qt::Key_F5))->setEnabled(false);
  AddItem(m, "Open &Image Mapper", "mnuImageMapper", QKeySequence(Qt::Key_F7))->setEnabled(false);
  AddItem(m, "Open &FTP Client", "mnuFTPClient", QKeySequence(Qt::Key_F8))->setEnabled(false);
  AddItem(m, "HTML &Stripper", "mnuStripper", QKeySequence(Qt::Key_F6))->setEnabled(false);
  AddItem(m, "&Convert to HTML List/Table...", "mnuConvert")->setEnabled(false);
  AddItem(m, "&HTML Checker...", "mnuChecker")->setVisible(false);
}

void DocumentWindow::BuildWindowMenu() {
  QMenu* m = AddMenu("&Window", "mnuWindow");
  connect(AddItem(m, "&Cascade", "mnuCascade"), &QAction::triggered, &main_, &MainWindow::Cascade);
  connect(AddItem(m, "Tile &Horizontally", "mnuTileHorizontal"), &QAction::triggered, &main_,
          &MainWindow::TileHorizontally);
  connect(AddItem(m, "Tile &Vertically", "mnuTileVertical"), &QAction::triggered, &main_,
          &MainWindow::TileVertically);
  connect(AddItem(m, "&Arrange Icons", "mnuArrangeIcons"), &QAction::triggered, &main_,
          &MainWindow::ArrangeIcons);
  connect(AddItem(m, "Cl&ose All", "mnuCloseAll"), &QAction::triggered, &main_, &MainWindow::CloseAllDocuments);
  m->addSeparator();
  // The list of open windows is rebuilt each time the menu opens.
  connect(m, &QMenu::aboutToShow, this, [this, m] { main_.FillWindowList(m); });
}

void DocumentWindow::BuildHelpMenu() {
  QMenu* m = AddMenu("&Help", "mnuHelp");
  connect(AddItem(m, "&Contents...", "mnuContents"), &QAction::triggered, this, [this] { main_.ShowHelp(0); });
  connect(AddItem(m, "How to &use Quillmark...", "mnuHowTo"), &QAction::triggered, this,
          [this] { main_.ShowHelp(40); });
  connect(AddItem(m, "&HTML tag Reference...", "mnuTagReference"), &QAction::triggered, this,
          [this] { main_.ShowHelp(33); });
  AddItem(m, "&Web Wizard...", "mnuWebWizard")->setEnabled(false);
  connect(AddItem(m, "&Tutorial...", "mnuTutorial"), &QAction::triggered, this, [this] { main_.ShowHelp(10); });
  connect(AddItem(m, "&About...", "mnuAbout"), &QAction::triggered, &main_, &MainWindow::ShowAbout);
}

void DocumentWindow::WireEditor() {
  EditSurface::Handlers h;
  h.textChanged = [this] { OnTextChanged(); };
  h.keyReleased = [this] { main_.ShowPosition(editor_->SelStart()); };
  h.mouseMoved = [this] { main_.OnMouseOverEditor(); };
  editor_->SetHandlers(std::move(h));
}

void DocumentWindow::OnTextChanged() {
  AppState& state = main_.state();
  if (state.DocumentStates.Valid(slot_)) state.DocumentStates[slot_].Dirty = true;
  main_.ShowSize(editor_->Length());
  if (editor_->Length() > 31990) {
    main_.services().prompts.Message("Quillmark cannot edit files larger than 32K.");
    return;
  }
  main_.ShowTime();
}

bool DocumentWindow::ConfirmClose() {
  AppState& state = main_.state();
  if (!state.DocumentStates.Valid(slot_) || !state.DocumentStates[slot_].Dirty) return true;
  Prompts& prompts = main_.services().prompts;
  const std::string text =
      "The text in [" + Caption() + "] has changed.\r\nDo you want to save the changes?";
  // The main window's caption; Qt shows a maximised document's caption beside it.
  switch (prompts.Message(text, kAppTitle, MessageButtons::YesNoCancel,
                          MessageIcon::Exclamation)) {
    case MessageAnswer::Yes: {
      main_.ActivateDocument(this);
      const std::string name = SaveDocumentAs(prompts, state.SaveDirectory);
      if (name.empty()) return false;
      // A failed save keeps the window open: closing would lose the text.
      return main_.SaveActiveTo(name);
    }
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
  if (!ConfirmClose()) {
    event->ignore();
    return;
  }
  event->accept();
  if (closing_) return;
  closing_ = true;
  AppState& state = main_.state();
  if (state.DocumentStates.Valid(slot_)) state.DocumentStates[slot_].Deleted = true;
  emit Closed(slot_);
}

}  // namespace qm
