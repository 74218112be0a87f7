// The Special Characters palette without its window: where a click lands in
// each picture, and what the click writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builders/special_chars.h"
#include "builders/special_chars_state.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

struct Hit {
  CharTab tab;
  int x;
  int y;
  std::string want;  // "none" for a point outside every cell
};

// Keeps apart two results that both write nothing: a null cell, reported as "none", and a real
// cell whose text is empty.
std::string TextAt(CharTab tab, int x, int y) {
  const CharCell* cell = CharCellAt(tab, x, y);
  return cell ? std::string(cell->text) : "none";
}

// Cells and rows include their start and exclude their end. In the first row of the vowels, x 36
// still belongs to the first cell and 37 to the second; at x 37, y 27 is still the first row and
// 28 the next. The points are chosen on both sides of such edges.
TEST(SpecialCharsGrid, CellsTakeTheirFirstPixelAndNotTheirLast) {
  const CharTab V = CharTab::Vowels, R = CharTab::Various, M = CharTab::Math;
  // clang-format off
  const std::vector<Hit> hits{
      // Vowels: row 1 (0-28), the first cell from the very corner.
      {V, 0, 0, "&Agrave;"}, {V, 18, 14, "&Agrave;"}, {V, 36, 27, "&Agrave;"}, {V, 37, 27, "&Aacute;"},
      {V, 37, 28, "&aacute;"}, {V, 266, 0, "&AElig;"}, {V, 267, 0, "none"},
      // Row 3 (51-75) and row 5 (98-124) reach further right.
      {V, 267, 51, "&Iuml;"}, {V, 299, 74, "&Iuml;"}, {V, 300, 60, "none"},
      {V, 306, 98, "&Uuml;"}, {V, 344, 123, "&Uuml;"}, {V, 379, 110, "&Yacute;"},
      {V, 210, 40, "&aring;"}, {V, 115, 75, "&euml;"}, {V, 152, 97, "&euml;"}, {V, 153, 97, "&igrave;"},
      // Row 6: u with diaeresis and the last cell of the picture.
      {V, 320, 130, "&uuml;"}, {V, 380, 124, "&yuml;"}, {V, 414, 149, "&yuml;"}, {V, 10, 150, "none"},
      // Various: the superscript one and the circled C of row 1.
      {R, 0, 0, "&#185;"}, {R, 21, 22, "&#185;"}, {R, 22, 22, "&#178;"}, {R, 210, 10, "&copy;"},
      {R, 280, 22, "&trade;"}, {R, 281, 10, "none"},
      // Its cells without a sign.
      {R, 153, 23, ""}, {R, 166, 36, ""}, {R, 178, 49, ""}, {R, 270, 30, ""}, {R, 255, 60, ""},
      {R, 153, 80, ""}, {R, 280, 97, ""}, {R, 127, 98, ""}, {R, 200, 126, ""}, {R, 50, 127, "none"},
      {R, 0, 73, "&Ccedil;"}, {R, 126, 97, "&ETH;"}, {R, 100, 98, "&eth;"}, {R, 60, 110, "&oslash;"},
      {R, 240, 60, "&amp;"}, {R, 130, 55, "&quot;"}, {R, 60, 30, "&lt;"},
      // Math: Greek capitals, the empty middle cells, the signs.
      {M, 0, 0, "&Alpha;"}, {M, 359, 29, "&Mu;"}, {M, 360, 29, "none"}, {M, 241, 15, ""}, {M, 266, 15, ""},
      {M, 267, 15, "&Kappa;"}, {M, 220, 40, ""}, {M, 242, 55, ""}, {M, 213, 70, ""}, {M, 197, 90, ""},
      {M, 57, 30, "&Pi;"}, {M, 87, 55, "&Pi;"}, {M, 304, 84, "&zeta;"}, {M, 329, 107, "&zeta;"},
      {M, 330, 90, "none"}, {M, 313, 70, "none"}, {M, 0, 108, ""}, {M, 201, 135, ""}, {M, 202, 120, "&equiv;"},
      {M, 229, 120, "&#8802;"}, {M, 256, 135, "&#8802;"}, {M, 257, 120, "none"},
      {M, 130, 136, "&infin;"}, {M, 159, 159, "&infin;"}, {M, 160, 140, "none"}, {M, 100, 140, "&ge;"},
      {M, 101, 140, "&empty;"}, {M, 5, 160, "none"},
  };
  // clang-format on
  for (const Hit& h : hits)
    EXPECT_EQ(TextAt(h.tab, h.x, h.y), h.want) << CharTabCaption(h.tab) << " at " << h.x << "," << h.y;
}

TEST(SpecialCharsGrid, RowsAndCellsFollowEachOtherWithoutGaps) {
  for (CharTab tab : kCharTabs) {
    // Carries the lower edge of the row before. The first row must start at 0 and each next one
    // where the last ended, so a gap or an overlap fails here.
    int y = 0;
    for (const CharRow& row : CharGrid(tab)) {
      EXPECT_EQ(row.from, y) << CharTabCaption(tab);
      y = row.below;
      // Starts again at 0 for each row. Where a row ends is not checked, because rows of one
      // picture differ in width: the first row of the vowels ends at 267 and the last at 415.
      int x = 0;
      for (const CharCell& cell : row.cells) {
        EXPECT_EQ(cell.from, x) << CharTabCaption(tab) << " " << cell.text;
        EXPECT_LT(cell.from, cell.below);
        // A cell has either both a reference and a sign to show or neither.
        EXPECT_EQ(cell.text.empty(), cell.sign == 0) << "a sign for every reference";
        x = cell.below;
      }
    }
  }
  // Sizes are one more than the last pixel that hits a cell: 414, 149 is the last of the vowels,
  // so the picture is 415 by 150. The width is that of the widest row.
  EXPECT_EQ(CharPictureSize(CharTab::Vowels).width, 415);
  EXPECT_EQ(CharPictureSize(CharTab::Vowels).height, 150);
  EXPECT_EQ(CharPictureSize(CharTab::Various).width, 281);
  EXPECT_EQ(CharPictureSize(CharTab::Various).height, 127);
  EXPECT_EQ(CharPictureSize(CharTab::Math).width, 360);
  EXPECT_EQ(CharPictureSize(CharTab::Math).height, 160);
}

