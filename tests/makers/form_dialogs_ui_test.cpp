// The Form Maker and Form Elements dialogs as the user meets them, opened
// through the prompts the way the menu item and the forms palette open them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/command_table.h"
#include "tags/command_table.h"
#include "base/help_topics.h"
#include "makers/maker_dialogs.h"
#include "makers/form_dialog.h"
#include "makers/form_elements.h"
#include "makers/form_preview_widget.h"
#include "support/builder_dialogs_fixture_ui.h"

namespace qm {
namespace {

// Delivered directly to w and handled before the call returns, so a test can send a key to a
// widget that does not have the focus.
void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// Takes a QString because some names are put together from a row name and a suffix, such as "Name"
// and "Label". A missing widget is reported, but null is still returned.
template <typename W = QLineEdit>
W* Find(QWidget& dialog, const QString& name) {
  W* w = dialog.findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name.toStdString();
  return w;
}

// click() does nothing on a disabled button yet works on a hidden one. Checking both states first
// keeps a test from pressing what the user could not.
void Click(QWidget& dialog, const char* button) {
  if (auto* b = Find<QPushButton>(dialog, button)) {
    EXPECT_TRUE(b->isVisible() && b->isEnabled()) << button;
    b->click();
  }
}

// Replaces the whole content at once; no key events are sent, so this does not exercise typing
// itself.
void Type(QWidget& dialog, const char* field, const QString& text) { Find(dialog, field)->setText(text); }

// Chooses an entry of "Input Type:" as a click in its list does.
void Choose(QWidget& dialog, const char* type) {
  auto* list = Find<QComboBox>(dialog, "TypeList");
  const int index = list->findText(type);
  // The ASSERT ends this helper, not the calling test, which goes on with the previous type still
  // chosen.
  ASSERT_GE(index, 0) << type;
  list->setCurrentIndex(index);
  // setCurrentIndex does not emit activated, which Qt sends for a choice made by the user, so it
  // is emitted by hand.
  emit list->activated(index);
}

// The names of the attribute frame's rows, as its labels and marks carry them.
const char* const kRowNames[] = {"Name", "Value", "Size", "MaxLength", "Checked", "Src", "Rows"};

class FormDialogsTest : public BuilderDialogsFixture {
 protected:
  // The document is left empty, so the expected texts below are exactly what the dialogs wrote.
  FormDialogsTest() {
    RegisterMakerDialogs(dialogs, ws);
    UseRealDialogs({"FormElement", "FormStuff"});
    ws.CreateDocumentWindow(1, "Untitled:1");
  }
  // A forms palette button, as the toolbar will press it.
  void OpenPalette(const char* row, const std::function<void(QWidget& dialog)>& inside) {
    // Set by the callback and checked at the end. Without it a command that opened no dialog would
    // skip the checks inside and still pass.
    bool reached = false;
    // Queued before the command runs, because running it blocks in the modal dialog's event loop.
    // The timer fires inside that loop, while the locals captured by reference are still alive.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      reached = true;
      inside(*dialog);
      // Ends the modal loop when the callback left the dialog open; otherwise the command below
      // would not return.
      if (dialog->isVisible()) dialog->close();
    });
    const CommandRow* command = FindCommandRow(CommandBar::Toolbar, row);
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(ws.handlers.Run(ws, *command));
    EXPECT_TRUE(reached);
  }
  // The attribute rows shown, with their marks, checked against the layout.
  static void ExpectLayout(QWidget& d, FormElementType type, SelectStage stage) {
    // The expected state comes from LayoutFor, so this compares the widgets with the layout and
    // does not judge the layout itself.
    const FormLayout layout = LayoutFor(type, stage);
    const bool select = type == FormElementType::Select;
    // i is an index into kRowNames and also the value of a FormRow, so the two must keep the same
    // order and the 7 must follow the number of names.
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(kRowNames[i]);
      // Stays null when the layout does not list the row, which means its label and mark must be
      // hidden.
      const FormRowView* view = nullptr;
      for (const FormRowView& v : layout.rows)
        if (static_cast<int>(v.row) == i) view = &v;
      auto* label = Find<QLabel>(d, QString("%1Label").arg(kRowNames[i]));
      auto* mark = Find<QLabel>(d, QString("%1Mark").arg(kRowNames[i]));
      EXPECT_EQ(label->isVisible(), view != nullptr);
      // The caption is checked on hidden rows as well. It depends on whether the type is a select:
      // the MaxLength row then reads "Option:".
      EXPECT_EQ(label->text(), QString::fromUtf8(FormRowCaption(static_cast<FormRow>(i), select).data()));
      // A hidden row expects no mark, which covers marks left over from the type shown before.
      const FormMark want = view ? view->mark : FormMark::None;
      EXPECT_EQ(mark->isVisible(), want != FormMark::None);
      if (want == FormMark::Required) {
        EXPECT_EQ(mark->text(), "Required");
        EXPECT_EQ(mark->palette().color(QPalette::WindowText), QColor(Qt::red));
      } else if (want == FormMark::Optional) {
        EXPECT_EQ(mark->text(), "Optional");
        EXPECT_EQ(mark->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_TRUE(mark->font().italic());
      }
    }
    // The Value row has two possible editors, so its presence is worked out once: a select shows
    // the Multiple box there, other types the text field.
    const bool valueShown = [&] {
      for (const FormRowView& v : layout.rows)
        if (v.row == FormRow::Value) return true;
      return false;
    }();
    EXPECT_EQ(Find(d, "ValueText")->isVisible(), valueShown && !select);
    EXPECT_EQ(Find<QCheckBox>(d, "MultipleBox")->isVisible(), valueShown && select);
    // The columns field has no name of its own in kRowNames, so it is tied to the type instead of
    // to a row.
    EXPECT_EQ(Find(d, "ColsText")->isVisible(), type == FormElementType::Textarea);
    EXPECT_EQ(Find<QWidget>(d, "SelectLine")->isVisible(), select);
    EXPECT_EQ(Find<FormPreviewWidget>(d, "PreviewSample")->Shown(), layout.preview);
    auto* insertOption = Find<QPushButton>(d, "InsertOptionButton");
    auto* doneSelect = Find<QPushButton>(d, "DoneSelectButton");
    // Shown and enabled are separate answers of the layout: the option buttons can be visible
    // while they cannot be pressed yet.
    EXPECT_EQ(insertOption->isVisible(), layout.optionButtons);
    EXPECT_EQ(doneSelect->isVisible(), layout.optionButtons);
    EXPECT_EQ(insertOption->isEnabled(), layout.optionButtonsEnabled);
    EXPECT_EQ(doneSelect->isEnabled(), layout.optionButtonsEnabled);
  }
};

