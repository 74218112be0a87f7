// The list and table conversions over any selection: the frame is always
// there, and without markup in the selection there is one item or row per
// line (a final line end adds none) and one cell more than delimiters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "tools/text_to_html.h"

namespace {

size_t Count(std::string_view s, std::string_view what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string_view::npos; at = s.find(what, at + what.size())) ++n;
  return n;
}

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Lines as the conversions see them: split at CR LF, a final CR LF ending
// the last line rather than starting an empty one.
size_t Lines(std::string_view s) {
  if (s.empty()) return 0;
  return Count(s, "\r\n") + (EndsWith(s, "\r\n") ? 0 : 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    FUZZ_CHECK(qm::ConvertTextToList("") == "<UL>\r\n</UL>");
    FUZZ_CHECK(qm::ConvertTextToTable("", ' ') == "<TABLE>\r\n</TABLE>");
    return 0;
  }
  // The first byte picks the delimiter; the rest is the selection.
  const char delimiters[] = {' ', '\t', ','};
  const char delimiter = delimiters[data[0] % 3];
  const std::string_view s(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string list = qm::ConvertTextToList(s);
  const std::string table = qm::ConvertTextToTable(s, delimiter);
  FUZZ_CHECK(list.rfind("<UL>", 0) == 0 && EndsWith(list, "\r\n</UL>"));
  FUZZ_CHECK(table.rfind("<TABLE>\r\n", 0) == 0 && EndsWith(table, "</TABLE>"));
  if (s.find('<') != std::string_view::npos) return 0;
  FUZZ_CHECK(Count(list, "<LI>") == Lines(s));
  // A CR LF whose CR ends a cell cannot be split by the delimiter (never a
  // CR or LF), so rows and cells follow the lines and delimiters.
  FUZZ_CHECK(Count(table, "<TR>") == Lines(s));
  size_t delimitersSeen = 0;
  for (const char c : s) delimitersSeen += c == delimiter;
  FUZZ_CHECK(Count(table, "<TD>") == Lines(s) + delimitersSeen);
  return 0;
}