class SpecialCharsClick : public ::testing::Test {
 protected:
  SpecialCharsClick() {
    EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
    ed.SetText("caf bar");
    ed.EmptyUndoBuffer();
    // Puts the caret between "caf" and the blank, so a sign written there completes the word. With
    // the undo buffer emptied just before, only the clicks can be undone.
    ed.SetSelStart(3);
  }
  std::string Text() { return ws.ActiveEditor()->Text(); }
  FakeWorkspace ws;
};

TEST_F(SpecialCharsClick, ASignGoesInAtTheCaretWithABeepAndTheStatusLine) {
  EXPECT_EQ(ClickSpecialChar(ws, CharTab::Vowels, 50, 85), "Character inserted!");
  EXPECT_EQ(Text(), "caf&eacute; bar");
  // The caret moves behind the sign: 3 plus the 8 characters of "&eacute;" is 11.
  EXPECT_EQ(ws.ActiveEditor()->SelStart(), 11);
  EXPECT_EQ(ws.prompts.beeps, 1);
  EXPECT_EQ(ws.Record<SpecialCharsState>().SpecialCharText, "&eacute;");
  EXPECT_EQ(ws.appState.snapshot.CapturedText, "caf bar") << "the snapshot comes before the sign";
}

TEST_F(SpecialCharsClick, AnEmptyCellOrAPointOutsideEveryCellWritesNothingAndKeepsTheSelection) {
  // A good click first, so that a sign is stored which a later click on nothing could wrongly
  // write again.
  ClickSpecialChar(ws, CharTab::Various, 210, 10);
  EXPECT_EQ(Text(), "caf&copy; bar");
  // Selects "bar": "caf" takes 0 to 2, the six characters of "&copy;" 3 to 8 and the blank 9. An
  // insertion, even of an empty text, could replace this selection.
  ws.ActiveEditor()->SetSelStart(10);
  ws.ActiveEditor()->SetSelLength(3);
  // The first point falls in a cell without a sign. The second is beyond the picture, which is 281
  // wide. Both kinds must clear the stored sign and leave the text alone.
  for (const auto& [x, y] : {std::pair{160, 30}, std::pair{300, 10}, std::pair{270, 60}}) {
    // The status line is the same although nothing was inserted.
    EXPECT_EQ(ClickSpecialChar(ws, CharTab::Various, x, y), "Character inserted!");
    EXPECT_EQ(Text(), "caf&copy; bar") << "the previous sign is not repeated (" << x << "," << y << ")";
    EXPECT_EQ(ws.ActiveEditor()->SelText(), "bar");
    EXPECT_EQ(ws.Record<SpecialCharsState>().SpecialCharText, "");
  }
  EXPECT_EQ(ws.prompts.beeps, 4) << "every click beeps";
}

TEST_F(SpecialCharsClick, AThousandClicksLeaveAThousandSignsEachItsOwnUndoStep) {
  // Each sign leaves the caret behind it, so the next click writes after it and the row grows from
  // "caf" to the right.
  for (int i = 0; i < 1000; ++i) ClickSpecialChar(ws, CharTab::Math, 10, 70);
  std::string want = "caf";
  for (int i = 0; i < 1000; ++i) want += "&alpha;";
  EXPECT_EQ(Text(), want + " bar");
  EditSurface& ed = *ws.ActiveEditor();
  ed.Undo();
  // "&alpha;" has 7 characters, so one undone click shortens the expected text by 7.
  EXPECT_EQ(Text(), want.substr(0, want.size() - 7) + " bar") << "Undo takes back the last sign only";
  // Counts from 1 because one click has been undone already; 999 more bring back the starting
  // text.
  for (int i = 1; i < 1000; ++i) ed.Undo();
  EXPECT_EQ(Text(), "caf bar");
  EXPECT_FALSE(ed.CanUndo());
}

TEST_F(SpecialCharsClick, TheLastSignOutlivesThePalette) {
  // Plays the user clicking once while the palette is open. The point 140, 150 lies in the
  // infinity cell, which covers 130 to 159 across and 136 to 159 down.
  ws.prompts.everyDialog["Vowels"] = [this](DialogModel&) {
    ClickSpecialChar(ws, CharTab::Math, 140, 150);
    return true;
  };
  EXPECT_TRUE(ws.Run("mnuChars"));
  EXPECT_EQ(Text(), "caf&infin; bar");
  EXPECT_EQ(ws.Record<SpecialCharsState>().SpecialCharText, "&infin;");
  // Opens the palette again without a click. The stored sign is in the workspace's record and not
  // in the palette, so closing and reopening must not touch it.
  ws.prompts.everyDialog["Vowels"] = [](DialogModel&) { return false; };
  ws.Run("mnuChars");
  EXPECT_EQ(ws.Record<SpecialCharsState>().SpecialCharText, "&infin;") << "opening keeps it";
  EXPECT_EQ(ws.prompts.dialogsRun, (std::vector<std::string>{"Vowels", "Vowels"}));
}

}  // namespace
}  // namespace qm
