// The Options dialog's Toolbox tab: the rows of the five user buttons.
#include <gtest/gtest.h>

#include "options_fixture.h"

namespace qm {
namespace {

class ToolboxTab : public OptionsFixture {};

// Row r of the tab shows the keys numbered r + 4, so ButtonText4 belongs to row 0 and ButtonText8
// to row 4.
TEST_F(ToolboxTab, RowsShowTheCurrentCaptionsAndTexts) {
  Stored("Toolbox", "ButtonText4", "Sig");
  Stored("Toolbox", "ButtonInsText4", "<ADDRESS>ann</ADDRESS>");
  Stored("Toolbox", "ButtonText8", "Top");
  Open();
  EXPECT_EQ(model.toolbox[0].Caption, "Sig");
  EXPECT_EQ(model.toolbox[0].InsertText, "<ADDRESS>ann</ADDRESS>");
  EXPECT_EQ(model.toolbox[4].Caption, "Top");
  // Button 8 has a stored caption but no stored text, and the missing half shows as empty.
  EXPECT_EQ(model.toolbox[4].InsertText, "");
  EXPECT_EQ(model.toolbox[2].Caption, "");
}

TEST_F(ToolboxTab, OnlyRowsWithBothFieldsFilledAreWritten) {
  Stored("Toolbox", "ButtonText5", "Old");
  Stored("Toolbox", "ButtonInsText5", "<OLD>");
  Open();
  model.toolbox[0] = {"Hr", "<HR>"};       // full: written as keys 4
  model.toolbox[1] = {"New caption", ""};  // half: button 5 keeps its old values
  model.toolbox[2] = {"", "<BR>"};         // half
  model.toolbox[4] = {"Top", "<A HREF=\"#top\">Top</A>"};
  model.Ok(OptionsTab::Toolbox);
  // The list is compared in order: within a row the caption comes before the text, and the rows go
  // upward. A half-filled row adds neither key, so not even its filled half reaches the store.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"ButtonText4", "Hr"},
      {"ButtonInsText4", "<HR>"},
      {"ButtonText8", "Top"},
      {"ButtonInsText8", "<A HREF=\"#top\">Top</A>"},
  };
  EXPECT_EQ(store.writes, expected);
  EXPECT_EQ(Value("Toolbox", "ButtonText5"), "Old");
  EXPECT_EQ(Value("Toolbox", "ButtonInsText5"), "<OLD>");
}

TEST_F(ToolboxTab, NewCaptionsWaitForTheNextLoadAndNoMessageShows) {
  std::vector<std::string> captions(5);
  // The callback's button number is the row number, 0 to 4, while ButtonInsText is indexed by the
  // key's own number, so row 3 is read below as ButtonInsText[7].
  context.setUserButtonCaption = [&](int button, const std::string& caption) {
    captions[static_cast<size_t>(button)] = caption;
  };
  Open();
  model.toolbox[3] = {"Mail", "<A HREF=\"mailto:\"></A>"};
  model.Ok(OptionsTab::Toolbox);
  model.AfterClose();
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(captions[3], "");
  EXPECT_EQ(prefs.ButtonInsText[7], "");
  Open();  // the next opening loads the preferences again
  EXPECT_EQ(captions[3], "Mail");
  EXPECT_EQ(prefs.ButtonInsText[7], "<A HREF=\"mailto:\"></A>");
}

TEST_F(ToolboxTab, CancelWritesNothing) {
  Open();
  model.toolbox[0] = {"Hr", "<HR>"};
  // Closing without Ok leaves the edited row in the model only.
  model.AfterClose();
  EXPECT_TRUE(store.values().empty());
}

}  // namespace
}  // namespace qm
