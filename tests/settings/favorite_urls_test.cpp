// The Options dialog's Favorite URLs tab.
#include <gtest/gtest.h>

#include "options_fixture.h"
#include "settings/favorite_urls.h"

namespace qm {
namespace {

class FavoriteUrlsTab : public OptionsFixture {};

TEST_F(FavoriteUrlsTab, ListHoldsFifteenLinesEmptySlotsIncluded) {
  Stored("Favorite URLs", "URL1", "http://a.example/");
  Stored("Favorite URLs", "URL15", "http://o.example/");
  Open();
  const auto& lines = model.favorites.Lines();
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], "http://a.example/");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[14], "http://o.example/");
  EXPECT_FALSE(model.favorites.Selected());
}

TEST_F(FavoriteUrlsTab, ReplacingTheFifthLineMakesItSlotFiveAtOnce) {
  Open();
  model.favorites.Select(4);
  std::string box = "http://e.example/";
  // The box is passed by reference and emptied. With a line selected its text is replaced, so the
  // list stays at fifteen lines.
  model.favorites.ReplaceOrInsert(box);
  EXPECT_EQ(box, "");
  EXPECT_EQ(model.favorites.Lines()[4], "http://e.example/");
  EXPECT_EQ(model.favorites.Lines().size(), 15u);
  model.Ok(OptionsTab::FavoriteURLs);
  model.AfterClose();
  EXPECT_EQ(prefs.FavoriteURLs[5], "http://e.example/");
  EXPECT_EQ(Value("Favorite URLs", "URL5"), "http://e.example/");
  EXPECT_TRUE(prompts.messages.empty());
  // OK writes every slot, URL1 to URL15 in order.
  ASSERT_EQ(store.writes.size(), 15u);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(store.writes[static_cast<size_t>(i)].first, "URL" + std::to_string(i + 1));
}

TEST_F(FavoriteUrlsTab, WithoutASelectedLineOnlyTheTextBoxEmpties) {
  Stored("Favorite URLs", "URL2", "http://b.example/");
  Open();
  std::string box = "http://new.example/";
  // Nothing was selected after Open, so the typed address is dropped and no line is added.
  model.favorites.ReplaceOrInsert(box);
  EXPECT_EQ(box, "");
  ASSERT_EQ(model.favorites.Lines().size(), 15u);
  EXPECT_EQ(model.favorites.Lines()[1], "http://b.example/");
  for (size_t i = 0; i < 15; ++i) {
    if (i == 1) continue;
    EXPECT_EQ(model.favorites.Lines()[i], "") << i;
  }
}

TEST_F(FavoriteUrlsTab, ReplacingWithAnEmptyBoxStoresAnEmptySlot) {
  Stored("Favorite URLs", "URL3", "http://c.example/");
  Open();
  model.favorites.Select(2);
  std::string box;
  // An empty box is a valid replacement, and this is how a slot is cleared.
  model.favorites.ReplaceOrInsert(box);
  model.Ok(OptionsTab::FavoriteURLs);
  EXPECT_EQ(Value("Favorite URLs", "URL3"), "");
  EXPECT_EQ(prefs.FavoriteURLs[3], "");
}

TEST_F(FavoriteUrlsTab, AReplacedLineIsNoLongerSelected) {
  Open();
  model.favorites.Select(0);
  std::string box = "http://a.example/";
  model.favorites.ReplaceOrInsert(box);
  box = "http://other.example/";
  model.favorites.ReplaceOrInsert(box);
  EXPECT_EQ(model.favorites.Lines()[0], "http://a.example/");
}

TEST_F(FavoriteUrlsTab, SelectingOutsideTheListSelectsNothing) {
  Open();
  // Valid lines run from 0 to 14, so 15 is the first one past the end.
  for (int line : {-1, 15, 99}) {
    model.favorites.Select(line);
    EXPECT_FALSE(model.favorites.Selected()) << line;
  }
}

TEST_F(FavoriteUrlsTab, CancelChangesNeitherSlotsNorStore) {
  Stored("Favorite URLs", "URL1", "http://a.example/");
  Open();
  const auto before = store.values();
  model.favorites.Select(0);
  std::string box = "http://changed.example/";
  model.favorites.ReplaceOrInsert(box);
  // Closing without a call to Ok is what makes this a cancel. The edit stays in the dialog's lines
  // and never reaches the slots or the store.
  model.AfterClose();
  EXPECT_EQ(store.values(), before);
  EXPECT_EQ(prefs.FavoriteURLs[1], "http://a.example/");
}

}  // namespace
}  // namespace qm
