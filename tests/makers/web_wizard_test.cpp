// The Web Wizard's order rules and what its buttons write, headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/document_commands.h"
#include "makers/web_wizard.h"
#include "makers/web_wizard_commands.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

// The order in which the steps are accepted. A step taken before those it depends on is refused,
// so loops that expect success must follow this array.
constexpr WizardStep kOrder[] = {WizardStep::Html, WizardStep::Head,      WizardStep::Body,
                                 WizardStep::Text, WizardStep::Hypertext, WizardStep::Image};

// Starts with one window that already holds a page, so that a test can tell replaced text from
// added text. The wizard writes to the active editor of the workspace passed to Insert.
class WebWizardTest : public ::testing::Test {
 protected:
  WebWizardTest() { ws.CreateDocumentWindow(1, "Untitled:1").SetText("<HTML>old page</HTML>"); }
  std::string Text() { return ws.ActiveEditor()->Text(); }
  // A failed assertion here leaves this helper only, not the test that called it, which then goes
  // on to its own checks.
  void InsertAll() {
    for (WizardStep step : kOrder) ASSERT_TRUE(wizard.Insert(ws, step));
  }

  FakeWorkspace ws;
  WebWizardModel wizard;
};

TEST_F(WebWizardTest, AFullRunWritesThePageByteForByte) {
  // The values stand in the order title, text, link text, link address and image name, as the
  // expected page shows.
  wizard.fields = {"My page", "Hello", "x", "u.htm", "f.gif"};
  InsertAll();
  EXPECT_EQ(Text(),
            "<HTML>\r\n\r\n<HEAD>\r\n<TITLE> My page </TITLE>\r\n</HEAD>\r\n\r\n<BODY>\r\nHello\r\n"
            "<A HREF=\"u.htm\">x</A>\r\n<IMG SRC=\"f.gif\">\r\n\r\n\r\n</BODY>\r\n\r\n\r\n</HTML>");
  EXPECT_TRUE(ws.prompts.messages.empty());
}

TEST_F(WebWizardTest, FieldsGoInAsTyped) {
  struct Case {
    const char* what;
    WizardFields fields;
    std::string expectIn;
  };
  const std::string longTitle(1000, 'T');
  const std::vector<Case> cases = {
      {"empty fields", {"", "", "", "", ""}, "<TITLE>  </TITLE>"},
      {"empty link keeps quotes", {"", "", "", "", ""}, "<A HREF=\"\"></A>\r\n<IMG SRC=\"\">"},
      {"the list left at its start", {}, "<A HREF=\"http://\"></A>"},
      {"a long title", {longTitle, "", "", "", ""}, "<TITLE> " + longTitle + " </TITLE>"},
      {"markup and quotes in the text", {"", "a < b & \"c\"", "", "", ""}, "\r\na < b & \"c\"\r\n"},
      {"an image name with blanks", {"", "", "", "", "my bird.gif"}, "<IMG SRC=\"my bird.gif\">"},
  };
  for (const Case& c : cases) {
    // Every case needs a fresh model, because a step can be inserted only once per model, and a
    // fresh window, so that the search cannot find the text of an earlier case.
    FakeWorkspace fresh;
    fresh.CreateDocumentWindow(1, "Untitled:1");
    WebWizardModel model;
    model.fields = c.fields;
    // The step loop runs in full although a case looks at one piece, since the later steps depend
    // on the earlier ones.
    for (WizardStep step : kOrder) ASSERT_TRUE(model.Insert(fresh, step)) << c.what;
    EXPECT_NE(fresh.ActiveEditor()->Text().find(c.expectIn), std::string::npos) << c.what;
  }
}

