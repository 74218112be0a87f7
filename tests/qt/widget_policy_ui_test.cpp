// The rules every window follows: labels and message texts shown literally,
// access keys never typed into a field, a shared access key opening the same
// menu each time, and secondary windows placed over their owners.
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

#include "qt/qt_prompts.h"
#include "qt/scintilla_edit_surface.h"
#include "qt/widget_policy.h"
#include "qt/window_place.h"

namespace qm {
namespace {

// Texts that a label left to guess would render: tags vanish, entities turn
// into characters, a leading <b> makes the rest bold.
const char* const kLiteralTexts[] = {
    "Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title.",
    "Can't open file: /tmp/<b>gone.htm",
    "Fish &amp; chips in <B>bold</B>",
};

// Runs `open`, which blocks in a modal loop, and hands the first visible
// window of type W to `inspect`, then closes it.
template <typename W>
void WhileShown(const std::function<void()>& open, const std::function<void(W&)>& inspect) {
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    if (seen || !w || !w->isVisible()) return;
    seen = true;
    poll.stop();
    inspect(*w);
    w->close();
  });
  poll.start(10);
  open();
  EXPECT_TRUE(seen) << "the window never showed";
}

TEST(UiPolicy, MessageTextsShowLiterally) {
  InstallUiPolicy();
  QtPrompts prompts;
  for (const char* text : kLiteralTexts) {
    WhileShown<QMessageBox>([&] { prompts.Message(text, "Quillmark 97", MessageButtons::Ok, MessageIcon::None); },
                            [&](QMessageBox& box) {
                              auto* label = box.findChild<QLabel*>("qt_msgbox_label");
                              ASSERT_NE(label, nullptr);
                              EXPECT_EQ(label->textFormat(), Qt::PlainText) << text;
                              EXPECT_EQ(label->text(), QString::fromUtf8(text));
                            });
  }
}

TEST(UiPolicy, LabelsShowLiterallyUnlessMarkedAsMarkup) {
  InstallUiPolicy();
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  QList<QLabel*> plain;
  for (const char* text : kLiteralTexts) {
    plain.append(new QLabel(QString::fromUtf8(text), &dialog));
    layout->addWidget(plain.back());
  }
  auto* markup = new QLabel("<b>About</b>", &dialog);
  markup->setProperty("qmRichText", true);
  markup->setTextFormat(Qt::RichText);
  layout->addWidget(markup);
  dialog.show();
  for (QLabel* label : plain) EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
  EXPECT_EQ(markup->textFormat(), Qt::RichText);
  // A text set later stays literal too.
  plain.front()->setText("<I>later</I>");
  EXPECT_EQ(plain.front()->textFormat(), Qt::PlainText);
}

TEST(UiPolicy, AnAccessKeyIsNeverTypedIntoAField) {
  InstallUiPolicy();
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* field = new QLineEdit(&dialog);
  auto* find = new QPushButton("&Find", &dialog);
  auto* cancel = new QPushButton("&Cancel", &dialog);
  layout->addWidget(field);
  layout->addWidget(find);
  layout->addWidget(cancel);
  find->setEnabled(false);
  int cancelled = 0;
  QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancelled; });
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  field->setFocus();

  QTest::keyClick(field, Qt::Key_F, Qt::AltModifier);  // a disabled button's key
  QTest::keyClick(field, Qt::Key_Z, Qt::AltModifier);  // nobody's key
  EXPECT_EQ(field->text(), "");
  QTest::keyClick(field, Qt::Key_C, Qt::AltModifier);                         // an enabled button's key still works
  for (int wait = 0; wait < 100 && cancelled == 0; ++wait) QTest::qWait(10);  // it clicks animated
  EXPECT_EQ(cancelled, 1);
  QTest::keyClicks(field, "fz");  // plain typing is untouched
  EXPECT_EQ(field->text(), "fz");
}

