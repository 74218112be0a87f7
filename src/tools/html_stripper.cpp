#include "tools/html_stripper.h"

#include <array>

namespace qm {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kLineWidth = 80;

struct Row {
  std::string_view match;  // compared without regard to case
  std::string_view output;
};

const std::string& RuleText() {
  static const std::string rule = std::string(kLineEnd) + std::string(93, '-') + std::string(kLineEnd);
  return rule;
}

// Tags by the characters right after "<", in upper case; the first row that
// matches gives the text, and anything else gives nothing.
const std::array<Row, 6>& TagRows() {
  static const std::array<Row, 6> rows{{
      {"BR>", kLineEnd},
      {"HR", RuleText()},
      {"LI>", kLineEnd},
      {"/H", kLineEnd},  // headings, HEAD and HTML
      {"/CENTER", kLineEnd},
      {"IMG", " [IMAGE] "},
  }};
  return rows;
}

// Entities by the characters after "&"; exactly the matched characters are
// consumed, so "&eacute;" gives "e" and then "acute;" as text.
constexpr std::array<Row, 15> kEntityRows{{
    {"quot;", "\""},
    {"nbsp;", " "},
    {"lt;", "<"},
    {"gt;", ">"},
    {"amp;", "&"},
    {"ouml;", "o"},
    {"ntilde;", "\xF1"},
    {"ae", "ae"},
    {"a", "a"},
    {"e", "e"},
    {"o", "o"},
    {"u", "u"},
    {"i", "i"},
    {"c", "c"},
    {"y", "y"},
}};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `text` at `at` begins with `match`, letters compared in lower case.
bool MatchesAt(std::string_view text, size_t at, std::string_view match) {
  if (text.size() - at < match.size()) return false;
  for (size_t k = 0; k < match.size(); ++k)
    if (Lower(text[at + k]) != Lower(match[k])) return false;
  return true;
}

}  // namespace

std::string StripHtml(std::string_view t) {
  std::string out;
  out.reserve(t.size() + t.size() / 40 + 2);
  std::string line;
  const size_t n = t.size();
  size_t i = 0;
  while (i < n) {
    const char c = t[i];
    if (c == '\r' && i + 1 < n && t[i + 1] == '\n') {
      i += 2;
    } else if (c == '&') {
      ++i;
      for (const Row& row : kEntityRows)
        if (MatchesAt(t, i, row.match)) {
          line += row.output;
          i += row.match.size();
          break;
        }
    } else if (c == '<') {
      ++i;
      for (const Row& row : TagRows())
        if (MatchesAt(t, i, row.match)) {
          line += row.output;
          break;
        }
      const size_t close = t.find('>', i);
      i = close == std::string_view::npos ? n : close + 1;
    } else {
      line += c;
      ++i;
    }
    if (line.size() == kLineWidth) {
      out.append(line).append(kLineEnd);
      line.clear();
    }
  }
  out.append(line).append(kLineEnd);
  return out;
}

}  // namespace qm
