// The file pane over a real main window: its lists, its layout, double-click
// and "&Open Web Page", files dropped on a document, a big folder, a folder
// removed while shown, names that are not UTF-8, and the drive messages.
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "shell/file_drop.h"
#include "shell/file_list_model.h"
#include "shell/file_pane.h"
#include "support/shell_fixture_ui.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

// Gives each test a shown main window and a TempDir of its own, to fill before it calls
// ShowFolder. The pane may still have no folder when SetUp ends, so a test that needs the first
// one has to wait for it.
class FilePaneTest : public ShellFixture {
 protected:
  void SetUp() override {
    StartPlain();
    window->show();
    QApplication::processEvents();
    // A fatal failure in SetUp keeps the test body from running, so Pane() can dereference the
    // pointer without a check of its own.
    ASSERT_NE(window->filePane(), nullptr);
  }
  FilePane& Pane() { return *window->filePane(); }
  QListView& List() { return *Pane().findChild<QListView*>("File1"); }
  // Reads only the rows the model has loaded so far. That is the whole folder in the small tests,
  // but only the first batch in one with thousands of files.
  QStringList Listed() {
    QStringList names;
    const QAbstractItemModel* m = List().model();
    for (int r = 0; r < m->rowCount(); ++r) names << m->index(r, 0).data().toString();
    return names;
  }
  // The list's double-click on a name (what the view reports for it).
  void DoubleClick(const std::string& name) {
    ASSERT_TRUE(Pane().SelectName(name));
    // The signal carries the current index, so SelectName has to come first. No mouse event is
    // made, so the row need not be scrolled into view.
    emit List().doubleClicked(List().currentIndex());
  }
  // Drops `data` on the active document's edit control, as a drag would.
  bool Drop(QMimeData& data) {
    QWidget* target = Active().editor().viewport();
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }
  TempDir dir;
};

TEST_F(FilePaneTest, ListsTheWorkingFolderAfterTheFirstPaint) {
  QTRY_VERIFY(!Pane().folder().empty());
  EXPECT_EQ(Pane().folder(), std::filesystem::current_path().native());
  EXPECT_EQ(Pane().findChild<QPushButton*>("OpenWebPage")->text(), "&Open Web Page");
  EXPECT_GT(Pane().findChild<QComboBox*>("Drive1")->count(), 0);
}

TEST_F(FilePaneTest, ShowsPagesAndImagesAndTheFolderChain) {
  for (const char* name : {"b.htm", "a.GIF", "c.txt", "d.jpg", "e.html"}) dir.WriteFile(name, "x");
  std::filesystem::create_directory(dir.path() / "pics");
  Pane().ShowFolder(dir.path().native());
  // c.txt is left out, the capitals of a.GIF do not keep it out, and the names come back sorted
  // though they were written in another order.
  EXPECT_EQ(Listed(), (QStringList{"a.GIF", "b.htm", "d.jpg", "e.html"}));
  auto* folders = Pane().findChild<QTreeWidget*>("Dir1");
  ASSERT_NE(folders->currentItem(), nullptr);
  EXPECT_EQ(folders->currentItem()->text(0).toStdString(), dir.path().filename().native());
  ASSERT_EQ(folders->currentItem()->childCount(), 1);
  EXPECT_EQ(folders->currentItem()->child(0)->text(0), "pics");

  // Choosing a folder lists it.
  emit folders->itemActivated(folders->currentItem()->child(0), 0);
  EXPECT_EQ(Pane().folder(), (dir.path() / "pics").native());
  EXPECT_TRUE(Listed().isEmpty());
}

TEST_F(FilePaneTest, LayoutKeepsTheTwipDistancesFromTheBottom) {
  Pane().resize(Pane().width(), 600);
  const double dpi = Pane().logicalDpiY();
  // A twip is 1/1440 inch. At 96 dpi 450 twips are 30 pixels and 2475 are 165, so in a pane 600
  // high the button's top is expected at 570 and the list's height at 435. Adding 0.5 rounds to
  // the nearest pixel.
  const auto px = [dpi](int twips) { return static_cast<int>(twips * dpi / 1440.0 + 0.5); };
  auto* button = Pane().findChild<QPushButton*>("OpenWebPage");
  EXPECT_NEAR(button->y(), 600 - px(450), 1);
  EXPECT_NEAR(List().height(), 600 - px(2475), 2);
  EXPECT_LE(List().geometry().bottom(), button->y());
}

