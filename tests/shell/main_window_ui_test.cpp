/*
 * Runs the main window from its start to its shutdown and checks document slots, menus, prompts,
 * saving, undo and the status panels. No dialog waits for a user: a test queues answers in prompts
 * before the step that will ask, then reads there what was asked. StartPlain comes first and
 * leaves one document, Untitled:1, in slot 1; state.DocumentStates then tells by slot number
 * whether a document is dirty or deleted. After a close the tests mostly run pending events before
 * they look, and a document whose Dirty flag is cleared by hand closes without a question.
 */
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>

#include <filesystem>

#include "files/document_io.h"
#include "files/file_commands.h"
#include "support/shell_fixture_ui.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

QStringList MenuBarTitles(QMainWindow& w) {
  QStringList titles;
  for (QAction* a : w.menuBar()->actions()) titles << a->text();
  return titles;
}

QString Panel(QMainWindow& w, const char* name) { return w.findChild<QLabel*>(name)->text(); }

using MainWindowTest = ShellFixture;

TEST_F(MainWindowTest, StartsIntoUntitled1WithTheStartupPage) {
  StartPlain();
  EXPECT_TRUE(window->windowTitle().startsWith("Quillmark 97")) << window->windowTitle().toStdString();
  EXPECT_EQ(ActiveCaption(), "Untitled:1");
  ScintillaEditSurface& ed = Active().editor();
  const std::string text = ed.Text();
  EXPECT_NE(text.find("<TITLE>Document Title should go here</TITLE>"), std::string::npos);
  EXPECT_NE(text.find("<!-- Created on December 16, 2026  at 07:05 PM -->"), std::string::npos);
  EXPECT_EQ(ed.SelStart(), ed.Length() - 22);
  // The page the program puts in by itself is not a change, so an untouched window closes without
  // a question.
  EXPECT_FALSE(state.DocumentStates[1].Dirty);
  EXPECT_TRUE(state.StartupComplete);
  EXPECT_TRUE(prompts.dialogsRun.empty()) << "both start screens are off";
}

TEST_F(MainWindowTest, NineMenusWhileADocumentIsOpenAndTheShortBarOtherwise) {
  StartPlain();
  const QStringList docMenus = {"&File",      "&Edit",   "&Insert HTML", "Fo&rmat", "&Options", "&HTML Extensions",
                                "F&unctions", "&Window", "&Help"};
  EXPECT_EQ(MenuBarTitles(*window), docMenus);
  window->CloseDocument(Active().SlotIndex());
  // The short bar is looked at only after pending events have run, while NewDocument below must
  // bring back the long bar before it returns.
  QApplication::processEvents();
  EXPECT_EQ(MenuBarTitles(*window), (QStringList{"&File", "&Options", "&Help"}));
  window->NewDocument();
  EXPECT_EQ(MenuBarTitles(*window), docMenus);
}

TEST_F(MainWindowTest, EditMenuCaptionsCarryTheKeyNames) {
  StartPlain();
  QStringList captions;
  for (QAction* a : Active().menu("mnuEdit")->actions())
    if (!a->isSeparator()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"&Undo", "Cu&t                 Ctrl-X", "&Copy              Ctrl-C",
                                   "&Paste             Ctrl-V", "&Delete", "&Select All       Ctrl-A", "&Find...",
                                   "Find &Next", "&Replace...", "&Global Replace..."}));
  // The key names are plain text inside the captions. A real shortcut on these actions would make
  // Qt draw the key a second time beside the caption.
  for (QAction* a : Active().menu("mnuEdit")->actions()) {
    if (a->objectName() != "mnuSFindNext") {
      EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    }
  }
}

TEST_F(MainWindowTest, SlotNumbersAreReused) {
  StartPlain();
  window->NewDocument();
  DocumentWindow* second = window->ActiveDocument();
  window->NewDocument();
  EXPECT_EQ(ActiveCaption(), "Untitled:3");
  // Slots 1, 2 and 3 are taken; closing 2 marks it Deleted, and the next document takes that
  // number instead of 4.
  window->CloseDocument(second->SlotIndex());
  QApplication::processEvents();
  EXPECT_TRUE(state.DocumentStates[2].Deleted);
  window->NewDocument();
  EXPECT_EQ(ActiveCaption(), "Untitled:2");
  EXPECT_EQ(state.NewDocumentSlot, 2);
}

