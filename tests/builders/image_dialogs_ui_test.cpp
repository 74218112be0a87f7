// Insert Inline Image, Advanced Inline Image and UseMap as the user meets
// them, opened through the prompts the way their menu items open them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "builders/builder_dialogs.h"
#include "builders/image_dialogs.h"
#include "builders/image_map_builder.h"
#include "builders/image_map_state.h"
#include "support/builder_dialogs_fixture_ui.h"

namespace qm {
namespace {

// Delivers a bare key press straight to the widget, whether or not it has the focus. The handler
// has run by the time this returns, so a test can check right away whether the dialog closed.
void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}
void Enter(QWidget* w) { Key(w, Qt::Key_Return); }

// Looks a child up by object name and type; the default type suits the plain text boxes. A miss is
// recorded with the name, but the test goes on with a null pointer, so the message appears just
// ahead of the failed use. The type has to fit too: asking for a QLineEdit under a combo box's
// name finds nothing.
template <typename W = QLineEdit>
W* Find(QWidget& dialog, const char* name) {
  W* w = dialog.findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// An editable combo box has the focus through itself or its text box.
bool Focused(QWidget& dialog, QComboBox* combo) {
  return dialog.focusWidget() == combo || dialog.focusWidget() == combo->lineEdit();
}

// Start 4 and length 8 select "logo.gif" in "see logo.gif here", so the image dialog opens with a
// file name already chosen, and an inserted tag replaces exactly that word.
class ImageDialogsTest : public BuilderDialogsFixture {
 protected:
  ImageDialogsTest() {
    RegisterBuilderDialogs(dialogs, ws);
    UseRealDialogs({"LinkGraph", "Video", "UseMap"});
    EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
    ed.SetText("see logo.gif here");
    ed.SetSelStart(4);
    ed.SetSelLength(8);
  }
  // Sets the length to zero after the start, so that the next insertion goes in at this point and
  // replaces nothing.
  void Caret(long at) {
    ws.ActiveEditor()->SetSelStart(at);
    ws.ActiveEditor()->SetSelLength(0);
  }
  // Opens Advanced Inline Image from the image dialog and hands it over.
  void Advanced(QWidget& image, const std::function<void(QWidget& video)>& inside) {
    // The timer has to be set before the click: the click opens a modal dialog and does not return
    // until that closes, and the timer fires inside the dialog's own event loop. A failed ASSERT
    // leaves just the inner function, so the flag is what tells the outer one that the dialog was
    // really reached.
    bool reached = false;
    QTimer::singleShot(0, [&] {
      QWidget* video = QApplication::activeModalWidget();
      ASSERT_NE(video, nullptr);
      ASSERT_EQ(video->objectName(), "Video");
      reached = true;
      inside(*video);
      // Closes the dialog if the caller's steps left it open; otherwise the click that opened it
      // would never return.
      if (video->isVisible()) video->close();
    });
    Find<QPushButton>(image, "Command4")->click();
    EXPECT_TRUE(reached);
  }
};

TEST_F(ImageDialogsTest, OpensWithTheSelectionAndEverythingElseAtItsDesignState) {
  // Slot 2 of the favourites is expected as item 1 of the link list below, one position lower.
  ws.appState.preferences.FavoriteURLs[2] = "http://b.example/";
  Open("Graphics", [&](QWidget& d) {
    EXPECT_EQ(d.objectName(), "LinkGraph");
    EXPECT_EQ(d.windowTitle(), "Insert Inline Image");
    EXPECT_EQ(Find(d, "GraphText")->text(), "logo.gif");
    for (const char* empty : {"Text6", "Alt", "Text8", "Text1", "Text2", "Text3", "Text4", "Text5"})
      EXPECT_EQ(Find(d, empty)->text(), "") << empty;
    auto* align = Find<QComboBox>(d, "Combo1");
    EXPECT_FALSE(align->isEditable());
    EXPECT_EQ(align->count(), 10);
    // No item is current at first, which is different from the item "None": it is the state before
    // any choice.
    EXPECT_EQ(align->currentIndex(), -1);
    EXPECT_TRUE(Find<QWidget>(d, "AlignPreview")->isHidden());
    auto* link = Find<QComboBox>(d, "XimageLink");
    EXPECT_EQ(link->currentText(), "http://");
    ASSERT_EQ(link->count(), 15);
    EXPECT_EQ(link->itemText(1), "http://b.example/");
    EXPECT_FALSE(link->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(d, "BrowseLink")->isEnabled());
    Find<QCheckBox>(d, "SSCheck1")->setChecked(true);
    EXPECT_TRUE(link->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(d, "BrowseLink")->isEnabled());
    EXPECT_TRUE(Focused(d, link));
    Find<QCheckBox>(d, "SSCheck1")->setChecked(false);
    EXPECT_FALSE(link->isEnabled());
    Find<QPushButton>(d, "LgraphOK")->click();
  });
  EXPECT_EQ(ws.ActiveEditor()->Text(), "see <IMG SRC=\"logo.gif\"> here");
  // A single undo brings the replaced word back, so removing the selection and inserting the tag
  // count as one step.
  ws.Run("mnuUndo");
  EXPECT_EQ(Text(), "see logo.gif here");
}

TEST_F(ImageDialogsTest, EnterRunsInsertImageInTheListedFieldsOnly) {
  const char* listed[] = {"GraphText", "Text6", "Alt", "Text1", "Text2", "Text3", "Text4", "Text5", "XimageLink"};
  for (const char* field : listed) {
    Caret(0);
    // Emptied on each pass, so that the tag found afterwards can only come from this pass's Enter.
    ws.ActiveEditor()->SetText("");
    Open("Graphics", [&](QWidget& d) {
      Find(d, "GraphText")->setText("a.gif");
      // The link box is disabled unless this is ticked, so it is ticked for that field alone. The
      // address is filled in on each pass but is written just when the box is ticked.
      Find<QCheckBox>(d, "SSCheck1")->setChecked(std::string(field) == "XimageLink");
      Find<QComboBox>(d, "XimageLink")->setEditText("big.gif");
      Enter(Find<QWidget>(d, field));
      EXPECT_FALSE(d.isVisible()) << field;
    });
    // A search and not an exact match, because the pass for XimageLink wraps the image in a link.
    EXPECT_NE(Text().find("<IMG SRC=\"a.gif\">"), std::string::npos) << field;
  }
  // Here the dialog must stay open after Enter. Escape then closes it without writing, so the text
  // from the last listed field is still there at the end.
  for (const char* field : {"Text8", "SSCheck1", "Combo1"}) {
    Open("Graphics", [&](QWidget& d) {
      Find(d, "GraphText")->setText("a.gif");
      Enter(Find<QWidget>(d, field));
      EXPECT_TRUE(d.isVisible()) << "Enter in " << field << " does nothing";
      Key(&d, Qt::Key_Escape);
      EXPECT_FALSE(d.isVisible()) << "Escape closes like Cancel";
    });
  }
  EXPECT_EQ(Text(), "<A HREF=\"big.gif\"><IMG SRC=\"a.gif\"></A>") << "the last Enter run; nothing since";
}

TEST_F(ImageDialogsTest, TheMessagesAndWhereTheFocusGoes) {
  Open("Graphics", [&](QWidget& d) {
    Find(d, "GraphText")->clear();
    Find(d, "Alt")->setFocus();
    Find<QPushButton>(d, "LgraphOK")->click();
    EXPECT_TRUE(d.isVisible());
    // The two messages treat the focus differently: the one for the file leaves it in Alt, while
    // the one for the link moves it to the link box. Alt is given the focus before each press of
    // OK so that the difference shows.
    EXPECT_EQ(d.focusWidget(), Find(d, "Alt")) << "the file message leaves the focus";
    Find(d, "GraphText")->setText("a.gif");
    Find<QCheckBox>(d, "SSCheck1")->setChecked(true);
    Find(d, "Alt")->setFocus();
    // A bare scheme counts as no address, in capitals as well as in small letters.
    Find<QComboBox>(d, "XimageLink")->setEditText("HTTP://");
    Find<QPushButton>(d, "LgraphOK")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(Focused(d, Find<QComboBox>(d, "XimageLink")));
    Find<QPushButton>(d, "CANCELBUT")->click();
  });
  EXPECT_EQ(ws.prompts.MessageTexts(),
            (std::vector<std::string>{
                "Please enter image filename in the box below.",
                "Please enter URL or the filename of an External image or Sound to be linked in the appropriate box"}));
  EXPECT_EQ(Text(), "see logo.gif here");
}

TEST_F(ImageDialogsTest, ThePreviewFollowsEachAlignItem) {
  Open("Graphics", [&](QWidget& d) {
    auto* align = Find<QComboBox>(d, "Combo1");
    auto* preview = Find<QWidget>(d, "AlignPreview");
    auto* neighbor = Find<QLabel>(d, "NeighborText");
    for (int i = 0; i < align->count(); ++i) {
      const QString item = align->itemText(i);
      align->setCurrentIndex(i);
      // "None" hides the whole preview, so the checks on its parts are skipped for it.
      if (item == "None") {
        EXPECT_TRUE(preview->isHidden());
        continue;
      }
      EXPECT_FALSE(preview->isHidden()) << item.toStdString();
      EXPECT_FALSE(Find<QWidget>(d, "BlueBox")->isHidden());
      EXPECT_FALSE(Find<QLabel>(d, "AlignExplanation")->text().isEmpty());
      EXPECT_EQ(Find<QLabel>(d, "RedBoxLabel")->text(), "Red box is an existing image or object on the same line.");
      EXPECT_EQ(Find<QLabel>(d, "BlueBoxLabel")->text(), "Blue box is new image.");
      // Left and Right let text flow around the image and have no neighbour on the same line, so
      // the red box goes and the sample text gets longer to show the wrapping.
      const bool floating = item == "Left" || item == "Right";
      EXPECT_EQ(Find<QWidget>(d, "RedBox")->isHidden(), floating) << item.toStdString();
      EXPECT_EQ(neighbor->text(), floating ? "This is neighboring text and more text." : "This is neighboring text.");
    }
    align->setCurrentIndex(5);  // Right: the image at the right margin, the text to its left
    EXPECT_GT(Find<QWidget>(d, "BlueBox")->x(), neighbor->x());
    align->setCurrentIndex(4);  // Left
    EXPECT_LT(Find<QWidget>(d, "BlueBox")->x(), neighbor->x());
    EXPECT_EQ(Find<QLabel>(d, "AlignExplanation")->text(),
              "Aligns image to the left margin and wraps multiple lines of text next to (to the right of) the image.");
    // Item 3 is Bottom, the last one chosen before OK, so it is the alignment written to the tag.
    // The earlier choices leave no trace.
    align->setCurrentIndex(3);
    EXPECT_EQ(Find<QLabel>(d, "AlignExplanation")->text(),
              "Aligns the bottom of the image with the baseline of the text.");
    Find<QPushButton>(d, "LgraphOK")->click();
  });
  EXPECT_EQ(Text(), "see <IMG SRC=\"logo.gif\" ALIGN=Bottom> here");
}

// The preview takes room only while it shows, and the dialog stays in the
// middle of the screen as it grows and shrinks.
TEST_F(ImageDialogsTest, ThePreviewTakesRoomOnlyWhileShown) {
  Open("Graphics", [&](QWidget& d) {
    // Adds the horizontal and vertical distance between the two centres. Up to 2 pixels are
    // allowed, since a centre in whole pixels can be off by rounding in each direction.
    auto offCentre = [&d] {
      return (d.frameGeometry().center() - d.screen()->availableGeometry().center()).manhattanLength();
    };
    auto* align = Find<QComboBox>(d, "Combo1");
    auto* redLabel = Find<QLabel>(d, "RedBoxLabel");
    // Measured before any choice, because the last check wants exactly this height back once
    // "None" is chosen.
    const int without = d.height();
    align->setCurrentIndex(align->findText("Top"));
    const int with = d.height();
    EXPECT_GT(with, without + 100) << "no empty band while no alignment is chosen";
    EXPECT_LE(offCentre(), 2);
    EXPECT_FALSE(redLabel->isHidden());
    for (const char* floating : {"Left", "Right"}) {
      align->setCurrentIndex(align->findText(floating));
      EXPECT_TRUE(redLabel->isHidden()) << floating << ": the red box's label goes with the red box";
      // The height must not change although the red box and its label are hidden, so the dialog
      // does not jump while the user goes through the alignments.
      EXPECT_EQ(d.height(), with) << floating;
    }
    align->setCurrentIndex(align->findText("Middle"));
    EXPECT_FALSE(redLabel->isHidden());
    align->setCurrentIndex(align->findText("None"));
    EXPECT_EQ(d.height(), without);
    EXPECT_LE(offCentre(), 2);
  });
}

TEST_F(ImageDialogsTest, DoubleClickingTheBackgroundEmptiesTheFiveSizes) {
  Open("Graphics", [&](QWidget& d) {
    // Alt and Text6 are filled along with the five sizes, so that the test also catches a double
    // click that empties too much.
    for (const char* f : {"Text1", "Text2", "Text3", "Text4", "Text5", "Alt", "Text6"}) Find(d, f)->setText("9");
    // The event is built by hand and sent to the dialog itself, so it arrives as a click on the
    // background whatever lies at that point.
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), d.mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&d, &click);
    for (const char* f : {"Text1", "Text2", "Text3", "Text4", "Text5"}) EXPECT_EQ(Find(d, f)->text(), "") << f;
    EXPECT_EQ(Find(d, "Alt")->text(), "9");
    EXPECT_EQ(Find(d, "Text6")->text(), "9");
    EXPECT_EQ(Find(d, "GraphText")->text(), "logo.gif");
  });
}

