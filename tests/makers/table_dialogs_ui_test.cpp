// Table Properties and the Table Maker as the user meets them, opened
// through the prompts the way "&Table Maker..." opens them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "makers/maker_dialogs.h"
#include "makers/table_dialogs.h"
#include "makers/table_settings.h"
#include "support/builder_dialogs_fixture_ui.h"

namespace qm {
namespace {

// The event goes straight to the given widget and is handled before the call returns, wherever the
// focus is. Only the press is sent, no release.
void Key(QWidget* w, int key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
}

// Types the characters one key at a time.
void Type(QWidget* w, const QString& text) {
  // Qt numbers its letter keys by their capitals, so the key code is upper case while the text
  // keeps the case typed. Every key goes to `w` even if the first one moves the focus, so tests
  // type one character into the grid and the rest into the text field.
  for (QChar c : text) Key(w, c.toUpper().unicode(), QString(c));
}

template <typename W = QLineEdit>
W* Find(QWidget& dialog, const char* name) {
  // Looks for both the object name and the widget type, so a field of another type counts as not
  // found. The failure is recorded but null is still returned to the caller.
  W* w = dialog.findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

class TableDialogsTest : public BuilderDialogsFixture {
 protected:
  TableDialogsTest() {
    RegisterMakerDialogs(dialogs, ws);
    UseRealDialogs({"TableSizeForm", "HTMLTable"});
    ws.CreateDocumentWindow(1, "Untitled:1").SetText("ab");
    ws.ActiveEditor()->SetSelStart(1);
  }

  // Table Properties with the counts typed (and `more` for other fields),
  // continued; `inside` then gets the Table Maker.
  void Maker(const QString& rows, const QString& columns, const std::function<void(QWidget&)>& inside,
             const std::function<void(QWidget&)>& more = nullptr) {
    // Without this flag a Table Maker that never opened would let the test pass, because none of
    // the checks in `inside` would have run.
    bool reached = false;
    Open("mnuTableMaker", [&](QWidget& props) {
      Find(props, "Text1")->setText(rows);
      Find(props, "Text2")->setText(columns);
      if (more) more(props);
      // Has to be queued before the click: the click opens the Table Maker and does not return
      // until that is closed, and the timer fires in the event loop running meanwhile. This is
      // also why capturing by reference works here.
      QTimer::singleShot(0, [&] {
        QWidget* maker = QApplication::activeModalWidget();
        // A failed ASSERT leaves only this lambda, so `reached` stays false and the check at the
        // end fails too.
        ASSERT_NE(maker, nullptr);
        ASSERT_EQ(maker->objectName(), "HTMLTable");
        reached = true;
        inside(*maker);
        // A Table Maker left open would keep its event loop running and the test would hang.
        if (maker->isVisible()) maker->close();
      });
      Find<QPushButton>(props, "Command1")->click();
    });
    EXPECT_TRUE(reached);
  }
  // The attributes are put directly behind the tag name, so they must bring their own leading
  // blank.
  static std::string Cell(const char* attributes, const char* text, const char* tag = "TD") {
    return std::string("                <") + tag + attributes + ">" + text + "</" + tag + ">\r\n";
  }
  // Each row is its cells joined together, each with its own line end. The closing tag has none,
  // as the text of the document follows it directly.
  static std::string Table(const std::string& start, const std::vector<std::string>& rows) {
    std::string t = start + "\r\n";
    for (const std::string& row : rows) t += "        <TR>\r\n" + row + "        </TR>\r\n";
    return t + "</TABLE>";
  }
};

TEST_F(TableDialogsTest, TablePropertiesEnablesCaptionAlignmentAndBorderRowsAsTheyApply) {
  Open("mnuTableMaker", [&](QWidget& d) {
    EXPECT_EQ(d.objectName(), "TableSizeForm");
    EXPECT_EQ(d.windowTitle(), "Table Properties");
    EXPECT_EQ(d.focusWidget(), Find(d, "Text1"));
    auto* top = Find<QRadioButton>(d, "Option1");
    EXPECT_FALSE(top->isEnabled());
    EXPECT_FALSE(top->isChecked());
    EXPECT_FALSE(Find(d, "Text4")->isEnabled());
    for (const char* name : {"Text8", "Text9", "Text10"}) {
      EXPECT_FALSE(Find(d, name)->isEnabled()) << name;
      EXPECT_EQ(Find(d, name)->maxLength(), 6);
    }
    EXPECT_EQ(Find<QComboBox>(d, "Combo1")->count(), 10);
    EXPECT_EQ(Find<QComboBox>(d, "Combo1")->currentText(), "");
    // The caption alignment follows the caption text at every change, so clearing the text
    // disables it again.
    Find(d, "Text3")->setText("c");
    EXPECT_TRUE(top->isEnabled());
    Find(d, "Text3")->clear();
    EXPECT_FALSE(top->isEnabled());
    // Ticking the border does two things: it enables the size and colour fields, and it moves the
    // focus to the size.
    Find<QCheckBox>(d, "Check1")->setChecked(true);
    EXPECT_TRUE(Find(d, "Text4")->isEnabled());
    EXPECT_TRUE(Find(d, "Text9")->isEnabled());
    EXPECT_EQ(d.focusWidget(), Find(d, "Text4"));
    Key(Find(d, "Text4"), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible()) << "Enter runs nothing here";
    Key(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(ws.prompts.dialogsRun, std::vector<std::string>{"TableSizeForm"});
  EXPECT_EQ(Text(), "ab");
}

TEST_F(TableDialogsTest, ARefusedCountKeepsTheDialogOpenWithTheFieldFocused) {
  Open("mnuTableMaker", [&](QWidget& d) {
    // The case that is accepted has to come last, because it closes the dialog that the others
    // need open.
    const struct {
      const char* rows;
      const char* columns;
      const char* focus;
    } cases[] = {{"51", "51", "Text1"}, {"5", "5x", "Text2"}, {"-3", "2", "Text1"}, {"2", "abc.", "Text2"}};
    for (const auto& c : cases) {
      Find(d, "Text1")->setText(c.rows);
      Find(d, "Text2")->setText(c.columns);
      // Moves the focus away from both count fields, so that finding it in one of them afterwards
      // is the work of the refusal.
      Find(d, "Text5")->setFocus();
      const bool last = std::string(c.columns) == "abc.";
      // Queued before the click, which blocks while the Table Maker is open; closing that lets the
      // click return.
      if (last) QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });  // the Table Maker
      Find<QPushButton>(d, "Command1")->click();
      if (last) {
        // "abc." starts with no number: ten columns, and the dialog goes on.
        EXPECT_FALSE(d.isVisible());
        break;
      }
      EXPECT_TRUE(d.isVisible()) << c.rows << " " << c.columns;
      EXPECT_EQ(d.focusWidget(), Find(d, c.focus)) << c.rows << " " << c.columns;
    }
  });
  // One message for each refused case and none for the last. The first case has both counts too
  // high, yet only the rows are reported.
  ASSERT_EQ(ws.prompts.MessageTexts().size(), 3u);
  EXPECT_EQ(ws.prompts.MessageTexts()[0], "The maximum number of table rows is 50.");
  EXPECT_EQ(ws.Record<TableSettings>().columns, 10);
}

TEST_F(TableDialogsTest, TypingIntoTheGridFillsTheCellsAndDoneWritesTheTable) {
  Maker("2", "2", [&](QWidget& d) {
    EXPECT_EQ(d.windowTitle(), "Table Maker");
    auto* grid = Find<QTableWidget>(d, "Grid1");
    auto* text = Find(d, "Text1");
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->columnCount(), 2);
    // Sections are counted from 0 but labelled from 1, so section 1 reads "2".
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "2");
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 0);
    EXPECT_EQ(d.focusWidget(), grid);
    // A character over the grid starts the cell afresh in "Cell Text:".
    Type(grid, "x");
    EXPECT_EQ(text->text(), "x");
    EXPECT_EQ(d.focusWidget(), text);
    // The focus has moved to the text field, so the next character is typed there and is added to
    // the "x".
    Type(text, "y");
    // Enter goes down one row in the same column, and the field then shows the text of the new
    // cell, which is empty.
    Key(text, Qt::Key_Return);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(text->text(), "");
    Type(text, "<c>");
    Key(text, Qt::Key_Return);  // the last row: Enter stays
    EXPECT_EQ(grid->currentRow(), 1);
    grid->setCurrentCell(0, 0);
    EXPECT_EQ(text->text(), "xy");
    Type(grid, "Q");  // replaces the old text entirely
    EXPECT_EQ(text->text(), "Q");
    // The focus is in the text field after the "Q"; it is put back so that the next character
    // again starts in the grid.
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    Type(grid, "\"");
    Type(text, "q\"");
    grid->setCurrentCell(1, 1);
    EXPECT_EQ(grid->item(0, 0)->text(), "Q");
    EXPECT_EQ(grid->item(1, 0)->text(), "<c>");
    EXPECT_EQ(d.findChild<QPushButton*>("Command1")->text(), "&Done");
    Find<QPushButton>(d, "Command1")->click();
    EXPECT_FALSE(d.isVisible());
  });
  // The angle brackets and quotes of the cells are written exactly as they were typed.
  EXPECT_EQ(Text(), "a" + Table("<TABLE>", {Cell("", "Q") + Cell("", "\"q\""), Cell("", "<c>") + Cell("", "")}) + "b");
  ws.Run("mnuUndo");
  EXPECT_EQ(Text(), "ab");
}

TEST_F(TableDialogsTest, ARangeTakesTheFieldsButTypedFontNamesReachOnlyTheCurrentCell) {
  Maker("2", "3", [&](QWidget& d) {
    auto* grid = Find<QTableWidget>(d, "Grid1");
    grid->setCurrentCell(0, 0);
    // Extends the selection to four cells without moving the current cell, which stays at the top
    // left.
    grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    Find(d, "Text5")->setText("2");
    Find(d, "Text6")->setText("GGGGGG");
    // Setting the edit text acts as typing, not as picking from the list. A typed font name or
    // horizontal alignment stays with the current cell, while the vertical alignment typed next
    // reaches the whole range.
    Find<QComboBox>(d, "Combo3")->setEditText("Times New Roman");
    Find<QComboBox>(d, "Combo2")->setEditText("Top");
    Find<QComboBox>(d, "Combo1")->setEditText("Left");  // typed: the current cell only
    Find<QCheckBox>(d, "Check1")->setChecked(true);
    // Typing in "Cell Text:" shrinks the selection to the current cell.
    Type(Find(d, "Text1"), "a");
    EXPECT_EQ(grid->selectedRanges().size(), 1);
    EXPECT_EQ(grid->selectedRanges().front().rowCount(), 1);
    EXPECT_EQ(grid->selectedRanges().front().columnCount(), 1);
    // A single cell loads its properties into the fields.
    grid->setCurrentCell(1, 1);
    // This cell was in the range but was not the current one, so it has the row span and the
    // header tick but neither font nor alignment.
    EXPECT_EQ(Find(d, "Text5")->text(), "2");
    EXPECT_EQ(Find<QComboBox>(d, "Combo3")->currentText(), "");
    EXPECT_EQ(Find<QComboBox>(d, "Combo1")->currentText(), "");
    EXPECT_TRUE(Find<QCheckBox>(d, "Check1")->isChecked());
    // Outside the range, so the fields are emptied again and do not keep the values of the
    // previous cell.
    grid->setCurrentCell(1, 2);
    EXPECT_EQ(Find(d, "Text5")->text(), "");
    EXPECT_FALSE(Find<QCheckBox>(d, "Check1")->isChecked());
    Find<QPushButton>(d, "Command1")->click();
  });
  // What the three range cells other than the current one carry: everything set above except the
  // typed font and the typed alignment.
  const char* range = " ROWSPAN=2 VALIGN=Top BGCOLOR=GGGGGG";
  // The font tag of the first cell is passed through the attributes without its closing bracket,
  // because Cell adds one, and its end tag comes with the text.
  EXPECT_EQ(Text(),
            "a" +
                Table("<TABLE>", {Cell(" ROWSPAN=2 ALIGN=Left VALIGN=Top BGCOLOR=GGGGGG><FONT FACE=\"Times New Roman\"",
                                       "a</FONT>", "TH") +
                                      Cell(range, "", "TH") + Cell("", ""),
                                  Cell(range, "", "TH") + Cell(range, "", "TH") + Cell("", "")}) +
                "b");
}

TEST_F(TableDialogsTest, BorderColoursOnlyForABorderedTable) {
  Maker("1", "1", [&](QWidget& d) {
    // The three border colours need a border, while the background colour in Text6 is open to any
    // table.
    for (const char* name : {"Text7", "Text8", "Text9"}) EXPECT_FALSE(Find(d, name)->isEnabled()) << name;
    EXPECT_TRUE(Find(d, "Text6")->isEnabled());
    EXPECT_EQ(Find(d, "Text6")->maxLength(), 6);
    EXPECT_GT(Find<QComboBox>(d, "Combo3")->count(), 0) << "the installed fonts";
    EXPECT_EQ(Find<QComboBox>(d, "Combo4")->count(), 7);
    Find<QPushButton>(d, "Command1")->click();  // Done on an untouched grid
  });
  // Also the expected text after the second run, which is cancelled and so must leave the document
  // as the first run made it.
  const std::string empty = "a" + Table("<TABLE>", {Cell("", "")}) + "b";
  EXPECT_EQ(Text(), empty);
  Maker(
      "1", "1",
      [&](QWidget& d) {
        for (const char* name : {"Text7", "Text8", "Text9"}) EXPECT_TRUE(Find(d, name)->isEnabled()) << name;
        Key(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
      },
      [](QWidget& props) { Find<QCheckBox>(props, "Check1")->setChecked(true); });
  EXPECT_EQ(Text(), empty) << "Escape is Cancel";
}

TEST_F(TableDialogsTest, LongTextsAndResizesAreRefusedWithMessages) {
  Maker("3", "1", [&](QWidget& d) {
    auto* grid = Find<QTableWidget>(d, "Grid1");
    auto* text = Find(d, "Text1");
    // 300 characters are cut to 255, with one message.
    text->setText(QString(300, 'x'));
    EXPECT_EQ(grid->item(0, 0)->text().size(), 255);
    grid->setCurrentCell(2, 0);
    text->setText("third");
    // Gives the third row's cell a column span. The text of that row is lost below when the grid
    // shrinks, but the span is not.
    Find(d, "Text4")->setText("4");
    // Each of these is refused with a message of its own and leaves the three rows alone; 0.4 is
    // refused because it rounds to zero.
    for (const char* count : {"51", "-3", "0.4"}) {
      Find(d, "Text2")->setText(count);
      EXPECT_EQ(grid->rowCount(), 3) << count;
    }
    Find(d, "Text2")->setText("5x");  // not a number yet: nothing
    // Shrinking drops the texts of the removed rows and brings the current cell up from the third
    // row to the first, where it stays when the grid grows again.
    Find(d, "Text2")->setText("1");
    EXPECT_EQ(grid->rowCount(), 1);
    Find(d, "Text2")->setText("3");
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->item(2, 0), nullptr) << "the text is gone";
    Find(d, "Text3")->setText("2");
    EXPECT_EQ(grid->columnCount(), 2);
    Find<QPushButton>(d, "Command1")->click();
  });
  // One message for the long text and three for the refused counts; the unfinished "5x" adds none.
  EXPECT_EQ(
      ws.prompts.MessageTexts(),
      (std::vector<std::string>{
          "The maximum number of characters in each cell is 255.", "The number of table rows must be from 1 to 50.",
          "The number of table rows must be from 1 to 50.", "The number of table rows must be from 1 to 50."}));
  const std::string x255(255, 'x');
  EXPECT_EQ(Text(), "a" +
                        Table("<TABLE>", {Cell("", x255.c_str()) + Cell("", ""), Cell("", "") + Cell("", ""),
                                          Cell(" COLSPAN=4", "") + Cell("", "")}) +
                        "b")
      << "the third row keeps its span after shrinking and growing";
}

TEST_F(TableDialogsTest, ACellIsNeverCutInsideAReferenceAndTheCutIsSaid) {
  const QString euro(QChar(0x20AC));
  Maker("3", "1", [&](QWidget& d) {
    auto* grid = Find<QTableWidget>(d, "Grid1");
    auto* text = Find(d, "Text1");
    // 255 characters, but the euro sign takes seven bytes as "&#8364;".
    text->setText(QString(254, 'a') + euro);
    // Room for one byte is left after 254 letters, and the reference needs seven, so it is dropped
    // whole and the cell ends at 254.
    EXPECT_EQ(grid->item(0, 0)->text(), QString(254, 'a'));
    grid->setCurrentCell(1, 0);
    // 248 + 7 = 255, exactly the limit.
    text->setText(QString(248, 'b') + euro);  // just fits: nothing to say
    grid->setCurrentCell(2, 0);
    // 250 + 7 + 1 = 258 is too long. Five bytes are left, too few for the reference, so the cut
    // falls before it, and the "d" goes too although it alone would fit.
    text->setText(QString(250, 'c') + euro + "d");
    Find<QPushButton>(d, "Command1")->click();
  });
  EXPECT_EQ(ws.prompts.MessageTexts(),
            (std::vector<std::string>{"The cell text was too long and its end was cut off.",
                                      "The cell text was too long and its end was cut off."}));
  EXPECT_EQ(Text(), "a" +
                        Table("<TABLE>", {Cell("", std::string(254, 'a').c_str()),
                                          Cell("", (std::string(248, 'b') + "&#8364;").c_str()),
                                          Cell("", std::string(250, 'c').c_str())}) +
                        "b");
}

TEST_F(TableDialogsTest, TheCurrentCellOfARangeIsMarked) {
  Maker("2", "3", [&](QWidget& d) {
    auto* grid = Find<QTableWidget>(d, "Grid1");
    grid->setCurrentCell(0, 1);
    // Six cells are selected, while the current one stays in the middle of the upper row.
    grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 2), true);
    Find(d, "Text1")->setFocus();  // where a click in the grid sends the keys
    // The viewport is grabbed, not the whole grid, because visualRect gives its positions in
    // viewport coordinates.
    const QImage image = grid->viewport()->grab().toImage();
    // Negative offsets count from the far edge: in a cell that starts at 100 and is 80 wide, -2
    // reads the pixel at 178, next to the last one.
    auto at = [&](int row, int column, int dx, int dy) {
      const QRect cell = grid->visualRect(grid->model()->index(row, column));
      return image.pixelColor(cell.left() + (dx < 0 ? cell.width() + dx : dx),
                              cell.top() + (dy < 0 ? cell.height() + dy : dy));
    };
    // A selected cell that is not the current one gives the colour to compare with.
    const QColor selected = at(1, 2, 10, 10);
    EXPECT_EQ(at(0, 0, 10, 10), selected) << "the rest of the range looks alike";
    EXPECT_NE(at(0, 1, 10, 10), selected) << "the current cell stands out";
    // Reads one point near each of the four edges; each must differ from the inside of the same
    // cell, which shows a frame and not just another fill.
    for (const auto& [dx, dy] : {std::pair{0, 10}, std::pair{-2, 10}, std::pair{10, 0}, std::pair{10, -2}})
      EXPECT_NE(at(0, 1, dx, dy), at(0, 1, 10, 10)) << "framed at " << dx << "," << dy;
    Key(&d, Qt::Key_Escape);
  });
}