TEST_F(WebWizardTest, EachButtonOutOfOrderIsRefusedAndWritesNothing) {
  // The focus is the object name of the field to return to. It is empty for the BODY step, whose
  // screen has no field to fill.
  struct Case {
    std::vector<WizardStep> before;  // inserted first, in order
    WizardStep pressed;
    const char* message;
    const char* focus;
  };
  const std::vector<Case> cases = {
      {{},
       WizardStep::Head,
       "Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title.",
       "txtTitle"},
      {{},
       WizardStep::Body,
       "Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> tags before inserting the BODY tags.",
       ""},
      {{WizardStep::Html},
       WizardStep::Body,
       "Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> tags before inserting the BODY tags.",
       ""},
      {{WizardStep::Html, WizardStep::Head},
       WizardStep::Text,
       "Go to Previous Web Wizard screens and insert required HTML tags before inserting the text.",
       "txtText"},
      {{},
       WizardStep::Hypertext,
       "Go to Previous Web Wizard screens and insert required HTML tags before inserting the hypertext.",
       "txtHypertext"},
      // Text and body are in, but not the hypertext: still the image's message.
      {{WizardStep::Html, WizardStep::Head, WizardStep::Body, WizardStep::Text},
       WizardStep::Image,
       "Go to Previous Web Wizard screens and insert required HTML tags before inserting the image.",
       "txtImage"},
  };
  for (const Case& c : cases) {
    FakeWorkspace fresh;
    fresh.CreateDocumentWindow(1, "Untitled:1").SetText("keep");
    WebWizardModel model;
    for (WizardStep step : c.before) ASSERT_TRUE(model.Insert(fresh, step));
    // Taken after the permitted steps, so the comparisons below cover the refused press alone.
    const std::string before = fresh.ActiveEditor()->Text();
    const long caret = fresh.ActiveEditor()->SelStart();
    // Refusal only answers the question. Insert then shows the message itself, which is why
    // exactly one message is expected after both calls.
    const auto refusal = model.Refusal(c.pressed);
    ASSERT_TRUE(refusal.has_value()) << c.message;
    EXPECT_EQ(*refusal, (WizardRefusal{c.message, c.focus}));
    EXPECT_FALSE(model.Insert(fresh, c.pressed));
    // A refused step is not marked as done and stays open for a later try.
    EXPECT_FALSE(model.Inserted(c.pressed));
    EXPECT_EQ(fresh.ActiveEditor()->Text(), before) << c.message;
    EXPECT_EQ(fresh.ActiveEditor()->SelStart(), caret);
    ASSERT_EQ(fresh.prompts.messages.size(), 1u);
    EXPECT_EQ(fresh.prompts.messages[0].text, c.message);
    EXPECT_EQ(fresh.prompts.messages[0].title, kAppTitle);
    EXPECT_EQ(fresh.prompts.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(fresh.prompts.messages[0].icon, MessageIcon::None);
  }
}

TEST_F(WebWizardTest, TheHtmlButtonReplacesTheWholeTextOnceAndLeavesTheCaretAtTheStart) {
  // Moved off the start first, so that the 0 expected below must come from the insertion.
  ws.ActiveEditor()->SetSelStart(5);
  EXPECT_FALSE(wizard.Refusal(WizardStep::Html).has_value());
  ASSERT_TRUE(wizard.Insert(ws, WizardStep::Html));
  EXPECT_EQ(Text(), "<HTML>\r\n\r\n\r\n\r\n\r\n\r\n\r\n</HTML>");
  EXPECT_EQ(ws.ActiveEditor()->SelStart(), 0);
  // The button is spent for this opening: a second press writes nothing.
  ws.ActiveEditor()->SetText("typed since");
  // Being spent is no refusal with a message of its own here: the call returns false and the text
  // typed since stays as it was.
  EXPECT_FALSE(wizard.Insert(ws, WizardStep::Html));
  EXPECT_EQ(Text(), "typed since");
  // Edit > Undo's snapshot holds the page as it was before the wizard.
  EXPECT_EQ(ws.appState.snapshot.CapturedText, "<HTML>old page</HTML>");
}

TEST_F(WebWizardTest, TheScreensStopAtBothEnds) {
  EXPECT_EQ(wizard.Screen(), 1);
  EXPECT_FALSE(wizard.CanGoBack());
  wizard.Previous();
  EXPECT_EQ(wizard.Screen(), 1);
  // Twenty steps are more than the screens there are, so the surplus calls must leave the wizard
  // on screen 8.
  for (int i = 0; i < 20; ++i) wizard.Next();
  EXPECT_EQ(wizard.Screen(), 8);
  EXPECT_FALSE(wizard.CanGoOn());
  wizard.Previous();
  EXPECT_EQ(wizard.Screen(), 7);
  // The six steps fill screens 2 to 7. Screens 1 and 8 have no step, so a screen number is not a
  // step's position in the order.
  EXPECT_EQ(WebWizardModel::ScreenOf(WizardStep::Html), 2);
  EXPECT_EQ(WebWizardModel::ScreenOf(WizardStep::Image), 7);
}

TEST(WebWizardCommandTest, HelpMenuOpensTheWizardOverANewEmptyWindow) {
  FakeWorkspace ws;
  ASSERT_EQ(NewDocument(ws), 1);
  ws.ActiveEditor()->SetText("<P>mine</P>");
  // The toolbox is on both in the first window and in the shared state, so the two checks further
  // down can see that the wizard's window starts without it.
  ws.SetToolboxChecked(1, true);
  ws.appState.ToolboxShown = 1;
  // A value no editor holds here: if the dialog never ran, the check for an empty text would fail
  // rather than pass by chance.
  std::string textUnderWizard = "unset";
  int slotUnderWizard = 0;
  // The queued function takes the place of the dialog and runs inside ws.Run, while the wizard's
  // window is the active one. What it sees is stored outside, to be checked after the command
  // returns.
  ws.prompts.dialogs["WebWiz"].push_back([&](DialogModel& model) {
    slotUnderWizard = ws.ActiveSlot();
    textUnderWizard = ws.ActiveEditor()->Text();
    // The cast to a reference throws if the command hands over another kind of model, so a wrong
    // one cannot go unnoticed.
    auto& wizard = dynamic_cast<WebWizardModel&>(model);
    EXPECT_EQ(wizard.Screen(), 1);
    EXPECT_TRUE(wizard.Insert(ws, WizardStep::Html));
    return true;
  });
  ASSERT_TRUE(ws.Run("mnuWebWiz"));
  // The wizard got a window of its own, and the document in slot 1 keeps its text.
  EXPECT_NE(slotUnderWizard, 1);
  EXPECT_EQ(textUnderWizard, "");
  EXPECT_EQ(ws.Caption(slotUnderWizard), "Untitled:" + std::to_string(slotUnderWizard));
  EXPECT_EQ(ws.EditorInSlot(1)->Text(), "<P>mine</P>");
  EXPECT_FALSE(ws.Doc(slotUnderWizard)->toolboxChecked);
  EXPECT_EQ(ws.appState.ToolboxShown, 0);
  // A new opening starts again at screen 1 with every button live.
  ws.prompts.dialogs["WebWiz"].push_back([&](DialogModel& model) {
    auto& wizard = dynamic_cast<WebWizardModel&>(model);
    EXPECT_EQ(wizard.Screen(), 1);
    EXPECT_FALSE(wizard.Inserted(WizardStep::Html));
    return true;
  });
  ASSERT_TRUE(ws.Run("mnuMainWebWiz"));
}

TEST(WebWizardCommandTest, AtStartUpTheWizardNeverWorksOnAFileFromTheCommandLine) {
  // Without a file the wizard uses the window that start-up opened, slot 1. With a file from the
  // command line it must open another, slot 2, because its first button would replace the file's
  // whole text.
  for (const bool fromCommandLine : {false, true}) {
    FakeWorkspace ws;
    ASSERT_EQ(NewDocument(ws), 1);
    ws.ActiveEditor()->SetText("<HTML>skeleton</HTML>");
    int slotUnderWizard = 0;
    ws.prompts.dialogs["WebWiz"].push_back([&](DialogModel&) {
      slotUnderWizard = ws.ActiveSlot();
      return true;
    });
    OpenWebWizardAtStartup(ws, fromCommandLine);
    EXPECT_EQ(slotUnderWizard, fromCommandLine ? 2 : 1) << fromCommandLine;
  }
}

}  // namespace
}  // namespace qm