TEST_F(FilePaneTest, DoubleClickOpensPagesAndInsertsImages) {
  dir.WriteFile("page.htm", "<P>page</P>");
  dir.WriteFile("PIC.GIF", "GIF89a");
  Pane().ShowFolder(dir.path().native());
  ScintillaEditSurface& ed = Active().editor();
  ed.SetText("ab");
  ed.SetSelStart(1);
  DoubleClick("PIC.GIF");
  EXPECT_EQ(ed.Text(), "a<IMG SRC=\"PIC.GIF\">b");

  DoubleClick("page.htm");
  EXPECT_EQ(ActiveCaption(), (dir.path() / "page.htm").native());
  // Asks Active() again, because ed was taken before the page was opened and belongs to the
  // document that got the image.
  EXPECT_EQ(Active().editor().Text(), "<P>page</P>");
}

TEST_F(FilePaneTest, OpenWebPageOpensTheSelectedPage) {
  dir.WriteFile("x.html", "X");
  dir.WriteFile("y.htm", "Y");
  Pane().ShowFolder(dir.path().native());
  ASSERT_TRUE(Pane().SelectName("x.html"));
  QTest::mouseClick(Pane().findChild<QPushButton*>("OpenWebPage"), Qt::LeftButton);
  EXPECT_EQ(ActiveCaption(), (dir.path() / "x.html").native());

  // Alt+O is the button's only while the keyboard is in the pane; elsewhere
  // it stays the Options menu's.
  EXPECT_TRUE(Pane().findChild<QPushButton*>("OpenWebPage")->shortcut().isEmpty());
  ASSERT_TRUE(Pane().SelectName("y.htm"));
  // Qt sends ShortcutOverride to the focused widget before it looks for a matching shortcut.
  // Accepting it turns the key into an ordinary key press, and so the pane gets Alt+O ahead of the
  // menu.
  QKeyEvent shortcutCheck(QEvent::ShortcutOverride, Qt::Key_O, Qt::AltModifier, "o");
  QApplication::sendEvent(&List(), &shortcutCheck);
  EXPECT_TRUE(shortcutCheck.isAccepted());
  QTest::keyClick(&List(), Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(ActiveCaption(), (dir.path() / "y.htm").native());
}

TEST_F(FilePaneTest, APageDroppedOnASelectedWordMakesALink) {
  ScintillaEditSurface& ed = Active().editor();
  ed.SetText("see word");
  ed.SetSelStart(4);
  ed.SetSelLength(4);
  QMimeData fromPane;
  // a.htm is never written to disk: the link is built from the path alone, cut to its file name.
  fromPane.setData(kPaneFileMime, QByteArray::fromStdString((dir.path() / "a.htm").native()));
  ASSERT_TRUE(Drop(fromPane));
  EXPECT_EQ(ed.Text(), "see <A HREF=\"a.htm\">word</A>");

  // From a file manager: the dropped file itself, whatever the list has selected.
  dir.WriteFile("listed.gif", "x");
  Pane().ShowFolder(dir.path().native());
  Pane().SelectName("listed.gif");
  ed.SetText("");
  QMimeData fromOutside;
  fromOutside.setUrls({QUrl::fromLocalFile("/elsewhere/photo.jpg")});
  ASSERT_TRUE(Drop(fromOutside));
  EXPECT_EQ(ed.Text(), "<IMG SRC=\"photo.jpg\">");

  ed.SetText("");
  QMimeData upper;
  upper.setUrls({QUrl::fromLocalFile("/elsewhere/PHOTO.GIF")});
  Drop(upper);
  EXPECT_EQ(ed.Text(), "") << "dropped, an upper-case ending does not match";

  QMimeData text;
  text.setText("plain");
  QWidget* target = Active().editor().viewport();
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, {});
  QApplication::sendEvent(target, &enter);
  EXPECT_EQ(ed.Text(), "") << "text drags stay the edit control's own";
}