TEST_F(FormDialogsTest, FormMakerOpensWaitingForAMethodAndAType) {
  Open("mnuForm", [&](QWidget& d) {
    EXPECT_EQ(d.objectName(), "FormElement");
    EXPECT_EQ(d.windowTitle(), "Form Maker");
    EXPECT_FALSE(Find<QRadioButton>(d, "GetOption")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(d, "PostOption")->isChecked());
    EXPECT_EQ(Find<QRadioButton>(d, "GetOption")->text(), "GET");
    EXPECT_EQ(Find<QRadioButton>(d, "PostOption")->text(), "POST");
    EXPECT_EQ(Find<QGroupBox>(d, "MethodFrame")->title(), "Form Method:");
    EXPECT_EQ(Find<QGroupBox>(d, "ActionFrame")->title(), "Form Action:");
    EXPECT_FALSE(Find<QGroupBox>(d, "ActionFrame")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(d, "InsertFormButton")->isEnabled());
    EXPECT_EQ(Find<QPushButton>(d, "InsertFormButton")->text(), "Insert Form &Method/Action");
    auto* types = Find<QComboBox>(d, "TypeList");
    EXPECT_FALSE(types->isEditable());
    // Index -1 is no choice at all, which is why no row, insert button or preview shows yet.
    EXPECT_EQ(types->currentIndex(), -1);
    QStringList names;
    for (int i = 0; i < types->count(); ++i) names << types->itemText(i);
    // Ten types, in alphabetical order. Hidden and Reset can be chosen here but are not among the
    // eight palette buttons tested below.
    EXPECT_EQ(names, QStringList({"Checkbox", "Hidden", "Image", "Password", "Radio", "Reset", "Select", "Submit",
                                  "Text", "Textarea"}));
    for (const char* row : kRowNames) EXPECT_FALSE(Find<QLabel>(d, QString("%1Label").arg(row))->isVisible());
    EXPECT_FALSE(Find<QPushButton>(d, "InsertInputButton")->isVisible());
    EXPECT_FALSE(Find<QPushButton>(d, "InsertOptionButton")->isVisible());
    EXPECT_FALSE(Find<QPushButton>(d, "DoneSelectButton")->isVisible());
    EXPECT_EQ(Find<FormPreviewWidget>(d, "PreviewSample")->Shown(), FormPreview::None);
    EXPECT_EQ(Find<QPushButton>(d, "DoneFormButton")->text(), "&Done with Form");
    EXPECT_EQ(Find<QPushButton>(d, "CancelButton")->text(), "&Cancel");
    EXPECT_NE(d.findChild<QToolButton*>("SSCommand1"), nullptr);
    EXPECT_EQ(d.focusWidget(), Find<QRadioButton>(d, "GetOption"));
    // The arrow does what a click on POST does: it selects the method, which turns the action part
    // on, and moves the focus to the action field.
    Key(Find<QRadioButton>(d, "GetOption"), Qt::Key_Right);
    EXPECT_TRUE(Find<QRadioButton>(d, "PostOption")->isChecked()) << "the arrow selects POST";
    EXPECT_EQ(d.focusWidget(), Find(d, "ActionText"));
    // Sent to the POST button itself, although the focus has already moved on to the action field.
    Key(Find<QRadioButton>(d, "PostOption"), Qt::Key_Left);
    EXPECT_TRUE(Find<QRadioButton>(d, "GetOption")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(d, "PostOption")->isChecked());
  });
}

