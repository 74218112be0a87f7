// The checker, stripper and Convert to HTML from their menu items, headless:
// dialogs are scripts, files go to a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/builder_model.h"
#include "search/convert_model.h"
#include "search/html_checker_command.h"
#include "search/html_stripper_command.h"
#include "search/tag_check_command.h"
#include "support/fake_workspace.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

class SourceToolsTest : public testing::Test {
 protected:
  // Puts the text in a new window in the next free slot, so the first document of a test gets slot
  // 1. A caption that is a path ties the document to that file, which the own-file test relies on.
  EditSurface& Open(const std::string& text, const std::string& caption = "Untitled:1") {
    const int slot = ws.appState.DocumentStates.FindFreeDocumentSlot();
    EditSurface& ed = ws.CreateDocumentWindow(slot, caption);
    ed.SetText(text);
    return ed;
  }

  FakeWorkspace ws;
  TempDir dir;
};

TEST_F(SourceToolsTest, CheckerReportsEachErrorThenLeavesTheSelectionOnTheLastTag) {
  EXPECT_TRUE(ws.Run("mnuHTMLChecker"));
  EXPECT_TRUE(ws.prompts.dialogsRun.empty()) << "no document, no dialog";

  EditSurface& ed = Open("a> <I><B>x</I></B>");
  ed.SetSelStart(3);
  std::vector<std::string> lines;
  // The script stands in for the user while the dialog is open: it runs the checker itself and
  // collects each error line through the callback.
  ws.prompts.dialogs["Form1"].push_back([&](DialogModel&) {
    const std::optional<TagCheck> check =
        RunHtmlChecker(ws, [&](const TagError& e) { lines.push_back(TagErrorLine(e)); });
    EXPECT_TRUE(check.has_value());
    return true;
  });
  ws.Run("mnuHTMLChecker");
  EXPECT_EQ(ws.prompts.MessageTexts(),
            (std::vector<std::string>{"Missing less than sign < on HTML tag", "Out of order error"}));
  // Places count from 1. The stray > is at offset 1, so it is Char 2, and the out-of-order tag is
  // reported at the > that ends </I>, offset 13, so it is Char 14.
  EXPECT_EQ(lines, (std::vector<std::string>{"Char  2: There is a missing less than sign < on HTML tag.",
                                             "Char  14: HTML tag is out of order."}));
  EXPECT_EQ(ws.statusMessages,
            (std::vector<std::string>{"Please wait while HTML code is checked...", "Press F1 for help"}));
  EXPECT_EQ(ws.prompts.busyShown, 1);
  // Busy was shown once and its depth is back at 0, so the checker ended what it began even though
  // it found errors.
  EXPECT_EQ(ws.prompts.busyDepth, 0);
  EXPECT_EQ(ed.SelText(), "B") << "the last end tag's name";
  EXPECT_EQ(ed.Text(), "a> <I><B>x</I></B>");

  // Takes the number as printed in the error line, counted from 1, and puts the caret one lower:
  // 14 becomes offset 13.
  GoToTagError(ws, 14);
  EXPECT_EQ(ed.SelStart(), 13);
  EXPECT_EQ(ed.SelLength(), 0);
}

// Check Tags opens its modeless window, which checks for itself; without a
// document there is nothing to check and no window.
TEST_F(SourceToolsTest, CheckTagsOpensItsWindowOverADocument) {
  EXPECT_TRUE(ws.Run("mnuCheckTags"));
  EXPECT_TRUE(ws.prompts.modelessShown.empty());
  Open("<I><B>x</I></B>");
  EXPECT_TRUE(ws.Run("mnuCheckTags"));
  EXPECT_EQ(ws.prompts.modelessShown, std::vector<std::string>{"CheckTags"});
  // The scripted prompts only note the window's name, so the test runs the window's check
  // directly.
  const std::optional<TagCheckResult> check = CheckActiveDocumentTags(ws);
  ASSERT_TRUE(check);
  EXPECT_EQ(check->slot, 1);
  ASSERT_EQ(check->rows.size(), 1u);
  // The column counts from 1 and points at the < of </I>, offset 7. The HTML checker above reports
  // the closing > of a tag instead.
  EXPECT_EQ(TagCheckRowText(check->rows[0]), "Line 1, column 8: </I> closes <I> while <B> is still open");
}