TEST_F(ImageDialogsTest, TheThreeBrowseButtons) {
  // Two different folders, so that the start folder of each request below shows which preference
  // it came from.
  ws.appState.preferences.ImageDirectory = "/images";
  ws.appState.preferences.WorkingDirectory = "/work";
  Open("Graphics", [&](QWidget& d) {
    // Cancelled before any browse since start-up: the field empties and the
    // next first folder is the file dialog's own.
    ws.prompts.files.push_back(std::nullopt);
    Find<QPushButton>(d, "BrowseImage")->click();
    EXPECT_EQ(Find(d, "GraphText")->text(), "");
    EXPECT_EQ(ws.appState.preferences.ImageDirectory, "");
    // A name that is not UTF-8 goes in byte for byte, its ASCII letters lowered.
    ws.prompts.files.push_back(std::string("/pics/Caf\xE9\xFF.GIF"));
    Find<QPushButton>(d, "BrowseLowRes")->click();
    // The cancelled browse above emptied the image folder, so this request carries no start
    // folder. Choosing a file then stores that file's folder for the next time.
    EXPECT_EQ(ws.prompts.fileRequests.back().startFolder, "");
    EXPECT_EQ(ws.appState.preferences.ImageDirectory, "/pics");
    Find<QCheckBox>(d, "SSCheck1")->setChecked(true);
    ws.prompts.files.push_back(std::string("/work/site/Page.HTM"));
    Find<QPushButton>(d, "BrowseLink")->click();
    EXPECT_EQ(ws.prompts.fileRequests.back().filterIndex, 7);
    // The link browse starts in the working folder and not in /pics, where the last image was
    // found. It still stores the folder of the chosen file as the image folder, so
    // /work/site/Page.HTM would be expected to leave a trace there.
    EXPECT_EQ(ws.prompts.fileRequests.back().startFolder, "/work");
    EXPECT_EQ(Find<QComboBox>(d, "XimageLink")->currentText(), "page.htm");
    EXPECT_EQ(ws.appState.preferences.ImageDirectory, "/work");
    Find(d, "GraphText")->setText("a.gif");
    Find<QPushButton>(d, "LgraphOK")->click();
  });
  // Just the file names reach the tag, without their folders.
  EXPECT_EQ(Text(), "see <A HREF=\"page.htm\"><IMG SRC=\"a.gif\" LOWSRC=\"caf\xE9\xFF.gif\"></A> here");
}