TEST_F(FormDialogsTest, FormMakerWritesTheExampleForm) {
  Open("mnuForm", [&](QWidget& d) {
    Find<QRadioButton>(d, "PostOption")->click();
    EXPECT_TRUE(Find<QRadioButton>(d, "PostOption")->isChecked());
    EXPECT_TRUE(Find<QGroupBox>(d, "ActionFrame")->isEnabled());
    EXPECT_EQ(d.focusWidget(), Find(d, "ActionText"));
    Find<QRadioButton>(d, "GetOption")->click();
    Find<QRadioButton>(d, "PostOption")->click();
    EXPECT_FALSE(Find<QRadioButton>(d, "GetOption")->isChecked()) << "one method at a time";
    EXPECT_TRUE(Find<QRadioButton>(d, "PostOption")->isChecked());
    Type(d, "ActionText", "/cgi-bin/mail");
    Click(d, "InsertFormButton");
    // The tag is in the document while the dialog is still open. Each insert writes at once, so
    // closing the dialog later has nothing to hold back.
    EXPECT_EQ(Text(), "<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/mail\">\r\n");
    EXPECT_EQ(d.focusWidget(), Find<QComboBox>(d, "TypeList"));

    // Choosing a type turns the action part off, so the FORM tag cannot be inserted a second time
    // by accident while the inputs are being added.
    Choose(d, "Text");
    EXPECT_FALSE(Find<QGroupBox>(d, "ActionFrame")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(d, "InsertFormButton")->isEnabled());
    EXPECT_EQ(Find<QPushButton>(d, "InsertInputButton")->text(), "Insert Form &Input Line");
    Type(d, "FormText", "Name:");
    Type(d, "NameText", "who");
    Click(d, "InsertInputButton");
    // After an insert the focus returns to the type list and the fields are empty, ready for the
    // next input.
    EXPECT_EQ(d.focusWidget(), Find<QComboBox>(d, "TypeList"));
    for (const char* field :
         {"FormText", "NameText", "ValueText", "SizeText", "MaxLengthText", "SrcText", "RowsText", "ColsText"})
      EXPECT_TRUE(Find(d, field)->text().isEmpty()) << field;

    Choose(d, "Checkbox");
    Type(d, "NameText", "news");
    Type(d, "ValueText", "yes");
    Find<QCheckBox>(d, "CheckedBox")->setChecked(true);
    // The text's side depends on the type: for the Text input "Name:" comes before the tag, for
    // the checkbox "Send news" comes after it.
    Type(d, "FormText", "Send news");
    Click(d, "InsertInputButton");
    EXPECT_FALSE(Find<QCheckBox>(d, "CheckedBox")->isChecked());
    EXPECT_TRUE(d.isVisible());
    // Done writes the end tag and closes, unlike the insert buttons, which leave the dialog open.
    Click(d, "DoneFormButton");
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_TRUE(ws.prompts.messages.empty());
  EXPECT_EQ(Text(),
            "<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/mail\">\r\n"
            "Name: <INPUT TYPE=Text NAME=\"who\"   ><BR>\r\n"
            "<INPUT TYPE=Checkbox NAME=\"news\" VALUE=\"yes\" CHECKED>Send news<BR>\r\n"
            "</FORM>");
}

TEST_F(FormDialogsTest, EachTypeShowsItsRowsMarksAndPreview) {
  Open("mnuForm", [&](QWidget& d) {
    // The types follow one another in the same open dialog, so each pass also proves that the rows
    // and marks of the previous type are gone.
    for (FormElementType type : kFormElementTypes) {
      // A std::string copy gives the zero-terminated text that Choose needs from c_str().
      const std::string name(FormElementTypeName(type));
      SCOPED_TRACE(name);
      Choose(d, name.c_str());
      ExpectLayout(d, type, SelectStage::StartTag);
      EXPECT_TRUE(Find<QPushButton>(d, "InsertInputButton")->isVisible());
    }
  });
}

TEST_F(FormDialogsTest, FormElementsOpensForEachPaletteType) {
  struct Case {
    const char* row;
    FormElementType type;
    // Fills just enough for the insert to be accepted; Submit needs nothing.
    std::function<void(QWidget&)> fill;
    // What the insert alone writes. Blanks before the ">" count: three follow the name of a bare
    // Text, two stand in a bare Submit and one follows an unchecked Checkbox.
    std::string want;
  };
  const Case cases[] = {
      {"SSCommand26(1)", FormElementType::Text, [](QWidget& d) { Type(d, "NameText", "who"); },
       " <INPUT TYPE=Text NAME=\"who\"   ><BR>\r\n"},
      {"SSCommand26(2)", FormElementType::Textarea,
       [](QWidget& d) {
         Type(d, "NameText", "a");
         Type(d, "RowsText", "3");
         Type(d, "ColsText", "40");
       },
       " <TEXTAREA  NAME=\"a\" ROWS=3 COLS=40>\r\n\r\n</TEXTAREA>"},
      {"SSCommand26(3)", FormElementType::Checkbox,
       [](QWidget& d) {
         Type(d, "NameText", "c");
         Type(d, "ValueText", "1");
       },
       "<INPUT TYPE=Checkbox NAME=\"c\" VALUE=\"1\" ><BR>\r\n"},
      {"SSCommand26(4)", FormElementType::Radio,
       [](QWidget& d) {
         Type(d, "NameText", "r");
         Type(d, "ValueText", "2");
         Find<QCheckBox>(d, "CheckedBox")->setChecked(true);
       },
       "<INPUT TYPE=Radio NAME=\"r\" VALUE=\"2\" CHECKED><BR>\r\n"},
      {"SSCommand26(5)", FormElementType::Select, [](QWidget& d) { Type(d, "NameText", "s"); },
       "\r\n<SELECT NAME=\"s\">\r\n"},
      {"SSCommand26(6)", FormElementType::Image,
       [](QWidget& d) {
         Type(d, "NameText", "i");
         Type(d, "SrcText", "i.gif");
       },
       "<INPUT TYPE=Image NAME=\"i\" SRC=\"i.gif\"><BR>\r\n"},
      {"SSCommand26(7)", FormElementType::Submit, [](QWidget&) {}, "<INPUT TYPE=Submit  ><BR>\r\n"},
      {"SSCommand26(8)", FormElementType::Password, [](QWidget& d) { Type(d, "NameText", "pw"); },
       " <INPUT TYPE=Password NAME=\"pw\"   ><BR>\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ws.ActiveEditor()->SetText("");
    OpenPalette(c.row, [&](QWidget& d) {
      EXPECT_EQ(d.objectName(), "FormStuff");
      EXPECT_EQ(d.windowTitle(), "Form Elements");
      // findChild is called directly because null is the right answer here, and Find would report
      // it as a failure.
      EXPECT_EQ(d.findChild<QComboBox*>("TypeList"), nullptr);
      EXPECT_EQ(d.findChild<QGroupBox*>("MethodFrame"), nullptr);
      EXPECT_EQ(d.findChild<QLineEdit*>("ActionText"), nullptr);
      EXPECT_EQ(Find<QPushButton>(d, "InsertElementButton")->text(), "Insert Form &Element");
      EXPECT_EQ(Find<QPushButton>(d, "DoneButton")->text(), "&Done");
      ExpectLayout(d, c.type, SelectStage::StartTag);
      const FormLayout layout = LayoutFor(c.type, SelectStage::StartTag);
      // The focus is checked where the name is the first row. The test for an empty list has to
      // come first, since front() needs an element.
      if (!layout.rows.empty() && layout.rows.front().row == FormRow::Name) {
        EXPECT_EQ(d.focusWidget(), Find(d, "NameText"));
      }
      c.fill(d);
      Click(d, "InsertElementButton");
      EXPECT_TRUE(d.isVisible());
      // The insert left the dialog open, so Done is what closes it. For a select it also writes
      // the end tag, which is why the expected text below differs for that type.
      Click(d, "DoneButton");
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(ws.prompts.messages.empty());
    // Done after a select's start tag closes the select.
    EXPECT_EQ(Text(), c.type == FormElementType::Select ? c.want + "</SELECT>\r\n" : c.want);
  }
}

TEST_F(FormDialogsTest, SelectTakesItsOptionsThenStartsOver) {
  OpenPalette("SSCommand26(5)", [&](QWidget& d) {
    Type(d, "FormText", "Which do you like better?");
    Type(d, "SizeText", "3");
    Find<QCheckBox>(d, "MultipleBox")->setChecked(true);
    // The name is missing, so nothing is written, one message appears and the select stays at its
    // start tag with size and Multiple cleared.
    Click(d, "InsertElementButton");
    EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Please enter required attribute."});
    EXPECT_TRUE(Find(d, "SizeText")->text().isEmpty()) << "the fields are emptied after a missing name";
    EXPECT_FALSE(Find<QCheckBox>(d, "MultipleBox")->isChecked());
    ExpectLayout(d, FormElementType::Select, SelectStage::StartTag);

    Type(d, "FormText", "Which do you like better?");
    Type(d, "NameText", "dessert");
    Click(d, "InsertElementButton");
    // The accepted start tag moves the dialog on to the options, where the rows take on another
    // meaning and the element button gives way to the two option buttons.
    ExpectLayout(d, FormElementType::Select, SelectStage::Options);
    EXPECT_FALSE(Find<QPushButton>(d, "InsertElementButton")->isVisible());
    EXPECT_EQ(d.focusWidget(), Find(d, "MaxLengthText"));
    EXPECT_EQ(Find<QLabel>(d, "MaxLengthLabel")->text(), "Option:");

    // In this stage the MaxLength field holds the option's text and the Src field its value:
    // "Apple Pie" with "pie" becomes <OPTION VALUE="pie">Apple Pie.
    Type(d, "MaxLengthText", "Chocolate Cake");
    Find<QCheckBox>(d, "CheckedBox")->setChecked(true);
    Click(d, "InsertOptionButton");
    EXPECT_TRUE(Find(d, "MaxLengthText")->text().isEmpty());
    EXPECT_FALSE(Find<QCheckBox>(d, "CheckedBox")->isChecked());
    Type(d, "MaxLengthText", "Apple Pie");
    Type(d, "SrcText", "pie");
    Click(d, "InsertOptionButton");
    Click(d, "InsertOptionButton");  // nothing in "Option:"
    // The second message is for the empty option; the first came from the missing name. The empty
    // option writes no line.
    EXPECT_EQ(ws.prompts.messages.size(), 2u);
    EXPECT_EQ(d.focusWidget(), Find(d, "MaxLengthText"));
    // Writes the end tag and goes back to the start-tag stage. Closing the dialog afterwards adds
    // no second </SELECT>, as the expected text shows.
    Click(d, "DoneSelectButton");
    ExpectLayout(d, FormElementType::Select, SelectStage::StartTag);
    EXPECT_EQ(d.focusWidget(), Find(d, "NameText"));
  });
  EXPECT_EQ(Text(),
            "Which do you like better?\r\n<SELECT NAME=\"dessert\">\r\n"
            "<OPTION SELECTED>Chocolate Cake\r\n"
            "<OPTION VALUE=\"pie\">Apple Pie\r\n"
            "</SELECT>\r\n");
}

TEST_F(FormDialogsTest, MissingFieldsShowTheirMessageAndEmptyTheFields) {
  Open("mnuForm", [&](QWidget& d) {
    // Done asks for neither method nor input, so the end tag is written alone.
    Click(d, "DoneFormButton");  // hidden buttons aside, nothing stops an early Done
  });
  EXPECT_EQ(Text(), "</FORM>");
  ws.ActiveEditor()->SetText("");
  Open("mnuForm", [&](QWidget& d) {
    Choose(d, "Password");
    Type(d, "FormText", "Secret:");
    // A long value next to a missing name: the insert is refused and all of it is dropped with the
    // other fields, not kept for another try.
    Type(d, "ValueText", std::string(10000, 'v').c_str());
    Click(d, "InsertInputButton");
    EXPECT_TRUE(Find(d, "FormText")->text().isEmpty());
    EXPECT_TRUE(Find(d, "ValueText")->text().isEmpty());
    EXPECT_EQ(d.focusWidget(), Find(d, "NameText"));
    // Hidden has its name but no value, which gives the other message. A missing name on Password
    // is reported as "Please enter Name text." instead.
    Choose(d, "Hidden");
    Type(d, "NameText", "id");
    Click(d, "InsertInputButton");
  });
  EXPECT_EQ(ws.prompts.MessageTexts(),
            (std::vector<std::string>{"Please enter Name text.", "Please enter required attribute."}));
  EXPECT_EQ(Text(), "");
}

TEST_F(FormDialogsTest, EnterPressesNothingAndEscapeCancels) {
  Open("mnuForm", [&](QWidget& d) {
    Find<QRadioButton>(d, "GetOption")->click();
    Type(d, "ActionText", "x.cgi");
    // Qt dialogs commonly let Enter press a default button. Here the dialog must stay open with
    // nothing written, even though the method and action are ready to insert.
    Key(Find(d, "ActionText"), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Text(), "");
    Click(d, "InsertFormButton");
    Choose(d, "Text");
    Type(d, "NameText", "n");
    Key(Find(d, "NameText"), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    // Escape closes the dialog without an end tag and without taking back the FORM line already
    // inserted.
    Key(Find(d, "NameText"), Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(Text(), "<FORM METHOD=\"GET\" ACTION=\"x.cgi\">\r\n") << "Cancel leaves the form without its end tag";
}

TEST_F(FormDialogsTest, DoubleClickOnTheBackgroundEmptiesTheFieldsAndTheMethod) {
  Open("mnuForm", [&](QWidget& d) {
    // The type is chosen before the method, because choosing a type turns the action part off and
    // clicking POST turns it on again.
    Choose(d, "Textarea");
    Find<QRadioButton>(d, "PostOption")->click();
    Type(d, "ActionText", "a");
    Type(d, "NameText", "n");
    Type(d, "ValueText", "v");
    Type(d, "RowsText", "3");
    Type(d, "FormText", "t");
    // The event goes to the dialog itself, so the position is not used to look up a child widget.
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), d.mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&d, &click);
    for (const char* field : {"ActionText", "NameText", "ValueText", "FormText"})
      EXPECT_TRUE(Find(d, field)->text().isEmpty()) << field;
    EXPECT_EQ(Find(d, "RowsText")->text(), "3") << "rows and columns stay";
    EXPECT_FALSE(Find<QRadioButton>(d, "PostOption")->isChecked());
    // With no method the action part is off again, as at opening.
    EXPECT_FALSE(Find<QWidget>(d, "ActionFrame")->isEnabled());
    EXPECT_FALSE(Find<QWidget>(d, "ActionText")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(d, "InsertFormButton")->isEnabled());
    // Picking a method again is enough to bring the action part back, with the focus in its field.
    Find<QRadioButton>(d, "GetOption")->click();
    EXPECT_TRUE(Find<QWidget>(d, "ActionText")->isEnabled());
    EXPECT_EQ(d.focusWidget(), Find<QWidget>(d, "ActionText"));
    // The double click emptied the action, so this insert is refused with a message and the
    // document stays empty.
    Click(d, "InsertFormButton");
  });
  EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Input a Form Action in the text box."});
  EXPECT_EQ(Text(), "");
}

TEST_F(FormDialogsTest, TheHelpButtonOpensTheTopic) {
  Open("mnuForm", [&](QWidget& d) {
    Find<QToolButton>(d, "SSCommand1")->click();
    EXPECT_TRUE(d.isVisible());
  });
  // Exactly one topic was asked for, and the dialog stayed open meanwhile.
  EXPECT_EQ(ws.helpTopics, std::vector<int>{kHelpContents});
}

}  // namespace
}  // namespace qm
