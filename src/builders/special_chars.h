#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/prompts.h"

namespace qm {

class Workspace;

// The Special Characters palette (Vowels) without its window: three
// pictures of signs laid out as grids of cells in the picture's pixels. A
// value v lies in a range [from, below) when from <= v < below.

enum class CharTab { Vowels, Various, Math };

// A cell of a row: its horizontal range, the character reference it
// inserts and the sign the picture shows there. A cell without a sign has an
// empty text and sign 0.
struct CharCell {
  int from;
  int below;
  std::string_view text;
  char32_t sign;
};

// A row of a picture: its vertical range and its cells, left to right.
struct CharRow {
  int from;
  int below;
  std::vector<CharCell> cells;
};

struct PictureSize {
  int width;
  int height;
};

inline constexpr CharTab kCharTabs[] = {CharTab::Vowels, CharTab::Various, CharTab::Math};

// The tab's caption: "Vowels", "Various", "Math".
std::string_view CharTabCaption(CharTab tab);
const std::vector<CharRow>& CharGrid(CharTab tab);
// The picture is as wide as its widest row and as tall as its rows together.
PictureSize CharPictureSize(CharTab tab);
// The cell under a point of the picture, or nullptr when the point lies
// outside every row or cell.
const CharCell* CharCellAt(CharTab tab, int x, int y);

// What the status line shows after a click.
inline constexpr std::string_view kCharInserted = "Character inserted!";

// A click in a picture (on the release of any mouse button): the cell's
// text becomes SpecialCharText, the system beeps, and a cell with a sign
// writes it (InsertSpecialChar). A click on a cell without a sign, or
// outside every cell, sets the empty text and writes nothing, so it never
// repeats the previous sign. Returns what the tab's status line shows.
std::string_view ClickSpecialChar(Workspace& workspace, CharTab tab, int x, int y);

// Writes SpecialCharText over the selection of the active document as one
// undo step, after the undo snapshot; the caret ends after it.
void InsertSpecialChar(Workspace& workspace);

// The palette's model: the palette writes into the document by itself, so
// the model carries nothing.
class SpecialCharsModel : public DialogModel {};

}  // namespace qm