TEST_F(ImageDialogsTest, AdvancedAddsTheClipAndTheMapToThisImageOnly) {
  Open("Graphics", [&](QWidget& d) {
    Advanced(d, [&](QWidget& v) {
      EXPECT_EQ(v.windowTitle(), "Advanced Inline Image");
      EXPECT_EQ(Find<QComboBox>(v, "Combo2")->count(), 11);
      EXPECT_EQ(Find<QComboBox>(v, "Combo2")->itemText(10), "Infinite Loop");
      EXPECT_EQ(Find<QComboBox>(v, "Combo1")->itemText(2), "FileOpen and MouseOver");
      EXPECT_FALSE(Find(v, "Text7")->isEnabled());
      EXPECT_FALSE(Find<QLabel>(v, "Label15")->isEnabled());
      // Text1 is the clip and Text2 its folder; the expected DYNSRC joins them with a slash, as
      // video/intro.avi.
      Find(v, "Text1")->setText("intro.avi");
      Find(v, "Text2")->setText("video");
      Find<QComboBox>(v, "Combo2")->setEditText("2");
      Find<QComboBox>(v, "Combo1")->setEditText("FileOpen");
      Find<QCheckBox>(v, "SSCheck1")->setChecked(true);
      // SSCheck3 is ticked first so that ticking SSCheck2 has something to clear. Below the same
      // is tried the other way round, and SSCheck2 is ticked again at the end, so the tag gets
      // USEMAP.
      Find<QCheckBox>(v, "SSCheck3")->setChecked(true);
      Find<QCheckBox>(v, "SSCheck2")->setChecked(true);
      EXPECT_FALSE(Find<QCheckBox>(v, "SSCheck3")->isChecked()) << "one map kind at a time";
      EXPECT_TRUE(Find(v, "Text7")->isEnabled());
      EXPECT_EQ(v.focusWidget(), Find(v, "Text7"));
      Find(v, "Text7")->setText("nav");
      Enter(Find(v, "Text7"));
      EXPECT_TRUE(v.isVisible()) << "Enter in the map name does nothing";
      Find<QCheckBox>(v, "SSCheck3")->setChecked(true);
      EXPECT_FALSE(Find<QCheckBox>(v, "SSCheck2")->isChecked());
      EXPECT_FALSE(Find(v, "Text7")->isEnabled());
      // Nothing types the name again after this. The expected USEMAP="#nav" shows that the text
      // outlives the time its box was disabled.
      Find<QCheckBox>(v, "SSCheck2")->setChecked(true);
      Enter(Find<QCheckBox>(v, "SSCheck1"));  // on VCR Controls
      EXPECT_FALSE(v.isVisible());
    });
    EXPECT_TRUE(d.isVisible());
    // A cancelled second visit keeps what the first one set.
    Advanced(d, [&](QWidget& v) {
      Find(v, "Text1")->setText("other.avi");
      Find<QPushButton>(v, "Command1")->click();
    });
    Find<QPushButton>(d, "LgraphOK")->click();
  });
  EXPECT_EQ(
      Text(),
      "see <IMG SRC=\"logo.gif\" DYNSRC=\"video/intro.avi\" LOOP=2 START=FileOpen CONTROLS USEMAP=\"#nav\"> here");
  Caret(0);
  Open("Graphics", [&](QWidget& d) {
    Find(d, "GraphText")->setText("b.gif");
    Find<QPushButton>(d, "LgraphOK")->click();
  });
  // The first 22 characters are the 17 of the new tag, then "see " and the "<" of the older image.
  // A clip or map left over from that image would stand before the closing bracket and break the
  // match.
  EXPECT_EQ(Text().substr(0, 22), "<IMG SRC=\"b.gif\">see <") << "the next image starts without them";
}