TEST_F(MainWindowTest, ClosePromptAnswers) {
  StartPlain();
  TempDir dir;
  struct Case {
    const char* name;
    MessageAnswer answer;
    std::optional<std::string> saveAs;  // the Save As dialog's answer, for Yes
    bool staysOpen;
  };
  const std::string target = (dir.path() / "page.htm").string();
  const Case cases[] = {
      {"cancel keeps it", MessageAnswer::Cancel, std::nullopt, true},
      {"yes then cancelled Save As keeps it", MessageAnswer::Yes, std::nullopt, true},
      {"yes saves and closes", MessageAnswer::Yes, target, false},
      {"no drops the changes", MessageAnswer::No, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Slot 1 still holds the first document and every case ends with its own window closed, so
    // each round gets slot 2 again.
    DocumentWindow* doc = window->NewDocument();
    const int slot = doc->SlotIndex();
    doc->editor().SetText("<P>changed</P>");
    ASSERT_TRUE(state.DocumentStates[slot].Dirty);
    prompts.messages.clear();
    prompts.answers.push_back(c.answer);
    // Only Yes leads to a Save As dialog. A file queued for another answer would be left over for
    // a later case.
    if (c.answer == MessageAnswer::Yes) prompts.files.push_back(c.saveAs);
    window->CloseDocument(doc->SlotIndex());
    QApplication::processEvents();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "The text in [Untitled:" + std::to_string(slot) + "] has changed.\r\nDo you want to save the changes?");
    EXPECT_EQ(prompts.messages[0].title, "Quillmark 97");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(state.DocumentStates[slot].Deleted, !c.staysOpen);
    if (c.staysOpen) {
      // Clearing the flag lets the window close without a prompt, for which no answer is queued,
      // and frees the slot for the next case.
      state.DocumentStates[slot].Dirty = false;
      window->CloseDocument(doc->SlotIndex());
      QApplication::processEvents();
    }
  }
  EXPECT_EQ(TempDir::ReadFile(target), "<P>changed</P>\r\n");
}

TEST_F(MainWindowTest, AFailedSaveFromTheClosePromptKeepsTheWindow) {
  StartPlain();
  TempDir dir;
  const auto readOnly = dir.WriteFile("locked.htm", "old");
  // Leaves the owner's read permission and nothing else, so the save is refused while ReadFile can
  // still show that the old text survived.
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
  DocumentWindow* doc = &Active();
  doc->editor().SetText("new text");
  prompts.answers.push_back(MessageAnswer::Yes);
  prompts.files.push_back(readOnly.string());
  window->CloseDocument(doc->SlotIndex());
  QApplication::processEvents();
  // A failed save has to stop the close just as Cancel does; going on would lose the only copy of
  // the new text.
  EXPECT_FALSE(state.DocumentStates[1].Deleted);
  EXPECT_TRUE(state.DocumentStates[1].Dirty);
  EXPECT_EQ(prompts.messages.back().text, "Read only file.  Use Save As to save the file.");
  EXPECT_EQ(TempDir::ReadFile(readOnly), "old");
  EXPECT_EQ(ActiveCaption(), "Untitled:1");
}

TEST_F(MainWindowTest, SaveWritesOneLineEndAndTakesTheNameAsCaption) {
  StartPlain();
  TempDir dir;
  const std::string path = (dir.path() / "a.htm").string();
  Active().editor().SetText("x");
  prompts.files.push_back(path);
  SaveActive(*window, false);
  EXPECT_EQ(ActiveCaption(), path);
  EXPECT_FALSE(state.DocumentStates[1].Dirty);
  EXPECT_EQ(state.SaveDirectory, dir.path().string() + "/");
  EXPECT_EQ(prompts.fileRequests.back().title, "Save As");
  EXPECT_EQ(prompts.fileRequests.back().filterIndex, 3);
  // Saving again goes straight to the caption's file, and adds one more line end.
  Active().editor().SetText(TempDir::ReadFile(path));
  SaveActive(*window, false);
  EXPECT_EQ(TempDir::ReadFile(path), "x\r\n\r\n");
  EXPECT_EQ(prompts.fileRequests.size(), 1u);
}

