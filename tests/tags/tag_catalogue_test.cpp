/*
 * Runs the rows of the tag catalogue against an in-memory editor and checks the table they come
 * from. Command rows go through RunOn, which executes one row on a fresh editor, and Marked, which
 * cuts the changed stretch out of the result; the lines are joined and compared with a golden
 * file. Submenu, Separator and Builder rows take a second path that expects no effect. The
 * remaining tests read the table itself: names, parents, shortcuts and submenu paths.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "base/app_state.h"
#include "base/clock.h"
#include "base/memory_edit_surface.h"
#include "support/golden.h"
#include "tags/tag_catalogue.h"

namespace qm {
namespace {

// The three constants must agree: the word starts at 10, and the tail that Marked expects to find
// unchanged starts at 10 + 4 = 14.
constexpr const char* kDoc = "0123456789word tail\r\nnext line";
constexpr long kAt = 10;
constexpr long kWordLength = 4;
const DateTime kNow{2026, 12, 16, 19, 5, 0};

// Splits the table between the two behaviour tests: a row accepted here must make
// RunCatalogueCommand return true, a refused one false. A new kind that inserts nothing has to be
// added to the condition.
bool IsCommand(const CatalogueItem& item) {
  return item.kind != ItemKind::Submenu && item.kind != ItemKind::Separator && item.kind != ItemKind::Builder;
}

// The text from the caret's start position to the unchanged tail, with the
// caret shown as "|" or the selection as "[...]"; the whole text where the
// command touched anything outside that stretch.
std::string Marked(const MemoryEditSurface& editor) {
  std::string text = editor.Text();
  const size_t start = static_cast<size_t>(editor.SelStart());
  const size_t length = static_cast<size_t>(editor.SelLength());
  // The closing bracket goes in first, because inserting at the start would shift the end offset
  // by one.
  if (length == 0)
    text.insert(start, "|");
  else
    text.insert(start + length, "]").insert(start, "[");
  const std::string head(kDoc, kAt);
  const std::string tail(kDoc + kAt + kWordLength);
  // A marker that lands inside the head or the tail breaks the match too, so a misplaced caret is
  // reported with the whole text. The size test keeps the unsigned subtraction below from wrapping
  // round.
  if (text.starts_with(head) && text.ends_with(tail) && text.size() >= head.size() + tail.size())
    return text.substr(head.size(), text.size() - head.size() - tail.size());
  return "whole text: " + text;
}

// One command on the caret before "word", then on "word" selected: what the
// text becomes, whether the edit control was given the focus, and whether
// the undo snapshot was taken.
std::string RunOn(const CatalogueItem& item, long selLength) {
  // A new editor and state for each run keep the text, tag pair or snapshot of one command out of
  // the next one's line.
  MemoryEditSurface editor(kDoc);
  editor.SetSelStart(kAt);
  editor.SetSelLength(selLength);
  AppState state;
  // The slots get different texts, so the rendering shows which slot a user button reads.
  for (int slot = 4; slot <= 8; ++slot)
    state.preferences.ButtonInsText[static_cast<size_t>(slot)] = "<user " + std::to_string(slot) + ">";
  FixedClock clock(kNow);
  EXPECT_TRUE(RunCatalogueCommand(item, editor, {state.snapshot, state.tags, state.preferences.ButtonInsText, clock}))
      << item.name;
  std::string out = Marked(editor);
  if (editor.focusRequests() > 0) out += " focus";
  // The document is not empty, so a snapshot of it leaves CapturedText filled.
  if (!state.snapshot.CapturedText.empty()) out += " snapshot";
  return out;
}

// What every command inserts, kept as a reviewed rendering: a wrong tag, a
// lost focus or a missing snapshot in the table shows up as a changed line,
// and a row added or dropped as a line more or less.
TEST(TagCatalogue, EveryCommandInsertsItsTextOnAnEmptyAndOnASelectedWord) {
  std::string rendering = "# name: on the caret before \"word\" || on \"word\" selected\n";
  for (const CatalogueItem& item : TagCatalogue()) {
    if (!IsCommand(item)) continue;
    rendering += std::string(item.name) + ": " + RunOn(item, 0) + " || " + RunOn(item, kWordLength) + "\n";
  }
  ExpectGolden("tag_catalogue/commands.txt", rendering);
}

TEST(TagCatalogue, BuildersAndStructureRowsLeaveTheTextAlone) {
  for (const CatalogueItem& item : TagCatalogue()) {
    if (IsCommand(item)) continue;
    SCOPED_TRACE(std::string(item.name));
    MemoryEditSurface editor(kDoc);
    // With the word selected, even an insertion of nothing would be noticed, since it would delete
    // the word.
    editor.SetSelStart(kAt);
    editor.SetSelLength(kWordLength);
    AppState state;
    FixedClock clock(kNow);
    EXPECT_FALSE(
        RunCatalogueCommand(item, editor, {state.snapshot, state.tags, state.preferences.ButtonInsText, clock}));
    EXPECT_EQ(editor.Text(), kDoc);
    EXPECT_EQ(editor.focusRequests(), 0);
    // A Builder row inserts nothing here, but it must still carry a form and a title.
    if (item.kind == ItemKind::Builder) {
      EXPECT_FALSE(item.form.empty());
      EXPECT_FALSE(item.title.empty());
    }
  }
}

TEST(TagCatalogue, AnEmptyUserButtonDeletesTheSelection) {
  const CatalogueItem* button = FindCatalogueItem("Command1(2)");
  ASSERT_NE(button, nullptr);
  MemoryEditSurface editor(kDoc);
  editor.SetSelStart(kAt);
  editor.SetSelLength(kWordLength);
  // Unlike in RunOn, the button texts stay at their defaults. The row still counts as run: the
  // selected word is replaced by nothing and the caret stays at 10.
  AppState state;
  FixedClock clock(kNow);
  EXPECT_TRUE(
      RunCatalogueCommand(*button, editor, {state.snapshot, state.tags, state.preferences.ButtonInsText, clock}));
  EXPECT_EQ(editor.Text(), "0123456789 tail\r\nnext line");
  EXPECT_EQ(editor.SelStart(), kAt);
}

TEST(TagCatalogue, NamesAreUniqueAndParentsComeFirstInTheSameMenu) {
  // Holds only the rows already passed, so one walk finds duplicates (emplace refuses the second)
  // and also parents that stand after their children.
  std::map<std::string_view, const CatalogueItem*> seen;
  for (const CatalogueItem& item : TagCatalogue()) {
    SCOPED_TRACE(std::string(item.name));
    EXPECT_FALSE(item.name.empty());
    EXPECT_TRUE(seen.emplace(item.name, &item).second) << "duplicate name";
    if (item.parent.empty()) continue;
    const auto parent = seen.find(item.parent);
    // Must be an ASSERT: the lines below dereference the iterator.
    ASSERT_NE(parent, seen.end()) << "parent missing or after its rows";
    EXPECT_EQ(parent->second->kind, ItemKind::Submenu);
    EXPECT_EQ(parent->second->menu, item.menu);
  }
}

TEST(TagCatalogue, ShortcutsBelongToExactlyTheseItems) {
  const std::map<std::string_view, std::string_view> keys = {
      {"heading(1)", "Shift+F1"},
      {"heading(2)", "Shift+F2"},
      {"heading(3)", "Shift+F3"},
      {"heading(4)", "Shift+F4"},
      {"heading(5)", "Shift+F5"},
      {"heading(6)", "Shift+F6"},
      {"HR", "Ctrl+H"},
      {"mnuBR", "Ctrl+K"},
      {"P", "Ctrl+P"},
      {"Bold", "Ctrl+B"},
      {"Italic", "Ctrl+I"},
      {"mnuSUB", "Ctrl+F1"},
      {"mnuSUP", "Ctrl+Shift+F1"},
      {"Underline", "Ctrl+U"},
      {"mnuListItem", "Ctrl+L"},
      {"mnuTableTable", "Ctrl+T"},
      {"mnuTableData", "Ctrl+D"},
      {"mnuTableRow", "Ctrl+R"},
      {"mnuCenter", "Ctrl+E"},
  };
  std::map<std::string_view, std::string_view> actual;
  for (const CatalogueItem& item : TagCatalogue())
    if (!item.shortcut.empty()) actual.emplace(item.name, item.shortcut);
  // Comparing whole maps catches a shortcut that is missing, changed or given to a further item.
  EXPECT_EQ(actual, keys);
}

TEST(TagCatalogue, SubmenuPathsGiveTheEnclosingCaptions) {
  struct Case {
    const char* name;
    // Outermost caption first, access marks kept, without the item's own caption; empty for an
    // item directly in its menu.
    std::vector<std::string_view> path;
    CatalogueMenu menu;
  };
  const Case cases[] = {
      {"mnuPageProps", {}, CatalogueMenu::InsertHtml},
      {"heading(3)", {"&Paragraph/Text Element Tags", "Hea&dings"}, CatalogueMenu::InsertHtml},
      {"mnuIndentnum(10)", {"&Paragraph/Text Element Tags", "T&ab - <TAB>", "I&ndent"}, CatalogueMenu::InsertHtml},
      {"mnuNoteClass(2)", {"L&ogical Style Tags", "&Note - <NOTE CLASS=>"}, CatalogueMenu::InsertHtml},
      {"mnuFormatChar", {}, CatalogueMenu::Format},
      {"mnuClearAllBR", {"Line &Break - <BR>"}, CatalogueMenu::HtmlExtensions},
      {"mnuJavaParam", {"&Java Tags"}, CatalogueMenu::HtmlExtensions},
  };
  for (const Case& c : cases) {
    const CatalogueItem* item = FindCatalogueItem(c.name);
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(SubmenuPath(*item), c.path) << c.name;
    EXPECT_EQ(item->menu, c.menu) << c.name;
  }
  EXPECT_EQ(FindCatalogueItem("nothing"), nullptr);
}

}  // namespace
}  // namespace qm