TEST_F(ImageDialogsTest, AdvancedEnterFieldsAndAMapNameWithoutABox) {
  // Enter accepts the clip in each of these fields, but LgraphOK is never pressed in this loop.
  // The text therefore stays as it was, and the last part, which does press it, shows that c.avi
  // is not carried over.
  for (const char* field : {"Text1", "Text2", "Combo1", "Combo2"}) {
    Open("Graphics", [&](QWidget& d) {
      Advanced(d, [&](QWidget& v) {
        Find(v, "Text1")->setText("c.avi");
        Enter(Find<QWidget>(v, field));
        EXPECT_FALSE(v.isVisible()) << field;
      });
    });
  }
  Open("Graphics", [&](QWidget& d) {
    Advanced(d, [&](QWidget& v) {
      Find<QCheckBox>(v, "SSCheck2")->setChecked(true);
      Find(v, "Text7")->setText("nav");
      // The name is left in the disabled box on purpose: the tick decides whether a map is added,
      // not the text.
      Find<QCheckBox>(v, "SSCheck2")->setChecked(false);
      Find<QPushButton>(v, "Command2")->click();
    });
    Find<QPushButton>(d, "LgraphOK")->click();
  });
  EXPECT_EQ(Text(), "see <IMG SRC=\"logo.gif\"> here") << "a map name alone adds nothing";
}