TEST_F(TableDialogsTest, TheViewScrollBarsByKeyboard) {
  Maker("2", "2", [&](QWidget& d) {
    auto* grid = Find<QTableWidget>(d, "Grid1");
    auto* heights = Find<QScrollBar>(d, "VScroll1");
    auto* widths = Find<QScrollBar>(d, "HScroll1");
    // An ASSERT, because the Tab order below means nothing if the focus starts elsewhere.
    ASSERT_EQ(d.focusWidget(), grid);
    Key(grid, Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), heights) << "Tab goes from the grid to the row heights";
    Key(heights, Qt::Key_Down);
    EXPECT_EQ(heights->value(), 110);
    // The bar counts in units of 1440 to the inch, and the division drops the fraction: at 96 dots
    // per inch 110 gives 7 pixels. The second row is measured although the current cell is in the
    // first.
    EXPECT_EQ(grid->rowHeight(1), 110 * d.logicalDpiY() / 1440);
    Key(heights, Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), widths);
    Key(widths, Qt::Key_Right);
    Key(widths, Qt::Key_PageDown);
    // One small step and one page together reach 600, which is 40 pixels at 96 dots per inch.
    EXPECT_EQ(widths->value(), 600);
    EXPECT_EQ(grid->columnWidth(0), 600 * d.logicalDpiX() / 1440);
    Key(&d, Qt::Key_Escape);
  });
}