TEST_F(FilePaneTest, OnlyDocumentsTakeDroppedFiles) {
  EXPECT_TRUE(Active().editor().viewport()->acceptDrops());
  for (const char* name :
       {"FilePaneDock", "FilePane", "Drive1", "Dir1", "File1", "OpenWebPage", "Picture1", "MDIClient"})
    EXPECT_FALSE(window->findChild<QWidget*>(name)->acceptDrops()) << name;
  // Qt passes a drag up to the nearest parent that accepts drops, so a main window that took them
  // would catch drags over all the widgets above.
  EXPECT_FALSE(window->acceptDrops());
  EXPECT_FALSE(window->centralWidget()->acceptDrops()) << "the main window's background";
}

TEST_F(FilePaneTest, TheFileListShowsItsHintWhenTheMouseMovesOverIt) {
  QTest::mouseMove(List().viewport(), QPoint(5, 5));
  // With no button held, Qt hands a move only to a widget with mouse tracking on. Sending the
  // event directly keeps the check from depending on the platform to report the pointer's move.
  QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), QPointF(6, 6), Qt::NoButton, Qt::NoButton, {});
  QApplication::sendEvent(List().viewport(), &move);
  EXPECT_EQ(window->findChild<QLabel*>("Panel3D2")->text(),
            "Drag and drop files into document or doubleclick to open them.");
}

TEST_F(FilePaneTest, TenThousandFilesShowAtOnceAndLoadAsTheListScrolls) {
  for (int i = 0; i < 10000; ++i) std::ofstream((dir.path() / ("p" + std::to_string(i) + ".htm")).native());
  // The clock starts once the files exist, so the two seconds cover only ShowFolder and one round
  // of events.
  const auto start = std::chrono::steady_clock::now();
  Pane().ShowFolder(dir.path().native());
  QApplication::processEvents();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(Pane().files().total(), 10000);
  EXPECT_LT(List().model()->rowCount(), 10000) << "rows come a batch at a time";
  // p9999.htm comes last whether the names are sorted as text or by number, so it lies beyond the
  // rows loaded at first.
  EXPECT_TRUE(Pane().SelectName("p9999.htm")) << "a name far down is still found";
  EXPECT_EQ(Pane().SelectedName(), "p9999.htm");
}

TEST_F(FilePaneTest, AFolderRemovedWhileShownGivesWayToTheOneAbove) {
  std::filesystem::create_directory(dir.path() / "gone");
  Pane().ShowFolder((dir.path() / "gone").native());
  std::filesystem::remove(dir.path() / "gone");
  // Nothing here tells the pane of the removal; it has to notice by itself while events run,
  // within three seconds.
  QTRY_COMPARE_WITH_TIMEOUT(Pane().folder(), dir.path().native(), 3000);
  Pane().ShowFolder((dir.path() / "never").native());
  EXPECT_EQ(Pane().folder(), dir.path().native());
}

TEST_F(FilePaneTest, NamesThatAreNotUtf8ShowAndOpen) {
  // Byte E9 is "é" in Latin-1 but is not valid UTF-8 here. The list shows the decoded letter, C3
  // A9 in UTF-8, while opening must use the raw byte, since the decoded name would point to a
  // different file.
  const std::string name = "caf\xE9.htm";
  dir.WriteFile(name, "old site");
  Pane().ShowFolder(dir.path().native());
  EXPECT_EQ(Listed(), QStringList{QString::fromUtf8("caf\xC3\xA9.htm")});
  DoubleClick(name);
  EXPECT_EQ(ActiveCaption(), (dir.path() / name).native());
  EXPECT_EQ(Active().editor().Text(), "old site");
}

TEST_F(FilePaneTest, ADriveThatCannotBeReadBeepsAndSaysWhy) {
  auto* drives = Pane().findChild<QComboBox*>("Drive1");
  Pane().ShowFolder(dir.path().native());
  const int shown = drives->currentIndex();
  // The entry is appended, so the index kept in shown still means the same drive when it is
  // compared below.
  drives->addItem("/no-such-drive-qm", "/no-such-drive-qm");
  Pane().ChooseDrive(drives->count() - 1);
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Drive not ready."});
  EXPECT_EQ(drives->currentIndex(), shown);
  EXPECT_EQ(Pane().folder(), dir.path().native());
}

}  // namespace
}  // namespace qm