// Builds on the image fixture, which already makes UseMap a real dialog, but clears its text so
// that the expected map is the whole document.
class UseMapTest : public ImageDialogsTest {
 protected:
  UseMapTest() {
    ws.ActiveEditor()->SetText("");
    Caret(0);
  }
  // The radio buttons are named with their index in brackets, such as Option1(0). A click, unlike
  // setting the state, runs what a user's choice would run.
  static void Shape(QWidget& d, int index) {
    Find<QRadioButton>(d, ("Option1(" + std::to_string(index) + ")").c_str())->click();
  }
  // Fills the coordinate boxes from Text2 upwards, so three values go to Text2, Text3 and Text4.
  // Boxes beyond the list keep what they hold.
  static void Type(QWidget& d, std::initializer_list<const char*> coords) {
    int box = 2;
    for (const char* c : coords) Find(d, ("Text" + std::to_string(box++)).c_str())->setText(c);
  }
  static void Insert(QWidget& d) { Find<QPushButton>(d, "Command3")->click(); }
};

TEST_F(UseMapTest, EachShapeShowsExactlyItsFields) {
  Open("mnuUsemap", [&](QWidget& d) {
    EXPECT_EQ(d.objectName(), "UseMap");
    EXPECT_EQ(d.windowTitle(), "UseMap - Client Side ImageMap");
    EXPECT_EQ(Find<QComboBox>(d, "Combo1")->currentText(), "http://");
    // Until a shape is chosen none of the six coordinate boxes shows.
    for (int box = 2; box <= 7; ++box) EXPECT_TRUE(Find(d, ("Text" + std::to_string(box)).c_str())->isHidden());
    for (size_t s = 0; s < kMapShapes.size(); ++s) {
      Shape(d, static_cast<int>(s));
      // The choice reaches the shared record at once, before anything is inserted.
      EXPECT_EQ(ws.Record<ImageMapState>().MapAreaShape, kMapShapes[s].word);
      for (size_t i = 0; i < 6; ++i) {
        // Field i of a shape belongs to box i + 2, as Text1 is the map's name. A shape with three
        // fields shows Text2 to Text4 and hides Text5 to Text7, each together with its label.
        const std::string n = std::to_string(i + 2);
        const bool shown = i < kMapShapes[s].fieldCount;
        EXPECT_EQ(Find(d, ("Text" + n).c_str())->isHidden(), !shown) << s << " " << n;
        EXPECT_EQ(Find<QLabel>(d, ("Label" + n).c_str())->isHidden(), !shown) << s << " " << n;
        if (shown) {
          EXPECT_EQ(Find<QLabel>(d, ("Label" + n).c_str())->text().toStdString(), kMapShapes[s].fields[i].caption);
        }
      }
    }
  });
}

