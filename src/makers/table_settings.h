#pragma once

#include <string>

namespace qm {

// What Table Properties hands to the Table Maker: the size of the grid and
// the attribute strings of the TABLE start tag and its caption. Every
// attribute string is empty or begins with a space, its value as typed.
struct TableSettings {
  int rows = 10;
  int columns = 10;
  std::string border;            // " BORDER" or " BORDER=" + size
  std::string cellSpacing;       // " CELLSPACING=" + text
  std::string cellPadding;       // " CELLPADDING=" + text
  std::string width;             // " WIDTH=" + quoted text
  std::string height;            // " HEIGHT=" + quoted text
  std::string backgroundColor;   // " BGCOLOR=" + text
  std::string borderColor;       // " BORDERCOLOR=" + text, only with a border
  std::string borderColorLight;  // " BORDERCOLORLIGHT=" + text, likewise
  std::string borderColorDark;   // " BORDERCOLORDARK=" + text, likewise
  std::string caption;           // CRLF "<CAPTION" alignment ">" text "</CAPTION>"
};

}  // namespace qm