TEST_F(MainWindowTest, UntitledIsComparedWithCaseOnlyByTheMenu) {
  StartPlain();
  TempDir dir;
  Active().SetCaption((dir.path() / "untitled.htm").string());
  Active().editor().SetText("y");
  SaveActive(*window, /*ignoreCase=*/true);  // the toolbar: "untitled" looks untitled
  EXPECT_EQ(prompts.fileRequests.size(), 0u) << "the path starts with '/', not 'untitled'";
  Active().SetCaption("untitled:9");
  // An empty answer cancels the dialog, so the caption stays "untitled:9" and the menu's save
  // below starts from the same name.
  prompts.files.push_back(std::nullopt);
  SaveActive(*window, /*ignoreCase=*/true);
  EXPECT_EQ(prompts.fileRequests.size(), 1u);
  const auto before = prompts.fileRequests.size();
  SaveActive(*window, /*ignoreCase=*/false);  // the menu: "untitled:9" is a file name
  EXPECT_EQ(prompts.fileRequests.size(), before);
}

TEST_F(MainWindowTest, CloseAllStopsAtACancel) {
  StartPlain();
  window->NewDocument();
  window->NewDocument();
  // Only slot 2 is dirty, so CloseAllDocuments asks once and the single queued Cancel is enough.
  state.DocumentStates[2].Dirty = true;
  window->ActivateDocument(2);
  prompts.answers.push_back(MessageAnswer::Cancel);
  EXPECT_FALSE(window->CloseAllDocuments());
  QApplication::processEvents();
  EXPECT_FALSE(state.DocumentStates[2].Deleted);
  EXPECT_TRUE(state.DocumentStates.AnyDocumentOpen());
  state.DocumentStates[2].Dirty = false;
  EXPECT_TRUE(window->CloseAllDocuments());
  QApplication::processEvents();
  EXPECT_FALSE(state.DocumentStates.AnyDocumentOpen());
}

TEST_F(MainWindowTest, ClosingTheLastWindowDisablesTheToolbarButNewAndOpen) {
  StartPlain();
  state.ToolboxShown = 1;
  window->CloseAllDocuments();
  QApplication::processEvents();
  EXPECT_EQ(state.ToolboxShown, 0);
  EXPECT_TRUE(window->toolbarButtons().IsEnabled("SSCommand13"));
  EXPECT_TRUE(window->toolbarButtons().IsEnabled("SSCommand14"));
  EXPECT_FALSE(window->toolbarButtons().IsEnabled("SSCommand16"));
  window->NewDocument();
  EXPECT_TRUE(window->toolbarButtons().IsEnabled("SSCommand16"));
}

TEST_F(MainWindowTest, StatusPanelsFollowTheEditor) {
  StartPlain();
  ScintillaEditSurface& ed = Active().editor();
  ed.SetText(std::string(1234, 'a'));
  EXPECT_EQ(Panel(*window, "Panel3D6"), " 1234 bytes");
  EXPECT_EQ(Panel(*window, "Panel3D3"), "7:05 PM");
  ed.SetSelStart(152);
  // Keys go to the edit control itself, but the mouse move further down goes to its viewport,
  // which is where Qt delivers mouse events in a scroll area.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(&ed, &release);
  EXPECT_EQ(Panel(*window, "SSPanel1"), "Pos: 152");
  // Another message is put up first; otherwise the help text might have been there before the
  // mouse moved.
  window->ShowMessage("something else");
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(ed.viewport(), &move);
  EXPECT_EQ(Panel(*window, "Panel3D2"), "Press F1 for Help");
}

