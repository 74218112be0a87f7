/*
 * Both converters walk the selection once, gathering characters until a CR LF, or for tables a
 * delimiter, ends the piece, which is then wrapped in tags. A last character outside a line end
 * flushes what is pending; a closing CR LF has already done so and adds nothing more.
 */
#include "tools/text_to_html.h"

namespace qm {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Needs i < s.size(). A lone CR or LF does not count and stays in the text.
bool LineEndAt(std::string_view s, size_t i) { return s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n'; }

}  // namespace

std::string ConvertTextToList(std::string_view s) {
  std::string out = "<UL>";
  out.reserve(s.size() + s.size() / 4 + 16);
  std::string item;
  for (size_t i = 0; i < s.size(); ++i) {
    if (i + 1 == s.size()) {
      item += s[i];
      out.append(kLineEnd).append("<LI>").append(item);
    } else if (LineEndAt(s, i)) {
      out.append(kLineEnd).append("<LI>").append(item);
      item.clear();
      ++i;
    } else {
      item += s[i];
    }
  }
  return out.append(kLineEnd).append("</UL>");
}

std::string ConvertTextToTable(std::string_view s, char delimiter) {
  std::string out = "<TABLE>";
  out.append(kLineEnd);
  out.reserve(s.size() * 2 + 32);
  std::string cell;
  std::string row;
  const auto addCell = [&] {
    row.append(kLineEnd).append("<TD>").append(cell).append("</TD>");
    cell.clear();
  };
  // Adds the pending cell even when it is empty, so "a,b," split at commas gives a, b and an empty
  // cell.
  const auto finishRow = [&] {
    addCell();
    out.append("<TR>").append(row).append("</TR>").append(kLineEnd);
    row.clear();
  };
  for (size_t i = 0; i < s.size(); ++i) {
    const bool last = i + 1 == s.size();
    if (s[i] == delimiter) {
      addCell();
      // The last line keeps its row when it ends in the delimiter.
      if (last) finishRow();
    } else if (last) {
      cell += s[i];
      finishRow();
    } else if (LineEndAt(s, i)) {
      finishRow();
      ++i;
    } else {
      cell += s[i];
    }
  }
  return out.append("</TABLE>");
}

}  // namespace qm