TEST_F(TableDialogsTest, InsertImagePutsTheTagIntoTheCellAndACancelChangesNothing) {
  ws.appState.preferences.ImageDirectory = "/pics";
  // The answers are used in order: the first request gets a file, the second is cancelled.
  ws.prompts.files.push_back(std::string("/web/img/Logo.GIF"));
  ws.prompts.files.push_back(std::nullopt);
  Maker("1", "1", [&](QWidget& d) {
    Find(d, "Text1")->setText("see ");
    Find<QPushButton>(d, "Command3")->click();
    // The tag goes behind the text already there, with the file name in lower case and without its
    // folder.
    EXPECT_EQ(Find(d, "Text1")->text(), "see <IMG SRC=\"logo.gif\">");
    Find<QPushButton>(d, "Command3")->click();
    EXPECT_EQ(Find(d, "Text1")->text(), "see <IMG SRC=\"logo.gif\">");
    Find<QPushButton>(d, "Command1")->click();
  });
  ASSERT_EQ(ws.prompts.fileRequests.size(), 2u);
  EXPECT_EQ(ws.prompts.fileRequests[0].startFolder, "/pics");
  EXPECT_EQ(ws.prompts.fileRequests[0].filterIndex, 2);
  // The second request starts in the folder of the first file, because choosing a file also
  // updates the preference. The cancelled request leaves that preference as it is.
  EXPECT_EQ(ws.prompts.fileRequests[1].startFolder, "/web/img");
  EXPECT_EQ(ws.appState.preferences.ImageDirectory, "/web/img");
  EXPECT_EQ(Text(), "a" + Table("<TABLE>", {Cell("", "see <IMG SRC=\"logo.gif\">")}) + "b");
}