TEST_F(MainWindowTest, ClickingTheTimeInsertsDateAndTime) {
  StartPlain();
  ScintillaEditSurface& ed = Active().editor();
  ed.SetText("ab");
  ed.SetSelStart(1);
  auto* time = window->findChild<QLabel*>("Panel3D3");
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(time, &press);
  EXPECT_EQ(ed.Text(), "aDecember 16, 2026   7:05 PMb");
}

TEST_F(MainWindowTest, TheSizeWarningRepeatsWhileTheTextIsTooLong) {
  StartPlain();
  ScintillaEditSurface& ed = Active().editor();
  // 31990 characters set in one go bring no message. The two inserts make 31991 and 31992, and
  // each brings its own, so a warning already given does not silence the next.
  ed.SetText(std::string(31990, 'a'));
  EXPECT_TRUE(prompts.messages.empty());
  ed.SetSelStart(0);
  ed.SetSelText("b");
  ed.SetSelText("c");
  EXPECT_EQ(prompts.MessageTexts(), (std::vector<std::string>{"Quillmark cannot edit files larger than 32K.",
                                                              "Quillmark cannot edit files larger than 32K."}));
  EXPECT_EQ(ed.Length(), 31992) << "the text itself is not changed";
}

TEST_F(MainWindowTest, UndoRestoresTheSnapshotOnlyInItsOwnWindow) {
  StartPlain();
  ScintillaEditSurface& first = Active().editor();
  first.SetText("first");
  // With the control's own undo buffer emptied, the Undo command has only the snapshot to fall
  // back on. Each window's buffer is emptied for this reason before its Undo.
  first.EmptyUndoBuffer();
  CaptureActiveText(state.snapshot, first);
  first.SetText("first changed");
  first.EmptyUndoBuffer();
  DocumentWindow* other = window->NewDocument();
  other->editor().SetText("other");
  other->editor().EmptyUndoBuffer();
  // The snapshot belongs to the first window, so Undo must leave this one alone, and must not use
  // the snapshot up, since the first window still needs it below.
  other->item("mnuUndo")->trigger();
  EXPECT_EQ(other->editor().Text(), "other");
  window->ActivateDocument(1);
  window->DocumentInSlot(1)->item("mnuUndo")->trigger();
  EXPECT_EQ(first.Text(), "first");
}

TEST_F(MainWindowTest, UndoNeverFillsAWindowWithAClosedWindowsSnapshot) {
  StartPlain();
  ScintillaEditSurface& closing = Active().editor();
  CaptureActiveText(state.snapshot, closing);
  state.DocumentStates[1].Dirty = false;
  // The next document can take over slot 1, so a snapshot matched by slot number alone would look
  // like its own.
  window->CloseDocument(1);
  DocumentWindow* next = window->NewDocument();
  ASSERT_NE(next, nullptr);
  // With no text and an empty undo buffer, anything Undo puts in could only come from the closed
  // window's snapshot.
  next->editor().SetText("");
  next->editor().EmptyUndoBuffer();
  next->item("mnuUndo")->trigger();
  EXPECT_EQ(next->editor().Text(), "");
}

TEST_F(MainWindowTest, AnAmpersandInACaptionIsNoAccessKeyInTheWindowList) {
  StartPlain();
  window->SetCaption(1, "/site/fish&chips.htm");
  QMenu* list = Active().findChild<QMenu*>("mnuWindow");
  if (!list) list = window->findChild<QMenu*>("mnuWindow");
  ASSERT_NE(list, nullptr);
  emit list->aboutToShow();
  QStringList entries;
  for (QAction* a : list->actions())
    if (a->property("windowListEntry").toBool()) entries << a->text();
  ASSERT_EQ(entries.size(), 1);
  // Qt takes a single "&" as the mark of an access key and draws "&&" as one "&". Only the "&1" in
  // front is meant as a key.
  EXPECT_EQ(entries.front(), "&1 /site/fish&&chips.htm");
}

