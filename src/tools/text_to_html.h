#pragma once

#include <string>
#include <string_view>

namespace qm {

// A bulleted list with one item per line of `selection` (lines end in
// CR LF): "<UL>", then CR LF + "<LI>" + line for each line, then CR LF +
// "</UL>". A final line end adds no empty item; an empty selection gives
// "<UL>" CR LF "</UL>".
std::string ConvertTextToList(std::string_view selection);

// A table with one row per line of `selection`, cells split at `delimiter`:
// "<TABLE>" CR LF, then for each line "<TR>", CR LF + "<TD>" + cell +
// "</TD>" for each cell, "</TR>" CR LF; then "</TABLE>". Two delimiters in a
// row make an empty cell, and a line (the last one too) that ends in the
// delimiter ends in an empty cell.
std::string ConvertTextToTable(std::string_view selection, char delimiter);

}  // namespace qm