TEST_F(UseMapTest, TheExampleMapAndTheBoxesAfterEachInsert) {
  Open("mnuUsemap", [&](QWidget& d) {
    Find(d, "Text1")->setText("nav");
    Shape(d, 0);
    // Centre and radius: the pair is joined by a comma and the radius follows after a space,
    // giving "50,50 20".
    Type(d, {"50", "50", "20"});
    Find<QComboBox>(d, "Combo1")->setEditText("a.html");
    Insert(d);
    EXPECT_TRUE(d.isVisible());
    // The coordinates are emptied after an insert because the next area needs its own, while the
    // map's name stays for the whole map.
    for (const char* box : {"Text2", "Text3", "Text4"}) EXPECT_EQ(Find(d, box)->text(), "") << box;
    EXPECT_EQ(Find(d, "Text1")->text(), "nav");
    Shape(d, 1);
    Type(d, {"0", "0", "10", "10"});
    Find<QComboBox>(d, "Combo1")->setEditText("b.html");
    Find(d, "Text9")->setText("main");
    Insert(d);
    EXPECT_EQ(Find<QComboBox>(d, "Combo1")->currentText(), "b.html") << "URL and target stay";
    EXPECT_EQ(Find(d, "Text9")->text(), "main");
    Enter(Find(d, "Text5"));
    Enter(Find<QComboBox>(d, "Combo1"));
    EXPECT_TRUE(d.isVisible()) << "Enter presses nothing";
    // This button ends the map: it writes </MAP> and closes. The opening MAP tag came with the
    // first insert alone, so two areas share one map.
    Find<QPushButton>(d, "Command2")->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(Text(),
            "<MAP NAME=\"nav\">\r\n"
            "<AREA SHAPE=Circle COORDS=\"50,50 20\" HREF=\"a.html\">\r\n"
            "<AREA SHAPE=Rect COORDS=\"0,0 10,10\" HREF=\"b.html\" TARGET=\"main\">\r\n"
            "</MAP>");
  EXPECT_TRUE(ws.prompts.messages.empty());
}

TEST_F(UseMapTest, NoShapePickedInThisOpeningAsksForOne) {
  // A shape left in the record by an earlier opening must not count as a choice now: no button is
  // checked, Insert asks for a shape, and the record still says Rect afterwards.
  ws.Record<ImageMapState>().MapAreaShape = "Rect";
  Open("mnuUsemap", [&](QWidget& d) {
    for (int i = 0; i < 3; ++i)
      EXPECT_FALSE(Find<QRadioButton>(d, ("Option1(" + std::to_string(i) + ")").c_str())->isChecked());
    Find(d, "Text1")->setText("nav");
    Find<QComboBox>(d, "Combo1")->setEditText("a.html");
    Insert(d);
    EXPECT_EQ(d.focusWidget(), Find<QWidget>(d, "Option1(0)"));
    Key(&d, Qt::Key_Escape);
  });
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{std::string(ImageMapBuilder::kNeedShape)});
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(ws.Record<ImageMapState>().MapAreaShape, "Rect");
}

TEST_F(UseMapTest, TheUrlBeforeTheNameAndCancelKeepsWhatWasWritten) {
  Open("mnuUsemap", [&](QWidget& d) {
    Shape(d, 0);
    // With both the address and the name empty, the address is asked for first. Each refusal moves
    // the focus to the field at fault, and the name is asked for just after the address is filled
    // in.
    Insert(d);
    EXPECT_TRUE(Focused(d, Find<QComboBox>(d, "Combo1")));
    Find<QComboBox>(d, "Combo1")->setEditText("a.html");
    Insert(d);
    EXPECT_EQ(d.focusWidget(), Find(d, "Text1"));
    Find(d, "Text1")->setText("m");
    Type(d, {"1", "2", "3"});
    Insert(d);
    // Cancel does not take back the area already inserted, and it does not end the map either, so
    // the text is left without </MAP>.
    Find<QPushButton>(d, "Command1")->click();
  });
  EXPECT_EQ(ws.prompts.MessageTexts(),
            (std::vector<std::string>{"Enter URL to link image area to.", "Enter a name for your image map."}));
  EXPECT_EQ(Text(), "<MAP NAME=\"m\">\r\n<AREA SHAPE=Circle COORDS=\"1,2 3\" HREF=\"a.html\">\r\n");
  // A map left open is remembered between openings: Command2 writes the missing end tag even
  // though nothing was inserted this time.
  Open("mnuUsemap", [&](QWidget& d) { Find<QPushButton>(d, "Command2")->click(); });
  EXPECT_EQ(Text(), "<MAP NAME=\"m\">\r\n<AREA SHAPE=Circle COORDS=\"1,2 3\" HREF=\"a.html\">\r\n</MAP>");
}

}  // namespace
}  // namespace qm
