/*
 * Exercises the recent files list as it passes between the settings store and the menu. A path is
 * added through AddRecentFile, which consults the menu, updates the store when the path is new and
 * then calls back to refresh the menu. The tests therefore refresh the menu before adding, and
 * compare both the stored places and what the menu shows. A place counts as free by its value, and
 * new entries use up free places before an old path is lost.
 */
#include "files/recent_files.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/memory_settings_store.h"

namespace qm {
namespace {

using List = std::array<std::string, kRecentFileCount>;

// The main window's menu and the store, with AddRecentFile refreshing the
// menu as the program does.
struct RecentFixture {
  MemorySettingsStore store;
  RecentFileMenu menu;
  // Counts the refreshes AddRecentFile asks for; Store and direct calls to menu.Refresh do not add
  // to it.
  int refreshes = 0;

  void Add(std::string_view path) {
    AddRecentFile(store, menu, path, [this] {
      ++refreshes;
      menu.Refresh(store);
    });
  }
  // Places count from 1, the array from 0. The refresh at the end brings the menu in line, since
  // AddRecentFile judges a path by what the menu lists.
  void Store(const List& values) {
    for (int place = 1; place <= kRecentFileCount; ++place)
      store.Write("Startup", RecentFileKey(place), values[static_cast<size_t>(place - 1)]);
    menu.Refresh(store);
  }
  List Stored() const { return ReadRecentFiles(store); }
};

TEST(RecentFiles, EmptyStoreShowsNothing) {
  RecentFixture f;
  f.menu.Refresh(f.store);
  EXPECT_FALSE(f.menu.SeparatorVisible());
  for (int entry = 1; entry <= kRecentFileCount; ++entry) EXPECT_FALSE(f.menu.Visible(entry));
  // A place that was never written reads back as the marker, not as an empty string.
  EXPECT_EQ(f.Stored(), (List{"Not Used", "Not Used", "Not Used", "Not Used"}));
}

TEST(RecentFiles, NewestFirstAndTheOldestDropsOff) {
  RecentFixture f;
  f.menu.Refresh(f.store);
  for (const char* path : {"/d/A.htm", "/d/B.htm", "/d/C.htm"}) f.Add(path);
  EXPECT_EQ(f.Stored(), (List{"/d/C.htm", "/d/B.htm", "/d/A.htm", "Not Used"}));
  EXPECT_TRUE(f.menu.SeparatorVisible());
  EXPECT_EQ(f.menu.Caption(1), "/d/C.htm");
  EXPECT_TRUE(f.menu.Visible(3));
  EXPECT_FALSE(f.menu.Visible(4));

  f.Add("/d/D.htm");
  f.Add("/d/E.htm");
  // D fills the last free place, giving D, C, B, A; E then finds none free and pushes A out.
  EXPECT_EQ(f.Stored(), (List{"/d/E.htm", "/d/D.htm", "/d/C.htm", "/d/B.htm"}));
  EXPECT_EQ(f.refreshes, 5);
}

TEST(RecentFiles, AListedPathKeepsTheOrderButStillRefreshes) {
  RecentFixture f;
  f.menu.Refresh(f.store);
  for (const char* path : {"/d/A.htm", "/d/B.htm", "/d/C.htm"}) f.Add(path);
  const int writes = f.store.writeCount();
  f.Add("/d/B.htm");
  EXPECT_EQ(f.Stored(), (List{"/d/C.htm", "/d/B.htm", "/d/A.htm", "Not Used"}));
  // A listed path causes no write at all, not even of the same values. The refresh count still
  // goes from 3 to 4.
  EXPECT_EQ(f.store.writeCount(), writes);
  EXPECT_EQ(f.refreshes, 4);
}

TEST(RecentFiles, CaseCountsWhenComparing) {
  RecentFixture f;
  f.menu.Refresh(f.store);
  f.Add("/d/Page.htm");
  f.Add("/d/page.htm");
  EXPECT_EQ(f.Stored(), (List{"/d/page.htm", "/d/Page.htm", "Not Used", "Not Used"}));
  EXPECT_TRUE(f.menu.IsRecentFile("/d/Page.htm"));
  EXPECT_FALSE(f.menu.IsRecentFile("/d/PAGE.htm"));
}

TEST(RecentFiles, TheMenuNotTheStoreDecidesWhatIsListed) {
  RecentFixture f;
  f.Store({"/d/A.htm", "Not Used", "Not Used", "Not Used"});
  // Another copy of the program has added B since this menu was refreshed.
  f.store.Write("Startup", "RecentFile1", "/d/B.htm");
  f.store.Write("Startup", "RecentFile2", "/d/A.htm");
  f.Add("/d/A.htm");
  // A is in the menu from the earlier refresh, so it is not moved to the front and B, written
  // behind the menu's back, survives.
  EXPECT_EQ(f.Stored(), (List{"/d/B.htm", "/d/A.htm", "Not Used", "Not Used"}));
  // A placeholder caption of a hidden entry is not a listed file.
  EXPECT_FALSE(f.menu.IsRecentFile("RecentFile3"));
}

TEST(RecentFiles, FreePlacesInTheMiddleCloseUpInsteadOfDuplicating) {
  struct Case {
    const char* name;
    List before;
    List after;
  };
  for (const Case& c : {
           // The new path goes in front and the paths before the first free place move down into
           // it. Here /A moves from place 1 to the gap at 2, while /C and /D stay where they are.
           Case{"gap", {"/A", "Not Used", "/C", "/D"}, {"/N", "/A", "/C", "/D"}},
           Case{"leading gaps", {"Not Used", "Not Used", "Not Used", "/D"}, {"/N", "/D", "Not Used", "Not Used"}},
           Case{"empty value", {"/A", "", "/C", "Not Used"}, {"/N", "/A", "/C", "Not Used"}},
           Case{"marker with more after it",
                {"/A", "Not Used yet", "Not Used", "Not Used"},
                {"/N", "/A", "Not Used", "Not Used"}},
       }) {
    RecentFixture f;
    f.Store(c.before);
    f.Add("/N");
    EXPECT_EQ(f.Stored(), c.after) << c.name;
    for (int entry = 1; entry <= kRecentFileCount; ++entry)
      EXPECT_EQ(f.menu.Visible(entry), !IsFreeRecentPlace(c.after[static_cast<size_t>(entry - 1)]))
          << c.name << " entry " << entry;
  }
}

TEST(RecentFiles, FreePlaceRule) {
  struct Case {
    const char* value;
    bool free;
  };
  // A value is free when it is empty or begins with the marker, compared by case from the first
  // character; a leading blank or a missing last letter makes it a path.
  for (const Case& c : {Case{"Not Used", true}, Case{"Not Used!", true}, Case{"", true}, Case{"not used", false},
                        Case{"Not Use", false}, Case{" Not Used", false}, Case{"/home/x.htm", false}})
    EXPECT_EQ(IsFreeRecentPlace(c.value), c.free) << c.value;
}

}  // namespace
}  // namespace qm
