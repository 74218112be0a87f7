#pragma once

#include <string>
#include <string_view>

#include "base/rgb.h"

namespace qm {

struct TableSettings;
class TableGrid;

// The finished table: the TABLE start tag with the settings' attributes and
// caption block, one indented TR block per row with one line per cell (TH
// or TD with the cell's attributes, a FONT tag when a font property is set,
// the text), and "</TABLE>" with no line end. Lines end in CR LF.
std::string GenerateTable(const TableSettings& settings, const TableGrid& grid);

// The colour a swatch shows for a colour text: the first six characters as
// hexadecimal digits, red first; a character that is no hexadecimal digit,
// or a missing one, counts 0. An empty text gives the dialogs' grey.
Rgb HexColorToRgb(std::string_view text);

}  // namespace qm
