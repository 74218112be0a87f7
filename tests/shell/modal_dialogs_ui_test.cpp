// The main window's own modal dialogs: where they stand, F1 in them, and the
// help window beside them.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <string>

#include "shell/about_box.h"
#include "shell/help_window.h"
#include "shell/start_screens.h"
#include "shell/start_screens_dialogs.h"
#include "support/shell_fixture_ui.h"

namespace qm {
namespace {

// The dialogs run in blocking calls, so a test cannot look at one after starting it. WhileOpen
// hands the checks to a timer that fires inside the dialog's own event loop, and Help finds the
// help window from there.
class ModalDialogsTest : public ShellFixture {
 protected:
  struct Dialog {
    const char* name;
    std::function<void(QWidget*)> run;
  };
  static std::vector<Dialog> Dialogs() {
    return {
        {"main-menu screen",
         [](QWidget* p) {
           MainMenuModel m;
           RunMainMenuScreen(p, m);
         }},
        {"Start screen",
         [](QWidget* p) {
           StartScreenModel m;
           RunStartScreen(p, m);
         }},
        {"About box", [](QWidget* p) { ShowAboutBox(p); }},
    };
  }
  // Runs `dialog` and calls `inside` once it is up, then closes it.
  void WhileOpen(const Dialog& dialog, const std::function<void(QWidget& modal)>& inside) {
    bool reached = false;
    // Queued before the dialog runs, because run does not return until the dialog is closed. The
    // zero timeout fires once the dialog's event loop is turning, when it is already the active
    // modal widget.
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal) {
        reached = true;
        inside(*modal);
        // Closing the dialog here is what lets run return. A failed ASSERT in `inside` leaves only
        // that callback, so the dialog is still rejected and the test cannot hang on it.
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
      }
    });
    dialog.run(window.get());
    EXPECT_TRUE(reached) << dialog.name << " did not come up modal";
  }
  // Searches all widgets, so the help is found whatever its parent is. A hidden help window counts
  // too, which is why callers check isVisible separately; null means there is none.
  HelpWindow* Help() {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* help = qobject_cast<HelpWindow*>(w)) return help;
    return nullptr;
  }
};

TEST_F(ModalDialogsTest, CentredOnTheScreenNotOnTheSmallMainWindow) {
  // The window's centre is near (150, 100), well away from the screen's, so a dialog centred on
  // its parent would miss the 8 pixel tolerance.
  window->setGeometry(0, 0, 300, 200);
  window->show();
  const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
  for (const Dialog& d : Dialogs()) {
    SCOPED_TRACE(d.name);
    WhileOpen(d, [&](QWidget& modal) {
      const QPoint shown = modal.frameGeometry().center();
      EXPECT_LE((shown - centre).manhattanLength(), 8) << shown.x() << "," << shown.y();
    });
  }
}

TEST_F(ModalDialogsTest, F1OpensTheHelpFromEachDialog) {
  window->show();
  for (const Dialog& d : Dialogs()) {
    SCOPED_TRACE(d.name);
    // The help may still be open from the round before. Closing it makes each dialog open it anew.
    if (HelpWindow* help = Help()) help->close();
    QApplication::processEvents();
    WhileOpen(d, [&](QWidget& modal) {
      // With nothing focused in the dialog, the key goes to the dialog itself.
      QWidget* target = modal.focusWidget() ? modal.focusWidget() : &modal;
      QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
      QApplication::sendEvent(target, &press);
      ASSERT_NE(Help(), nullptr);
      EXPECT_TRUE(Help()->isVisible());
      EXPECT_EQ(Help()->CurrentPage().toStdString(), "contents.html");
    });
  }
}

TEST_F(ModalDialogsTest, F1InTheOptionsDialogOpensItsTabsTopic) {
  window->show();
  const Dialog options{"Options", [this](QWidget*) { window->ShowOptions(); }};
  WhileOpen(options, [&](QWidget& modal) {
    // It opens on the Toolbox tab; F1 in one of its fields.
    QLineEdit* field = nullptr;
    for (QLineEdit* e : modal.findChildren<QLineEdit*>())
      if (e->isVisible()) {
        field = e;
        break;
      }
    ASSERT_NE(field, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(field, &press);
    ASSERT_NE(Help(), nullptr);
    EXPECT_EQ(Help()->CurrentPage().toStdString(), "toolbox.html");
  });
}

TEST_F(ModalDialogsTest, TheHelpBesideAModalDialogIsUsableAndLeavesItUncovered) {
  window->show();
  // Index 2 is the About box, by the order of the list in Dialogs.
  const Dialog about = Dialogs()[2];
  WhileOpen(about, [&](QWidget& modal) {
    window->ShowHelp(10);
    HelpWindow* help = Help();
    ASSERT_NE(help, nullptr);
    QApplication::processEvents();
    // A click as the window system delivers it, which a blocked window never
    // gets: it puts the text cursor into the page.
    auto* text = help->findChild<QTextBrowser*>("HelpText");
    ASSERT_NE(text, nullptr);
    const QPoint inside = text->viewport()->mapTo(help, text->viewport()->rect().center());
    // The click goes to the native window handle, not to the text widget, so it passes through
    // Qt's modal blocking. The point is therefore mapped to the help window's coordinates first.
    QTest::mouseClick(help->windowHandle(), Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_NE(text->textCursor().position(), 0) << "the dialog must not block the help";
    EXPECT_FALSE(help->frameGeometry().intersects(modal.frameGeometry()));
    EXPECT_TRUE(help->close()) << "the help closes while the dialog is open";
    EXPECT_FALSE(modal.isHidden());
    window->ShowHelp(40);  // and opens again
  });
  QApplication::processEvents();
  ASSERT_NE(Help(), nullptr) << "the help outlives the dialog it stood beside";
  EXPECT_TRUE(Help()->isVisible());
  EXPECT_EQ(Help()->parentWidget(), window.get());
}

}  // namespace
}  // namespace qm