TEST_F(TableDialogsTest, ADoubleClickOnTheBackgroundResetsSpansAndHeaderForTheSelection) {
  Maker("1", "2", [&](QWidget& d) {
    auto* grid = Find<QTableWidget>(d, "Grid1");
    // Set while only the first cell is selected, so the span, the header and the alignment belong
    // to that cell alone.
    Find(d, "Text4")->setText("2");
    Find<QCheckBox>(d, "Check1")->setChecked(true);
    Find<QComboBox>(d, "Combo2")->setEditText("Bottom");
    grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 1), true);
    // Sent to the dialog itself, so no child widget gets it first and it counts as a double click
    // on the background.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&d, &dbl);
    EXPECT_EQ(Find(d, "Text4")->text(), "");
    EXPECT_FALSE(Find<QCheckBox>(d, "Check1")->isChecked());
    auto* valign = Find<QComboBox>(d, "Combo2");
    EXPECT_EQ(valign->itemText(1), "Middle");
    // The reset covers the spans and the header only; the vertical alignment survives and is the
    // one attribute left in the table below.
    EXPECT_EQ(valign->currentText(), "Bottom");
    Find<QPushButton>(d, "Command1")->click();
  });
  EXPECT_EQ(Text(), "a" + Table("<TABLE>", {Cell(" VALIGN=Bottom", "") + Cell("", "")}) + "b");
}

}  // namespace
}  // namespace qm
