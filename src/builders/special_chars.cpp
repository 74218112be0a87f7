/*
 * Turns a click on one of three character pictures into an HTML reference and writes that into the
 * active document. Each tab has a table of rows by vertical range, and each row has cells by
 * horizontal range, in the picture's own coordinates; a cell with empty text is a blank spot.
 * ClickSpecialChar finds the cell and stores its text in the shared SpecialCharsState, and
 * InsertSpecialChar writes whatever that record holds. Rows and cells must stay in ascending
 * order, because CharPictureSize takes the last ones as the picture's edges.
 */
#include "builders/special_chars.h"

#include <algorithm>

#include "base/app_state.h"
#include "base/edit_surface.h"
#include "base/undo_snapshot.h"
#include "base/workspace.h"
#include "builders/special_chars_state.h"

namespace qm {
namespace {

// The rows of the accented letters, capitals above their small letters.
// clang-format off
const std::vector<CharRow> kVowels{
    {0, 28, {{0, 37, "&Agrave;", U'\u00C0'}, {37, 77, "&Aacute;", U'\u00C1'}, {77, 115, "&Acirc;", U'\u00C2'},
             {115, 153, "&Atilde;", U'\u00C3'}, {153, 192, "&Auml;", U'\u00C4'}, {192, 230, "&Aring;", U'\u00C5'},
             {230, 267, "&AElig;", U'\u00C6'}}},
    {28, 51, {{0, 37, "&agrave;", U'\u00E0'}, {37, 77, "&aacute;", U'\u00E1'}, {77, 115, "&acirc;", U'\u00E2'},
              {115, 153, "&atilde;", U'\u00E3'}, {153, 192, "&auml;", U'\u00E4'}, {192, 230, "&aring;", U'\u00E5'},
              {230, 267, "&aelig;", U'\u00E6'}}},
    {51, 75, {{0, 37, "&Egrave;", U'\u00C8'}, {37, 77, "&Eacute;", U'\u00C9'}, {77, 115, "&Ecirc;", U'\u00CA'},
              {115, 153, "&Euml;", U'\u00CB'}, {153, 192, "&Igrave;", U'\u00CC'}, {192, 230, "&Iacute;", U'\u00CD'},
              {230, 267, "&Icirc;", U'\u00CE'}, {267, 300, "&Iuml;", U'\u00CF'}}},
    {75, 98, {{0, 37, "&egrave;", U'\u00E8'}, {37, 77, "&eacute;", U'\u00E9'}, {77, 115, "&ecirc;", U'\u00EA'},
              {115, 153, "&euml;", U'\u00EB'}, {153, 192, "&igrave;", U'\u00EC'}, {192, 230, "&iacute;", U'\u00ED'},
              {230, 267, "&icirc;", U'\u00EE'}, {267, 300, "&iuml;", U'\u00EF'}}},
    {98, 124, {{0, 37, "&Ograve;", U'\u00D2'}, {37, 77, "&Oacute;", U'\u00D3'}, {77, 115, "&Ocirc;", U'\u00D4'},
               {115, 153, "&Otilde;", U'\u00D5'}, {153, 192, "&Ouml;", U'\u00D6'}, {192, 230, "&Ugrave;", U'\u00D9'},
               {230, 267, "&Uacute;", U'\u00DA'}, {267, 306, "&Ucirc;", U'\u00DB'}, {306, 345, "&Uuml;", U'\u00DC'},
               {345, 380, "&Yacute;", U'\u00DD'}}},
    {124, 150, {{0, 37, "&ograve;", U'\u00F2'}, {37, 77, "&oacute;", U'\u00F3'}, {77, 115, "&ocirc;", U'\u00F4'},
                {115, 153, "&otilde;", U'\u00F5'}, {153, 192, "&ouml;", U'\u00F6'}, {192, 230, "&ugrave;", U'\u00F9'},
                {230, 267, "&uacute;", U'\u00FA'}, {267, 306, "&ucirc;", U'\u00FB'}, {306, 345, "&uuml;", U'\u00FC'},
                {345, 380, "&yacute;", U'\u00FD'}, {380, 415, "&yuml;", U'\u00FF'}}},
};

// Figures, marks and currency, then the letters outside the vowels.
const std::vector<CharRow> kVarious{
    {0, 23, {{0, 22, "&#185;", U'\u00B9'}, {22, 50, "&#178;", U'\u00B2'}, {50, 76, "&#179;", U'\u00B3'},
             {76, 100, "&#176;", U'\u00B0'}, {100, 127, "&#188;", U'\u00BC'}, {127, 153, "&#189;", U'\u00BD'},
             {153, 179, "&#190;", U'\u00BE'}, {179, 203, "&#177;", U'\u00B1'}, {203, 230, "&copy;", U'\u00A9'},
             {230, 255, "&reg;", U'\u00AE'}, {255, 281, "&trade;", U'\u2122'}}},
    {23, 50, {{0, 22, "&#191;", U'\u00BF'}, {22, 50, "&#161;", U'\u00A1'}, {50, 76, "&lt;", U'<'},
              {76, 100, "&gt;", U'>'}, {100, 127, "&#171;", U'\u00AB'}, {127, 153, "&#187;", U'\u00BB'},
              {153, 179, "", 0}, {179, 203, "&#166;", U'\u00A6'}, {203, 230, "&#182;", U'\u00B6'},
              {230, 255, "&#167;", U'\u00A7'}, {255, 281, "", 0}}},
    {50, 73, {{0, 22, "&#163;", U'\u00A3'}, {22, 50, "&#162;", U'\u00A2'}, {50, 76, "&#165;", U'\u00A5'},
              {76, 100, "&#164;", U'\u00A4'}, {100, 127, "&#168;", U'\u00A8'}, {127, 153, "&quot;", U'"'},
              {153, 179, "&#180;", U'\u00B4'}, {179, 203, "&#184;", U'\u00B8'}, {203, 230, "&#181;", U'\u00B5'},
              {230, 255, "&amp;", U'&'}, {255, 281, "", 0}}},
    {73, 98, {{0, 22, "&Ccedil;", U'\u00C7'}, {22, 50, "&Ntilde;", U'\u00D1'}, {50, 76, "&Oslash;", U'\u00D8'},
              {76, 100, "&THORN;", U'\u00DE'}, {100, 127, "&ETH;", U'\u00D0'}, {127, 153, "&szlig;", U'\u00DF'},
              {153, 281, "", 0}}},
    {98, 127, {{0, 22, "&ccedil;", U'\u00E7'}, {22, 50, "&ntilde;", U'\u00F1'}, {50, 76, "&oslash;", U'\u00F8'},
               {76, 100, "&thorn;", U'\u00FE'}, {100, 127, "&eth;", U'\u00F0'}, {127, 281, "", 0}}},
};

// Greek capitals and small letters, then mathematical signs. Infinity and
// "not identical to" are written as references every browser knows:
// "&infin;" and "&#8802;".
const std::vector<CharRow> kMath{
    {0, 30, {{0, 28, "&Alpha;", U'\u0391'}, {28, 56, "&Beta;", U'\u0392'}, {56, 84, "&Chi;", U'\u03A7'},
             {84, 112, "&Delta;", U'\u0394'}, {112, 140, "&Epsilon;", U'\u0395'}, {140, 168, "&Phi;", U'\u03A6'},
             {168, 192, "&Gamma;", U'\u0393'}, {192, 221, "&Eta;", U'\u0397'}, {221, 241, "&Iota;", U'\u0399'},
             {241, 267, "", 0}, {267, 296, "&Kappa;", U'\u039A'}, {296, 324, "&Lambda;", U'\u039B'},
             {324, 360, "&Mu;", U'\u039C'}}},
    {30, 56, {{0, 28, "&Nu;", U'\u039D'}, {28, 57, "&Omicron;", U'\u039F'}, {57, 88, "&Pi;", U'\u03A0'},
              {88, 117, "&Theta;", U'\u0398'}, {117, 142, "&Rho;", U'\u03A1'}, {142, 167, "&Sigma;", U'\u03A3'},
              {167, 193, "&Tau;", U'\u03A4'}, {193, 220, "&Upsilon;", U'\u03A5'}, {220, 243, "", 0},
              {243, 272, "&Omega;", U'\u03A9'}, {272, 299, "&Xi;", U'\u039E'}, {299, 328, "&Psi;", U'\u03A8'},
              {328, 360, "&Zeta;", U'\u0396'}}},
    {56, 84, {{0, 28, "&alpha;", U'\u03B1'}, {28, 53, "&beta;", U'\u03B2'}, {53, 77, "&chi;", U'\u03C7'},
              {77, 101, "&delta;", U'\u03B4'}, {101, 122, "&epsilon;", U'\u03B5'}, {122, 146, "&phi;", U'\u03C6'},
              {146, 167, "&gamma;", U'\u03B3'}, {167, 193, "&eta;", U'\u03B7'}, {193, 213, "&iota;", U'\u03B9'},
              {213, 239, "", 0}, {239, 264, "&kappa;", U'\u03BA'}, {264, 288, "&lambda;", U'\u03BB'},
              {288, 313, "&mu;", U'\u03BC'}}},
    {84, 108, {{0, 28, "&nu;", U'\u03BD'}, {28, 52, "&omicron;", U'\u03BF'}, {52, 76, "&pi;", U'\u03C0'},
               {76, 100, "&theta;", U'\u03B8'}, {100, 124, "&rho;", U'\u03C1'}, {124, 150, "&sigma;", U'\u03C3'},
               {150, 171, "&tau;", U'\u03C4'}, {171, 197, "&upsilon;", U'\u03C5'}, {197, 225, "", 0},
               {225, 252, "&omega;", U'\u03C9'}, {252, 275, "&xi;", U'\u03BE'}, {275, 304, "&psi;", U'\u03C8'},
               {304, 330, "&zeta;", U'\u03B6'}}},
    {108, 136, {{0, 202, "", 0}, {202, 229, "&equiv;", U'\u2261'}, {229, 257, "&#8802;", U'\u2262'}}},
    {136, 160, {{0, 28, "&lt;", U'<'}, {28, 51, "&gt;", U'>'}, {51, 76, "&le;", U'\u2264'},
                {76, 101, "&ge;", U'\u2265'}, {101, 130, "&empty;", U'\u2205'}, {130, 160, "&infin;", U'\u221E'}}},
};
// clang-format on

}  // namespace

std::string_view CharTabCaption(CharTab tab) {
  switch (tab) {
    case CharTab::Vowels: return "Vowels";
    case CharTab::Various: return "Various";
    case CharTab::Math: return "Math";
  }
  // Reached only by a value not handled above. Leaving out a default case lets compilers warn when
  // an enumerator is missing from the switch.
  return {};
}

// Hands out a reference to a table that lives as long as the program, so the cell pointers
// CharCellAt takes from it stay valid.
const std::vector<CharRow>& CharGrid(CharTab tab) {
  switch (tab) {
    case CharTab::Vowels: return kVowels;
    case CharTab::Various: return kVarious;
    case CharTab::Math: return kMath;
  }
  // An unhandled value falls back to the vowels, so callers get a usable table in any case.
  return kVowels;
}

// The width is the right edge of the widest row and the height is the lower edge of the last row.
// For the vowels the longest row ends at 415 and the last row at 150, which gives 415 by 150.
PictureSize CharPictureSize(CharTab tab) {
  const std::vector<CharRow>& rows = CharGrid(tab);
  int width = 0;
  // In a cell, below is the right edge, while in a row it is the lower edge. A row without cells
  // is skipped, since back() needs at least one.
  for (const CharRow& row : rows)
    if (!row.cells.empty()) width = std::max(width, row.cells.back().below);
  return {width, rows.empty() ? 0 : rows.back().below};
}

// Gives null for a point outside the table, but a valid pointer for a blank spot, so callers have
// to check the text too. On the vowels tab the point 37, 28 lies in the second row and its second
// cell, the small a with an acute accent.
const CharCell* CharCellAt(CharTab tab, int x, int y) {
  for (const CharRow& row : CharGrid(tab)) {
    // The start of a range belongs to it and the end does not, so a point on a shared edge falls
    // into the later row: y 28 is past the row 0 to 28 and inside 28 to 51.
    if (y < row.from || y >= row.below) continue;
    for (const CharCell& cell : row.cells)
      if (x >= cell.from && x < cell.below) return &cell;
    // Rows do not overlap, so no other row can match. This is reached to the right of a short row,
    // such as x 300 in the first row of vowels, which ends at 267.
    return nullptr;
  }
  return nullptr;
}

// Stores the text before inserting, as InsertSpecialChar takes no text of its own. The return
// value is the same for each click and does not tell whether a character was written.
std::string_view ClickSpecialChar(Workspace& workspace, CharTab tab, int x, int y) {
  const CharCell* cell = CharCellAt(tab, x, y);
  // A reference into the shared record, so the assignment below is already what InsertSpecialChar
  // reads.
  std::string& text = workspace.Record<SpecialCharsState>().SpecialCharText;
  // A miss empties the record too, so the character of an earlier click is not left in it.
  text = cell ? std::string(cell->text) : std::string();
  // Sounds for each click, also on a blank spot.
  workspace.services().prompts.Beep();
  // Writing an empty text would replace the user's selection with nothing, so blank spots stop
  // here.
  if (!text.empty()) InsertSpecialChar(workspace);
  return kCharInserted;
}

// Can be called without a click, and then writes the text of the last one. With no active editor
// it does nothing and the record keeps its text.
void InsertSpecialChar(Workspace& workspace) {
  EditSurface* editor = workspace.ActiveEditor();
  if (!editor) return;
  // Has to come before the write, while the editor still holds the old text.
  CaptureActiveText(workspace.state().snapshot, *editor);
  UndoGroup step(*editor);
  // Takes the place of the selection, if there is one. What goes in is the reference from the
  // table, such as &eacute;, and not the character itself.
  editor->SetSelText(workspace.Record<SpecialCharsState>().SpecialCharText);
}

}  // namespace qm