TEST_F(MainWindowTest, ShutdownWritesThePlacementThatTheNextStartRestores) {
  StartPlain();
  window->move(51, 40);
  window->resize(480, 288);
  // Read back rather than taken from the numbers above, as a window system may place or size a
  // window otherwise than asked.
  const QPoint pos = window->pos();
  const QSize size = window->size();
  state.DocumentStates[1].Dirty = false;
  window->close();
  for (const char* key : {"LeftXCoord", "LeftYCoord", "WindowXSize", "WindowYSize"}) {
    // A missing key comes back as "?", one character long, and so fails the length check before
    // value[0] is looked at.
    const std::string value = settings.Read("Window", key, "?");
    SCOPED_TRACE(key);
    ASSERT_GE(value.size(), 2u);
    EXPECT_EQ(value[0], ' ') << "a value of 0 and above is written with a leading blank";
    EXPECT_EQ(value.find_first_not_of("0123456789", 1), std::string::npos) << value;
  }
  // The next run places its window where this one was, to the pixel.
  AppState next;
  // The second window has a fresh AppState and shares only services, so position and size can
  // reach it only through what the close wrote there. LoadPreferences has to come before
  // ApplyPlacement, which needs the values read.
  MainWindow again(next, services);
  again.LoadPreferences();
  again.ApplyPlacement();
  EXPECT_EQ(again.pos(), pos);
  EXPECT_EQ(again.size(), size);
}

TEST_F(MainWindowTest, ACancelledShutdownWritesNothing) {
  StartPlain();
  Active().editor().SetText("unsaved");
  const auto before = settings.values();
  prompts.answers.push_back(MessageAnswer::Cancel);
  EXPECT_FALSE(window->close());
  EXPECT_EQ(settings.values(), before);
  EXPECT_FALSE(state.DocumentStates[1].Deleted);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

TEST_F(MainWindowTest, DestroyingTheWindowWithDocumentsOpenIsSafe) {
  // As when the program is told to quit without closing its windows first.
  StartPlain();
  window->NewDocument();
  Active().editor().SetText("unsaved");
  window.reset();
  // Runs whatever the teardown left in the event queue, so that a late call into a destroyed
  // window would surface in this test.
  QApplication::processEvents();
  SUCCEED();
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

TEST_F(MainWindowTest, InANarrowWindowOnlyTheMessageGivesWay) {
  StartPlain();
  window->resize(150, 200);
  // Puts a five-digit count in the size panel, so that the panel that must not be cut has a long
  // text to show.
  Active().editor().SetText(std::string(31000, 'a'));
  prompts.messages.clear();
  QApplication::processEvents();
  for (const char* name : {"Panel3D3", "Panel3D6"}) {
    auto* panel = window->findChild<QLabel*>(name);
    SCOPED_TRACE(name);
    EXPECT_GE(panel->width(), panel->fontMetrics().horizontalAdvance(panel->text()))
        << "a number panel shows all of " << panel->text().toStdString();
  }
  auto* message = window->findChild<QLabel*>("Panel3D2");
  EXPECT_LT(message->width(), message->fontMetrics().horizontalAdvance(message->text()))
      << "the message gives way, drawn shorter";
  EXPECT_FALSE(message->text().isEmpty()) << "while its text stays whole";
}

TEST_F(MainWindowTest, TheLastCloseEmptiesTheSizeAndPositionPanels) {
  StartPlain();
  ScintillaEditSurface& ed = Active().editor();
  // Both panels must hold text before the close; otherwise finding them empty afterwards would
  // prove nothing. The key release is what fills the position panel.
  ed.SetSelStart(3);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(&ed, &release);
  ASSERT_FALSE(Panel(*window, "SSPanel1").isEmpty());
  ASSERT_FALSE(Panel(*window, "Panel3D6").isEmpty());
  window->CloseAllDocuments();
  QApplication::processEvents();
  EXPECT_EQ(Panel(*window, "SSPanel1"), "");
  EXPECT_EQ(Panel(*window, "Panel3D6"), "");
}

}  // namespace
}  // namespace qm