TEST(UiPolicy, AnAccessKeyNoMenuTookLeavesNoLetterInTheDocument) {
  InstallUiPolicy();
  ScintillaEditSurface editor;
  editor.show();
  QApplication::setActiveWindow(&editor);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  editor.setFocus();
  QTest::keyClick(&editor, Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(editor.Text(), "");
  QTest::keyClick(&editor, Qt::Key_E);
  EXPECT_EQ(editor.Text(), "e");
}

TEST(UiPolicy, ASharedAccessKeyOpensTheSameMenuEveryTime) {
  QMainWindow window;
  QMenu* file = window.menuBar()->addMenu("&File");
  QMenu* html = window.menuBar()->addMenu("&HTML Extensions");
  QMenu* help = window.menuBar()->addMenu("&Help");
  for (QMenu* m : {file, html, help}) m->addAction("item");
  MakeAccessKeysSteady(*window.menuBar());
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (int press = 1; press <= 3; ++press) {
    QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(window.menuBar()->activeAction(), html->menuAction()) << "press " << press;
    EXPECT_TRUE(html->isVisible()) << "press " << press;
    // Escape closes the menu, and Escape again leaves the menu bar.
    QTest::keyClick(html, Qt::Key_Escape);
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    EXPECT_FALSE(html->isVisible());
  }
}

// A letter shared by several items of a menu goes first to the first of
// them, also when the menu opened with that item highlighted (as opening it
// from the keyboard does); pressed again, it moves on, opening a submenu.
TEST(UiPolicy, ASharedLetterInAMenuGoesToItsFirstItemFirst) {
  QMainWindow window;
  QMenu* insert = window.menuBar()->addMenu("&Insert HTML");
  QAction* properties = insert->addAction("&Page Properties...");
  insert->addAction("&Structure Tags");
  QMenu* paragraph = insert->addMenu("&Paragraph/Text Element Tags");
  paragraph->addAction("&Address");
  QAction* date = insert->addAction("&Date and Time");
  int triggered = 0;
  QObject::connect(properties, &QAction::triggered, [&] { ++triggered; });
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (const bool highlighted : {true, false}) {
    SCOPED_TRACE(highlighted ? "opened from the keyboard" : "opened by mouse");
    triggered = 0;
    insert->popup(window.mapToGlobal(QPoint(10, 30)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(insert));
    if (highlighted) insert->setActiveAction(properties);
    QTest::keyClick(insert, Qt::Key_P);
    EXPECT_EQ(insert->activeAction(), properties);
    EXPECT_FALSE(paragraph->isVisible());
    EXPECT_EQ(triggered, 0) << "a shared letter only highlights";
    QTest::keyClick(insert, Qt::Key_P);
    EXPECT_EQ(insert->activeAction(), paragraph->menuAction());
    EXPECT_TRUE(paragraph->isVisible());
    QTest::keyClick(paragraph, Qt::Key_Escape);
    QTest::keyClick(insert, Qt::Key_P);
    QTest::keyClick(insert, Qt::Key_Return);
    EXPECT_EQ(triggered, 1) << "Enter chooses the highlighted item";
    EXPECT_FALSE(insert->isVisible());
  }
  // A letter no other item shares still chooses its item at once.
  int dated = 0;
  QObject::connect(date, &QAction::triggered, [&] { ++dated; });
  insert->popup(window.mapToGlobal(QPoint(10, 30)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(insert));
  insert->setActiveAction(properties);
  QTest::keyClick(insert, Qt::Key_D);
  EXPECT_EQ(dated, 1);
}

TEST(WindowPlace, CentredOverTheOwnerAndKeptOnTheScreen) {
  const QRect screen(0, 0, 1280, 800);
  struct Case {
    const char* name;
    QRect owner;
    QRect want;
  };
  const Case cases[] = {
      {"small owner at the corner", QRect(0, 0, 333, 333), QRect(0, 67, 400, 200)},
      {"owner in the middle", QRect(340, 200, 600, 400), QRect(440, 300, 400, 200)},
      {"owner past the right edge", QRect(1100, 500, 400, 400), QRect(880, 600, 400, 200)},
  };
  for (const Case& c : cases) EXPECT_EQ(CentredOver(QSize(400, 200), c.owner, screen), c.want) << c.name;
}

TEST(WindowPlace, ASearchWindowKeepsClearOfTheMatch) {
  const QRect screen(0, 0, 1280, 800);
  const QSize size(300, 120);
  // Room beside the owner: the window goes there, right side first.
  EXPECT_EQ(ClearOf(size, QRect(100, 100, 700, 500), screen, QRect(300, 300, 50, 16)).topLeft(), QPoint(808, 100));
  EXPECT_EQ(ClearOf(size, QRect(500, 100, 700, 500), screen, QRect()).topLeft(), QPoint(192, 100));
  // A maximised owner: over it, but never over the match.
  const QRect full(0, 0, 1280, 800);
  for (const QRect& match : {QRect(600, 390, 60, 16), QRect(600, 100, 60, 16), QRect(600, 700, 60, 16)}) {
    const QRect r = ClearOf(size, full, screen, match);
    EXPECT_FALSE(r.intersects(match)) << match.y();
    EXPECT_TRUE(screen.contains(r)) << match.y();
  }
  // Nothing to keep clear: centred.
  EXPECT_EQ(ClearOf(size, full, screen, QRect()).center(), full.center());
}

TEST(WindowPlace, PromptsOpenOverTheDialogThatAsked) {
  InstallUiPolicy();
  QMainWindow main;
  main.setGeometry(0, 0, 300, 300);
  main.show();
  QtPrompts prompts(&main);
  QDialog owner(&main);
  owner.setGeometry(300, 200, 420, 320);
  // Opened from a modal dialog, a message box and the colour picker belong
  // over that dialog, not over the main window or in a corner.
  QTimer::singleShot(0, &owner, [&] {
    WhileShown<QMessageBox>(
        [&] { prompts.Message("A message", "Quillmark 97", MessageButtons::Ok, MessageIcon::None); },
        [&](QMessageBox& box) {
          EXPECT_LE((box.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
        });
    WhileShown<QColorDialog>(
        [&] {
          prompts.ChooseColor(Rgb{1, 2, 3});
        },
        [&](QColorDialog& picker) {
          EXPECT_LE((picker.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
        });
    owner.reject();
  });
  owner.exec();
}

}  // namespace
}  // namespace qm