TEST_F(SourceToolsTest, StripperWritesTheFileThenOffersToOpenIt) {
  EditSurface& ed = Open("<H1>Title</H1><P>Some &amp; more.");
  const auto out = dir.path() / "page.txt";
  // The file name and the answer are queued before the command runs, because the prompts are
  // answered from these scripts while it is running.
  ws.prompts.files.push_back(out.string());
  ws.prompts.answers.push_back(MessageAnswer::Yes);
  EXPECT_TRUE(ws.Run("HTMLStrip"));
  ASSERT_EQ(ws.prompts.fileRequests.size(), 1u);
  const FileDialogRequest& asked = ws.prompts.fileRequests[0];
  EXPECT_EQ(asked.title, "Save Stripped File As...");
  EXPECT_EQ(asked.filter, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html");
  EXPECT_EQ(asked.filterIndex, 2);
  // The heading's end and the <P> after it make a single line break, &amp; is decoded, and the
  // text ends with CR LF although the document does not.
  EXPECT_EQ(TempDir::ReadFile(out), "Title\r\nSome & more.\r\n");
  ASSERT_EQ(ws.prompts.messages.size(), 1u);
  EXPECT_EQ(ws.prompts.messages[0].text,
            "Current Active Document has been stripped of its HTML code.  Would you like to view the stripped "
            "file?");
  EXPECT_EQ(ws.prompts.messages[0].title, "HTML Stripper");
  EXPECT_EQ(ws.prompts.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(ws.ActiveSlot(), 2) << "the stripped file opened in a new window";
  EXPECT_EQ(ws.ActiveEditor()->Text(), "Title\r\nSome & more.\r\n");
  EXPECT_EQ(ed.Text(), "<H1>Title</H1><P>Some &amp; more.") << "the document is not changed";
}

TEST_F(SourceToolsTest, StripperCancelAndNoChangeNothing) {
  Open("<B>x</B>");
  // An empty optional plays the user cancelling the file dialog. The command then ends without any
  // message.
  ws.prompts.files.push_back(std::nullopt);
  ws.Run("HTMLStrip");
  EXPECT_TRUE(ws.prompts.messages.empty());

  const auto out = dir.WriteFile("old.txt", "old");
  ws.prompts.files.push_back(out.string());
  ws.prompts.answers.push_back(MessageAnswer::No);  // do not replace it
  ws.Run("HTMLStrip");
  EXPECT_EQ(TempDir::ReadFile(out), "old");
  // The question about replacing is the only message: after No, nothing is written and so there is
  // no offer to view it.
  ASSERT_EQ(ws.prompts.messages.size(), 1u);
  EXPECT_EQ(ws.prompts.messages[0].text, out.string() + " already exists.  Do you want to replace it?");

  ws.prompts.files.push_back(out.string());
  // The answers are used in order, first for replacing the file and then for viewing it. The
  // second No is why slot 1 stays active.
  ws.prompts.answers = {MessageAnswer::Yes, MessageAnswer::No};  // replace it; do not view it
  ws.Run("HTMLStrip");
  EXPECT_EQ(TempDir::ReadFile(out), "x\r\n");
  EXPECT_EQ(ws.ActiveSlot(), 1);
}

TEST_F(SourceToolsTest, StripperRefusesTheDocumentsOwnFileAndReportsAFailedWrite) {
  const auto page = dir.WriteFile("page.htm", "<B>x</B>");
  EditSurface& ed = Open("<B>x</B>", page.string());
  // The extra "." spells the document's own path differently, so comparing the two names as plain
  // text would miss that they are one file. The refusal also comes in place of the question about
  // replacing.
  ws.prompts.files.push_back((dir.path() / "." / "page.htm").string());
  ws.Run("HTMLStrip");
  EXPECT_EQ(TempDir::ReadFile(page), "<B>x</B>");
  ASSERT_EQ(ws.prompts.messages.size(), 1u);
  EXPECT_EQ(ws.prompts.messages[0].text,
            "The stripped text cannot replace the document it is made from.  Choose another file name.");

  ws.prompts.messages.clear();
  // The parent folder does not exist, so the file cannot be opened for writing. The command must
  // report that and must not create the folder.
  ws.prompts.files.push_back((dir.path() / "no such folder" / "out.txt").string());
  ws.Run("HTMLStrip");
  ASSERT_EQ(ws.prompts.messages.size(), 1u) << "no offer to view a file that was not written";
  EXPECT_EQ(ws.prompts.messages[0].text, "Error encountered while trying to open file.");
  EXPECT_EQ(ws.prompts.messages[0].title, "Open Error");
  EXPECT_EQ(ws.prompts.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "no such folder"));
  EXPECT_EQ(ed.Text(), "<B>x</B>");
}

TEST_F(SourceToolsTest, ConvertOpensFromThreeItemsAndConvertsTheSelection) {
  EditSurface& ed = Open("before Dog\r\nCat after");
  for (const char* row : {"mnuListCnvrt", "TblCnvrt", "HTMLCnvrt"}) {
    // Each run uses up one script, so one is queued for every menu item. Returning false leaves
    // the dialog without converting.
    ws.prompts.dialogs["Convert"].push_back([](DialogModel& m) {
      EXPECT_NE(dynamic_cast<ConvertModel*>(&m), nullptr);
      return false;
    });
    EXPECT_TRUE(ws.Run(row)) << row;
  }
  EXPECT_EQ(ws.prompts.dialogsRun, (std::vector<std::string>{"Convert", "Convert", "Convert"}));

  ed.SetSelStart(7);
  // Selects "Dog\r\nCat", 3 + 2 + 3 characters from offset 7. Each line of the selection becomes
  // one list item.
  ed.SetSelLength(8);
  ws.prompts.dialogs["Convert"].push_back([&](DialogModel& opened) {
    auto& model = dynamic_cast<ConvertModel&>(opened);
    EXPECT_TRUE(model.RunOk(ws).has_value()) << "no option chosen";
    EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{"Select an Option."});
    EXPECT_EQ(ed.Text(), "before Dog\r\nCat after");
    model.SetField(ConvertModel::kList, "1");
    // RunOk returns a value when it refuses, as it did above with no option set, and nothing once
    // it has converted. The negation turns that into the dialog's result.
    return !model.RunOk(ws);
  });
  ws.Run("HTMLCnvrt");
  EXPECT_EQ(ed.Text(), "before <UL>\r\n<LI>Dog\r\n<LI>Cat\r\n</UL> after");
  // The list is 29 characters long: 6 for <UL> and its line end, 9 for each item with its line
  // end, and 5 for </UL>.
  EXPECT_EQ(ed.SelStart(), 7 + 29) << "the caret after the list";
  // The snapshot holds the whole text as it was before the conversion.
  EXPECT_EQ(ws.appState.snapshot.CapturedText, "before Dog\r\nCat after");
}

TEST_F(SourceToolsTest, ConvertTableOptionsPickTheirDelimiter) {
  struct Case {
    std::string_view option;
    std::string selection;
  };
  const Case cases[] = {{ConvertModel::kSpace, "a b"}, {ConvertModel::kTab, "a\tb"}, {ConvertModel::kComma, "a,b"}};
  for (const Case& c : cases) {
    // A new model for each case keeps the option of the case before from staying set. Check and
    // Convert need no workspace, so the result is compared directly.
    ConvertModel model;
    model.SetField(c.option, "1");
    EXPECT_FALSE(model.Check().has_value());
    EXPECT_EQ(model.Convert(c.selection), "<TABLE>\r\n<TR>\r\n<TD>a</TD>\r\n<TD>b</TD></TR>\r\n</TABLE>") << c.option;
  }
}

}  // namespace
}  // namespace qm
