// The toolbar strip in the main window: its buttons by name, their enabled
// state, the tooltip driven tick by tick (the timer is stepped directly, never
// waited for), the events that put the tooltip away, and the Custom page's
// user buttons.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "shell/toolbar_strip.h"
#include "shell/toolbar_tooltips.h"
#include "shell/tooltip_table.h"
#include "support/shell_fixture_ui.h"
#include "tags/command_table.h"

namespace qm {
namespace {

// Starts a window with one document for each test and gives short ways to the strip, its tooltips
// and its buttons. Tests move the mouse with MoveOver, step the tooltip with Tick and compare its
// place with Expected, which works it out again from the tooltip table.
class ToolbarStripTest : public ShellFixture {
 protected:
  void SetUp() override {
    StartPlain();
    // Wide enough for the strip to be laid out in full; the pending events are then handled so
    // that the geometry the tests read is settled.
    window->resize(1600, 700);
    QApplication::processEvents();
  }

  ToolbarStrip& Strip() { return window->toolbar(); }
  ToolbarTooltips& Tips() { return Strip().tooltips(); }
  QLineEdit& Box() { return *Tips().box(); }
  QToolButton* Button(const std::string& name) {
    auto* b = Strip().findChild<QToolButton*>(QString::fromStdString(name));
    // Records the missing name without ending the test, and null is still returned.
    if (!b) ADD_FAILURE() << "no button " << name;
    return b;
  }
  // A mouse move at `at` inside `w` (its centre by default), delivered the
  // way the platform delivers it: to the widget, then to its parents.
  static void MoveOver(QWidget* w, QPoint at = QPoint(-1, -1)) {
    // A negative x, as in the default argument, stands for the widget's centre.
    if (at.x() < 0) at = w->rect().center();
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }
  void ShowPageOf(QWidget* button) {
    // Only buttons on a palette page have a page to bring to the front. For those directly on the
    // strip indexOf gives -1, and nothing is changed.
    if (Strip().palette()->indexOf(button->parentWidget()) >= 0)
      Strip().palette()->setCurrentWidget(button->parentWidget());
  }
  std::string Message() { return window->findChild<QLabel*>("Panel3D2")->text().toStdString(); }
  // Where the table puts `name`'s tooltip, in pixels, from its button's geometry.
  QPoint Expected(const std::string& name) {
    QWidget* b = Button(name);
    // The row is dereferenced at once, so `name` must be in the tooltip table.
    const TooltipRow& row = *FindTooltip(name);
    // Twips per pixel, 1440 to the inch: 15 at 96 dpi. A button 10 pixels from the left is then at
    // 150 twips, and the result is divided by the same factor to get back to pixels.
    const double perX = 1440.0 / Strip().logicalDpiX();
    const double perY = 1440.0 / Strip().logicalDpiY();
    // Mapped to the strip, because a palette button's own position is relative to its page, while
    // the tooltip is placed in the strip.
    const QPoint at = b->mapTo(&Strip(), QPoint(0, 0));
    const TwipsRect twips{std::lround(at.x() * perX), std::lround(at.y() * perY), std::lround(b->width() * perX),
                          std::lround(b->height() * perY)};
    const TwipsRect place = PlaceTooltip(row, twips, std::lround(Box().height() * perY));
    // Kept inside the strip.
    const int left = std::clamp(static_cast<int>(std::lround(place.left / perX)), 0, Strip().width() - Box().width());
    const int top = std::clamp(static_cast<int>(std::lround(place.top / perY)), 0, Strip().height() - Box().height());
    return {left, top};
  }
};

TEST_F(ToolbarStripTest, EveryToolbarRowIsThereByNameWithFormsInFront) {
  // Start-up builds the page in front only; the others when first chosen.
  EXPECT_NE(Strip().findChild<QToolButton*>("SSCommand26(8)"), nullptr);
  // Searched for directly and not with Button, which would record a failure for a button that is
  // rightly not built yet.
  EXPECT_EQ(Strip().findChild<QToolButton*>("SSCommand7"), nullptr);
  Strip().palette()->setCurrentIndex(0);
  EXPECT_NE(Strip().findChild<QToolButton*>("SSCommand7"), nullptr);
  // Back to Forms, which is checked below as the page in front; building the other pages must not
  // change it.
  Strip().palette()->setCurrentIndex(3);
  Strip().BuildAllPages();
  // Rows of every kind are looked up, hence QWidget and not QToolButton. The name's length is
  // passed along because a string view need not end in a null character.
  for (const CommandRow& row : CommandRowsOf(CommandBar::Toolbar))
    EXPECT_NE(Strip().findChild<QWidget*>(QString::fromUtf8(row.name.data(), static_cast<int>(row.name.size()))),
              nullptr)
        << row.name;
  QTabWidget* palette = Strip().palette();
  EXPECT_EQ(palette->objectName(), "SSTab1");
  QStringList tabs;
  for (int i = 0; i < palette->count(); ++i) tabs << palette->tabText(i);
  EXPECT_EQ(tabs, (QStringList{"Character", "Paragraph", "Tables", "Forms", "Lists", "Custom"}));
  EXPECT_EQ(palette->currentWidget()->objectName(), "pageForms");
  EXPECT_EQ(Strip().objectName(), "Picture1");
  EXPECT_EQ(Tips().timer()->objectName(), "Timer1");
  EXPECT_EQ(Tips().timer()->interval(), 400);
  EXPECT_FALSE(Tips().timer()->isActive());
  EXPECT_FALSE(Box().isVisible());
  EXPECT_EQ(Box().palette().color(QPalette::Base), QColor(255, 255, 192));
  // Text faces are shown as written.
  EXPECT_EQ(Button("SSCommand31")->text(), "<!- ->");
  EXPECT_EQ(Button("SSCommand25(1)")->text(), "TABLE");
  EXPECT_FALSE(Button("SSCommand13")->icon().isNull());
}

TEST_F(ToolbarStripTest, TheTooltipFollowsTheMouseFromNewToOpenAtTheNextTick) {
  MoveOver(Button("SSCommand13"));
  EXPECT_EQ(Tips().TooltipTarget(), 1);
  EXPECT_TRUE(Tips().timer()->isActive());
  EXPECT_FALSE(Box().isVisible()) << "nothing before the first tick";
  // Stands in for the timer running out, so the test needs no waiting.
  Tips().Tick();
  ASSERT_TRUE(Box().isVisible());
  EXPECT_EQ(Box().text(), "New");
  EXPECT_EQ(Box().pos(), Expected("SSCommand13"));
  // Kept to show that moving to the next button leaves the box in place until the next tick.
  const QPoint underNew = Box().pos();

  MoveOver(Button("SSCommand14"));
  EXPECT_EQ(Tips().TooltipTarget(), 2);
  EXPECT_TRUE(Box().isVisible()) << "moving on does not hide it";
  EXPECT_EQ(Box().pos(), underNew) << "it moves at the tick, not before";
  Tips().Tick();
  EXPECT_EQ(Box().text(), "Open");
  EXPECT_EQ(Box().pos(), Expected("SSCommand14"));
  EXPECT_GT(Box().x(), underNew.x());
}

TEST_F(ToolbarStripTest, EveryTooltipStandsWhereItsButtonsGeometryPutsIt) {
  Strip().BuildAllPages();
  const double perX = 1440.0 / Strip().logicalDpiX();
  for (const TooltipRow& row : TooltipRows()) {
    const std::string name(row.button);
    SCOPED_TRACE(name);
    QToolButton* b = Button(name);
    ASSERT_NE(b, nullptr);
    // The page must be in front before the mouse moves, or the button has no visible place to put
    // a tooltip at.
    ShowPageOf(b);
    MoveOver(b);
    Tips().Tick();
    ASSERT_TRUE(Box().isVisible());
    EXPECT_EQ(Box().text().toStdString(), row.text);
    EXPECT_EQ(Box().pos(), Expected(name));
    // The table's width, or wider where the text would not fit in it.
    const int tableWidth = static_cast<int>(std::lround(row.widthTwips / perX));
    const int textWidth = Box().fontMetrics().horizontalAdvance(Box().text());
    EXPECT_GE(Box().width(), tableWidth);
    EXPECT_GT(Box().width(), textWidth);
    // A box wider than the table says is allowed only to fit its text, with less than 40 pixels to
    // spare.
    if (Box().width() > tableWidth) {
      EXPECT_LT(Box().width(), textWidth + 40);
    }
  }
}

TEST_F(ToolbarStripTest, ClickingBoldKeepsTheTooltipAndInsertHypertextPutsItAway) {
  Strip().BuildAllPages();
  ScintillaEditSurface& ed = Active().editor();
  ed.SetText("one word");
  // Selects "word", the four characters after "one ", so the click has something to wrap in the
  // bold tags.
  ed.SetSelStart(4);
  ed.SetSelLength(4);
  Strip().palette()->setCurrentWidget(Button("SSCommand7")->parentWidget());
  MoveOver(Button("SSCommand7"));
  Tips().Tick();
  Button("SSCommand7")->click();
  EXPECT_EQ(ed.Text(), "one <B>word</B>");
  EXPECT_TRUE(Box().isVisible());
  EXPECT_TRUE(Tips().timer()->isActive());

  // Answers the dialog with Cancel whenever it comes up. The tooltip goes away even so, and its
  // timer stops.
  prompts.everyDialog["LINKTEXT"] = [](DialogModel&) { return false; };
  MoveOver(Button("SSCommand18"));
  Tips().Tick();
  EXPECT_EQ(Box().text(), "Insert Hypertext");
  Button("SSCommand18")->click();
  EXPECT_EQ(prompts.dialogsRun.back(), "LINKTEXT");
  EXPECT_FALSE(Box().isVisible());
  EXPECT_FALSE(Tips().timer()->isActive());
}

TEST_F(ToolbarStripTest, MovingOverTheseHidesTheTooltip) {
  QWidget* page = Strip().palette()->currentWidget();
  QStatusBar* bar = window->statusBar();
  // `message` is what the panel must show after the move. "unchanged" is the marker set just
  // before it, so that row proves the move left the message alone, while an empty text means it
  // was cleared.
  const struct {
    const char* what;
    QWidget* widget;
    QPoint at;
    std::string message;
  } cases[] = {
      {"the strip's background", &Strip(), QPoint(Strip().width() - 5, 5), "Press F1 for Help"},
      {"the palette's background", page, QPoint(page->width() - 5, page->height() / 2), "Press F1 for Help"},
      {"the status bar", bar, QPoint(5, 5), ""},
      {"the message panel", window->findChild<QLabel*>("Panel3D2"), QPoint(5, 5), ""},
      {"the tooltip itself", &Box(), QPoint(3, 3), "unchanged"},
      {"a document", Active().editor().viewport(), QPoint(10, 10), "Press F1 for Help"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MoveOver(Button("SSCommand13"));
    Tips().Tick();
    ASSERT_TRUE(Box().isVisible());
    // Set after the tooltip is up and right before the move, so that any other text afterwards is
    // the move's doing.
    window->ShowMessage("unchanged");
    MoveOver(c.widget, c.at);
    EXPECT_FALSE(Box().isVisible());
    EXPECT_FALSE(Tips().timer()->isActive());
    EXPECT_EQ(Message(), c.message);
  }
  // A move over a button passes on to the page behind it, which must not
  // take it for its background.
  MoveOver(Button("SSCommand26(3)"));
  // The tooltip would be gone here if the page had treated the move as its own.
  Tips().Tick();
  EXPECT_TRUE(Box().isVisible());
}

TEST_F(ToolbarStripTest, UserButtonsTakeTheirCaptionsWheneverPreferencesLoad) {
  const std::string longCaption(10000, 'W');
  // The setting numbers run four ahead of the button indexes: ButtonText4 belongs to Command1(0)
  // and ButtonText5 to Command1(1).
  settings.Write("Toolbox", "ButtonText4", longCaption);
  settings.Write("Toolbox", "ButtonText5", "R&D");
  settings.Write("Toolbox", "ButtonInsText4", std::string(10000, 'x'));
  // Loaded before the Custom page is first shown, the captions wait for it.
  window->LoadPreferences();
  Strip().BuildAllPages();
  QToolButton* first = Button("Command1(0)");
  EXPECT_TRUE(first->text().startsWith("WWW"));
  EXPECT_TRUE(first->text().endsWith(QChar(0x2026))) << "cut short with an ellipsis";
  // The caption must not set the width: 10000 letters at full length would push the strip far
  // beyond the window.
  EXPECT_LT(first->sizeHint().width(), 200);
  EXPECT_LT(Strip().sizeHint().width(), 1600);
  // Qt takes a single "&" in a button's text as the mark of an access key, so it is doubled to be
  // shown.
  EXPECT_EQ(Button("Command1(1)")->text(), "R&&D") << "shown as typed, not as an access key";

  ScintillaEditSurface& ed = Active().editor();
  ed.SetText("");
  Strip().palette()->setCurrentWidget(first->parentWidget());
  first->click();
  // Only the caption is cut; the text to insert goes in at full length.
  EXPECT_EQ(ed.Text(), std::string(10000, 'x'));
}

TEST_F(ToolbarStripTest, WithNoDocumentOnlyNewAndOpenWorkAndNothingComplains) {
  Strip().BuildAllPages();
  window->CloseAllDocuments();
  // Lets the events of the closing windows be handled before the button states are read.
  QApplication::processEvents();
  for (const CommandRow& row : CommandRowsOf(CommandBar::Toolbar)) {
    if (row.kind != RowKind::Action) continue;
    const std::string name(row.name);
    QToolButton* b = Button(name);
    EXPECT_EQ(b->isEnabled(), name == "SSCommand13" || name == "SSCommand14") << name;
    // These two are enabled, and a click would open a document or a dialog in the middle of the
    // loop.
    if (name == "SSCommand13" || name == "SSCommand14") continue;
    ShowPageOf(b);
    // Qt ignores click() on a disabled button, so no command may run; the empty message and dialog
    // lists below confirm it.
    b->click();
    // A disabled button shows no tooltip: the mouse is over the background.
    MoveOver(b);
    Tips().Tick();
    EXPECT_FALSE(Box().isVisible()) << name;
  }
  // Changing pages must not run anything either while there is no document.
  for (int i = 0; i < Strip().palette()->count(); ++i) Strip().palette()->setCurrentIndex(i);
  EXPECT_FALSE(state.DocumentStates.AnyDocumentOpen());
  EXPECT_TRUE(prompts.MessageTexts().empty());
  EXPECT_TRUE(prompts.dialogsRun.empty());

  // New makes a page, and the buttons come back to life.
  prompts.everyDialog["BGCOLOR"] = [](DialogModel&) { return false; };
  Button("SSCommand13")->click();
  EXPECT_TRUE(state.DocumentStates.AnyDocumentOpen());
  EXPECT_TRUE(Button("SSCommand7")->isEnabled());
  EXPECT_TRUE(Button("SSCommand16")->isEnabled());
}

TEST_F(ToolbarStripTest, AButtonWhoseCommandIsNotThereYetStaysDisabled) {
  Strip().BuildAllPages();
  for (const CommandRow& row : CommandRowsOf(CommandBar::Toolbar)) {
    if (row.kind != RowKind::Action) continue;
    // With a document open, a button is enabled exactly when a handler is registered for its
    // command. This holds for new commands without a list to keep up here.
    EXPECT_EQ(Button(std::string(row.name))->isEnabled(), window->handlers().Has(row.command)) << row.name;
  }
}

}  // namespace
}  // namespace qm
