#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "base/app_state.h"
#include "base/clock.h"
#include "base/memory_edit_surface.h"
#include "tags/tag_catalogue.h"

namespace qm {
namespace {

constexpr const char* kDoc = "0123456789word tail\r\nnext line";
constexpr long kAt = 10;
constexpr long kWordLength = 4;
const DateTime kNow{2026, 12, 16, 19, 5, 0};
constexpr const char* kNowText = "December 16, 2026   7:05 PM";

// How a command treats the selection.
enum class Rule {
  Wrap,     // open + selection + close, selection kept; undo snapshot taken
  Heading,  // as Wrap, without the snapshot
  Note,     // open + selection + close, caret after the whole when text was selected
  Single,   // open replaces the selection, caret after it
  Quoted,   // as Single, caret 2 back (between the quotes)
};

struct Expected {
  std::string open;
  std::string close;
  Rule rule;
  bool focus;
};

// What each command inserts, written out independently of the catalogue so
// that a wrong tag in the table shows up here.
const std::map<std::string, Expected>& Expectations() {
  static const std::map<std::string, Expected> table{
      {"mnuBanner", {"<BANNER>", "</BANNER>", Rule::Wrap, true}},
      {"BASE", {"<BASE>", "", Rule::Single, true}},
      {"BODY", {"<BODY>", "</BODY>", Rule::Wrap, true}},
      {"head", {"<HEAD>", "</HEAD>", Rule::Wrap, true}},
      {"HTML", {"<HTML>", "</HTML>", Rule::Wrap, true}},
      {"ISINDEX", {"<ISINDEX>", "", Rule::Single, true}},
      {"LINK", {"<LINK>", "", Rule::Single, true}},
      {"NEXTID", {"<NEXTID>", "", Rule::Single, true}},
      {"TITLE", {"<TITLE>", "</TITLE>", Rule::Wrap, true}},
      {"heading(1)", {"<H1>", "</H1>", Rule::Heading, true}},
      {"heading(2)", {"<H2>", "</H2>", Rule::Heading, true}},
      {"heading(3)", {"<H3>", "</H3>", Rule::Heading, true}},
      {"heading(4)", {"<H4>", "</H4>", Rule::Heading, true}},
      {"heading(5)", {"<H5>", "</H5>", Rule::Heading, true}},
      {"heading(6)", {"<H6>", "</H6>", Rule::Heading, true}},
      {"Address", {"<ADDRESS>", "</ADDRESS>", Rule::Wrap, true}},
      {"mnuPCenter", {"<P ALIGN=Center>", "</P>", Rule::Wrap, true}},
      {"mnuPLeft", {"<P ALIGN=Left>", "</P>", Rule::Wrap, true}},
      {"mnuPRight", {"<P ALIGN=Right>", "</P>", Rule::Wrap, true}},
      {"Blockquote", {"<BLOCKQUOTE>", "</BLOCKQUOTE>", Rule::Wrap, true}},
      {"mnuByline", {"<BYLINE>", "</BYLINE>", Rule::Wrap, true}},
      {"Comment", {"<!--", "-->", Rule::Wrap, true}},
      {"HR", {"<HR>", "", Rule::Single, false}},
      {"mnuBR", {"<BR>", "", Rule::Single, true}},
      {"Listing", {"<LISTING>", "</LISTING>", Rule::Wrap, true}},
      {"mnuLit", {"<LIT>", "</LIT>", Rule::Wrap, true}},
      {"P", {"<P>", "</P>", Rule::Wrap, true}},
      {"Plaintext", {"<PLAINTEXT>", "</PLAINTEXT>", Rule::Wrap, true}},
      {"Pre", {"<PRE>", "</PRE>", Rule::Wrap, true}},
      {"mnuTabID", {"<TAB ID=\"\">", "", Rule::Quoted, false}},
      {"mnuIndentnum(1)", {"<TAB INDENT= 1>", "", Rule::Single, true}},
      {"mnuIndentnum(2)", {"<TAB INDENT= 2>", "", Rule::Single, true}},
      {"mnuIndentnum(3)", {"<TAB INDENT= 3>", "", Rule::Single, true}},
      {"mnuIndentnum(4)", {"<TAB INDENT= 4>", "", Rule::Single, true}},
      {"mnuIndentnum(5)", {"<TAB INDENT= 5>", "", Rule::Single, true}},
      {"mnuIndentnum(6)", {"<TAB INDENT= 6>", "", Rule::Single, true}},
      {"mnuIndentnum(7)", {"<TAB INDENT= 7>", "", Rule::Single, true}},
      {"mnuIndentnum(8)", {"<TAB INDENT= 8>", "", Rule::Single, true}},
      {"mnuIndentnum(9)", {"<TAB INDENT= 9>", "", Rule::Single, true}},
      {"mnuIndentnum(10)", {"<TAB INDENT=10>", "", Rule::Single, true}},
      {"mnuIndentTo", {"<TAB TO=\"\">", "", Rule::Quoted, false}},
      {"mnuAbbrev", {"<ABBREV>", "</ABBREV>", Rule::Wrap, true}},
      {"mnuAcronym", {"<ACRONYM>", "</ACRONYM>", Rule::Wrap, true}},
      {"mnuArg", {"<ARG>", "</ARG>", Rule::Wrap, true}},
      {"mnuAuthor", {"<AU>", "</AU>", Rule::Wrap, true}},
      {"CITE", {"<CITE>", "</CITE>", Rule::Wrap, true}},
      {"mnuCode", {"<CODE>", "</CODE>", Rule::Wrap, true}},
      {"mnuCredit", {"<CREDIT>", "</CREDIT>", Rule::Wrap, true}},
      {"DFN", {"<DFN>", "</DFN>", Rule::Wrap, true}},
      {"mnuDeleteText", {"<DEL>", "</DEL>", Rule::Wrap, true}},
      {"mnuEmphasis", {"<EM>", "</EM>", Rule::Wrap, true}},
      {"mnuFootNote", {"<FN>", "</FN>", Rule::Wrap, true}},
      {"mnuInlineQuote", {"<Q>", "</Q>", Rule::Wrap, true}},
      {"mnuInsertText", {"<INS>", "</INS>", Rule::Wrap, true}},
      {"mnuKBD", {"<KBD>", "</KBD>", Rule::Wrap, true}},
      {"mnuNoteClass(1)", {"<NOTE CLASS=CAUTION>", "</NOTE>", Rule::Note, true}},
      {"mnuNoteClass(2)", {"<NOTE CLASS=NOTE>", "</NOTE>", Rule::Note, true}},
      {"mnuNoteClass(3)", {"<NOTE CLASS=WARNING>", "</NOTE>", Rule::Note, true}},
      {"mnuPerson", {"<PERSON>", "</PERSON>", Rule::Wrap, true}},
      {"SAMP", {"<SAMP>", "</SAMP>", Rule::Wrap, true}},
      {"mnuStrong", {"<STRONG>", "</STRONG>", Rule::Wrap, true}},
      {"VAR", {"<VAR>", "</VAR>", Rule::Wrap, true}},
      {"Bold", {"<B>", "</B>", Rule::Wrap, true}},
      {"Italic", {"<I>", "</I>", Rule::Wrap, true}},
      {"mnuStrikethru", {"<S>", "</S>", Rule::Wrap, true}},
      {"mnuSUB", {"<SUB>", "</SUB>", Rule::Wrap, true}},
      {"mnuSUP", {"<SUP>", "</SUP>", Rule::Wrap, true}},
      {"TT", {"<TT>", "</TT>", Rule::Wrap, true}},
      {"Underline", {"<U>", "</U>", Rule::Wrap, true}},
      {"mnuListItem", {"<LI>", "", Rule::Single, true}},
      {"mnuTableTable", {"<TABLE>", "</TABLE>", Rule::Wrap, true}},
      {"mnuTableData", {"<TD>", "</TD>", Rule::Wrap, true}},
      {"mnuTableHeader", {"<TH>", "</TH>", Rule::Wrap, true}},
      {"mnuTableRow", {"<TR>", "</TR>", Rule::Wrap, true}},
      {"mnuDate", {kNowText, "", Rule::Single, false}},
      {"mnuBfont(1)", {"<BASEFONT SIZE=1>", "", Rule::Single, true}},
      {"mnuBfont(2)", {"<BASEFONT SIZE=2>", "", Rule::Single, true}},
      {"mnuBfont(3)", {"<BASEFONT SIZE=3>", "", Rule::Single, true}},
      {"mnuBfont(4)", {"<BASEFONT SIZE=4>", "", Rule::Single, true}},
      {"mnuBfont(5)", {"<BASEFONT SIZE=5>", "", Rule::Single, true}},
      {"mnuBfont(6)", {"<BASEFONT SIZE=6>", "", Rule::Single, true}},
      {"mnuBfont(7)", {"<BASEFONT SIZE=7>", "", Rule::Single, true}},
      {"mnuCenter", {"<CENTER>", "</CENTER>", Rule::Wrap, true}},
      {"mnuClearLeftBR", {"<BR CLEAR=left>", "", Rule::Single, true}},
      {"mnuClearRightBR", {"<BR CLEAR=right>", "", Rule::Single, true}},
      {"mnuClearAllBR", {"<BR CLEAR=all>", "", Rule::Single, true}},
      {"mnuNoBreak", {"<NOBR>", "</NOBR>", Rule::Wrap, true}},
      {"mnuWordBreak", {"<WBR>", "", Rule::Single, false}},
      // Palette buttons all hand the focus back to the document.
      {"SSCommand7", {"<B>", "</B>", Rule::Wrap, true}},
      {"SSCommand8", {"<I>", "</I>", Rule::Wrap, true}},
      {"SSCommand9", {"<U>", "</U>", Rule::Wrap, true}},
      {"SSCommand1", {"<H1>", "</H1>", Rule::Wrap, true}},
      {"SSCommand2", {"<H2>", "</H2>", Rule::Wrap, true}},
      {"SSCommand3", {"<H3>", "</H3>", Rule::Wrap, true}},
      {"SSCommand4", {"<H4>", "</H4>", Rule::Wrap, true}},
      {"SSCommand5", {"<H5>", "</H5>", Rule::Wrap, true}},
      {"SSCommand6", {"<H6>", "</H6>", Rule::Wrap, true}},
      {"SSCommand29", {"<P>", "</P>", Rule::Wrap, true}},
      {"SSCommand30", {"<BR>", "", Rule::Single, true}},
      {"SSCommand23", {"<HR>", "", Rule::Single, true}},
      {"SSCommand33", {"<P ALIGN=Left>", "</P>", Rule::Wrap, true}},
      {"SSCommand34", {"<P ALIGN=Center>", "</P>", Rule::Wrap, true}},
      {"SSCommand35", {"<P ALIGN=Right>", "</P>", Rule::Wrap, true}},
      {"SSCommand36", {"<BLOCKQUOTE>", "</BLOCKQUOTE>", Rule::Wrap, true}},
      {"SSCommand31", {"<!--", "-->", Rule::Wrap, true}},
      {"SSCommand25(1)", {"<TABLE>", "</TABLE>", Rule::Wrap, true}},
      {"SSCommand25(2)", {"<TR>", "</TR>", Rule::Wrap, true}},
      {"SSCommand25(3)", {"<TH>", "</TH>", Rule::Wrap, true}},
      {"SSCommand25(4)", {"<TD>", "</TD>", Rule::Wrap, true}},
      {"SSCommand22(2)", {"<UL>", "</UL>", Rule::Wrap, true}},
      {"SSCommand22(3)", {"<OL>", "</OL>", Rule::Wrap, true}},
      {"SSCommand22(4)", {"<DL>", "</DL>", Rule::Wrap, true}},
      {"SSCommand22(1)", {"<LI>", "", Rule::Single, true}},
      {"Command1(0)", {"<user 4>", "", Rule::Single, true}},
      {"Command1(1)", {"<user 5>", "", Rule::Single, true}},
      {"Command1(2)", {"<user 6>", "", Rule::Single, true}},
      {"Command1(3)", {"<user 7>", "", Rule::Single, true}},
      {"Command1(4)", {"<user 8>", "", Rule::Single, true}},
  };
  return table;
}

bool IsCommand(const CatalogueItem& item) {
  return item.kind != ItemKind::Submenu && item.kind != ItemKind::Separator &&
         item.kind != ItemKind::Builder;
}

struct Outcome {
  std::string text;
  long selStart;
  long selLength;
  bool focused;
  bool snapshot;
};

Outcome RunOn(const CatalogueItem& item, long selLength) {
  MemoryEditSurface editor(kDoc);
  editor.SetSelStart(kAt);
  editor.SetSelLength(selLength);
  AppState state;
  for (int slot = 4; slot <= 8; ++slot)
    state.preferences.ButtonInsText[static_cast<size_t>(slot)] = "<user " + std::to_string(slot) + ">";
  FixedClock clock(kNow);
  EXPECT_TRUE(RunCatalogueCommand(item, editor, {state.snapshot, state.tags, state.preferences.ButtonInsText, clock}));
  return {editor.Text(), editor.SelStart(), editor.SelLength(), editor.focusRequests() > 0,
          !state.snapshot.CapturedText.empty()};
}

TEST(TagCatalogue, EveryCommandInsertsItsTextOnAnEmptyAndOnASelectedWord) {
  const std::string before(kDoc, kAt);
  const std::string word(kDoc + kAt, kWordLength);
  const std::string after(kDoc + kAt + kWordLength);
  std::set<std::string> seen;
  for (const CatalogueItem& item : TagCatalogue()) {
    if (!IsCommand(item)) continue;
    const std::string name(item.name);
    SCOPED_TRACE(name);
    const auto found = Expectations().find(name);
    ASSERT_NE(found, Expectations().end()) << "no expectation for this command";
    seen.insert(name);
    const Expected& want = found->second;
    const long open = static_cast<long>(want.open.size());
    const long close = static_cast<long>(want.close.size());
    const bool pair = want.rule == Rule::Wrap || want.rule == Rule::Heading || want.rule == Rule::Note;
    const bool snapshot = want.rule == Rule::Wrap;

    const Outcome empty = RunOn(item, 0);
    EXPECT_EQ(empty.text, before + want.open + want.close + word + after);
    const long caretEmpty = want.rule == Rule::Quoted ? kAt + open - 2 : kAt + open;
    EXPECT_EQ(empty.selStart, caretEmpty);
    EXPECT_EQ(empty.selLength, 0);
    EXPECT_EQ(empty.focused, want.focus);
    EXPECT_EQ(empty.snapshot, snapshot);

    const Outcome selected = RunOn(item, kWordLength);
    if (pair) {
      EXPECT_EQ(selected.text, before + want.open + word + want.close + after);
      if (want.rule == Rule::Note) {
        EXPECT_EQ(selected.selStart, kAt + open + kWordLength + close);
        EXPECT_EQ(selected.selLength, 0);
      } else {
        EXPECT_EQ(selected.selStart, kAt + open);
        EXPECT_EQ(selected.selLength, kWordLength);
      }
    } else {
      EXPECT_EQ(selected.text, before + want.open + after);
      EXPECT_EQ(selected.selStart, caretEmpty);
      EXPECT_EQ(selected.selLength, 0);
    }
    EXPECT_EQ(selected.focused, want.focus);
    EXPECT_EQ(selected.snapshot, snapshot);
  }
  EXPECT_EQ(seen.size(), Expectations().size()) << "expected commands missing from the catalogue";
}

TEST(TagCatalogue, BuildersAndStructureRowsLeaveTheTextAlone) {
  for (const CatalogueItem& item : TagCatalogue()) {
    if (IsCommand(item)) continue;
    SCOPED_TRACE(std::string(item.name));
    MemoryEditSurface editor(kDoc);
    editor.SetSelStart(kAt);
    editor.SetSelLength(kWordLength);
    AppState state;
    FixedClock clock(kNow);
    EXPECT_FALSE(RunCatalogueCommand(item, editor, {state.snapshot, state.tags, state.preferences.ButtonInsText, clock}));
    EXPECT_EQ(editor.Text(), kDoc);
    EXPECT_EQ(editor.focusRequests(), 0);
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
  AppState state;
  FixedClock clock(kNow);
  EXPECT_TRUE(RunCatalogueCommand(*button, editor, {state.snapshot, state.tags, state.preferences.ButtonInsText, clock}));
  EXPECT_EQ(editor.Text(), "0123456789 tail\r\nnext line");
  EXPECT_EQ(editor.SelStart(), kAt);
}

TEST(TagCatalogue, NamesAreUniqueAndParentsComeFirstInTheSameMenu) {
  std::map<std::string_view, const CatalogueItem*> seen;
  for (const CatalogueItem& item : TagCatalogue()) {
    SCOPED_TRACE(std::string(item.name));
    EXPECT_FALSE(item.name.empty());
    EXPECT_TRUE(seen.emplace(item.name, &item).second) << "duplicate name";
    if (item.parent.empty()) continue;
    const auto parent = seen.find(item.parent);
    ASSERT_NE(parent, seen.end()) << "parent missing or after its rows";
    EXPECT_EQ(parent->second->kind, ItemKind::Submenu);
    EXPECT_EQ(parent->second->menu, item.menu);
  }
}

TEST(TagCatalogue, ShortcutsBelongToExactlyTheseItems) {
  const std::map<std::string_view, std::string_view> keys = {
      {"heading(1)", "Shift+F1"}, {"heading(2)", "Shift+F2"}, {"heading(3)", "Shift+F3"},
      {"heading(4)", "Shift+F4"}, {"heading(5)", "Shift+F5"}, {"heading(6)", "Shift+F6"},
      {"HR", "Ctrl+H"},           {"mnuBR", "Ctrl+K"},        {"P", "Ctrl+P"},
      {"Bold", "Ctrl+B"},         {"Italic", "Ctrl+I"},       {"mnuSUB", "Ctrl+F1"},
      {"mnuSUP", "Ctrl+Shift+F1"}, {"Underline", "Ctrl+U"},   {"mnuListItem", "Ctrl+L"},
      {"mnuTableTable", "Ctrl+T"}, {"mnuTableData", "Ctrl+D"}, {"mnuTableRow", "Ctrl+R"},
      {"mnuCenter", "Ctrl+E"},
  };
  std::map<std::string_view, std::string_view> actual;
  for (const CatalogueItem& item : TagCatalogue())
    if (!item.shortcut.empty()) actual.emplace(item.name, item.shortcut);
  EXPECT_EQ(actual, keys);
}

TEST(TagCatalogue, SubmenuPathsGiveTheEnclosingCaptions) {
  struct Case {
    const char* name;
    std::vector<std::string_view> path;
    CatalogueMenu menu;
  };
  const Case cases[] = {
      {"mnuPageProps", {}, CatalogueMenu::InsertHtml},
      {"heading(3)", {"&Paragraph/Text Element Tags", "Hea&dings"}, CatalogueMenu::InsertHtml},
      {"mnuIndentnum(10)", {"&Paragraph/Text Element Tags", "T&ab - <TAB>", "I&ndent"},
       CatalogueMenu::InsertHtml},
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
