/*
 * Turns a "|"-separated filter string into entries by splitting twice: first into alternating
 * labels and pattern lists, then each list into single globs. Empty input gives no entries, and an
 * entry that is made always ends up with at least one pattern.
 */
#include "base/file_filter.h"

#include "base/ascii.h"

namespace qm {
namespace {

std::vector<std::string> Split(std::string_view s, char sep) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    const auto at = s.find(sep, from);
    // For the last piece `at` is npos and substr cuts the count to what is left. A separator at
    // the end yields an empty last piece.
    parts.emplace_back(s.substr(from, at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  return parts;
}

}  // namespace

std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter) {
  std::vector<FileFilterEntry> entries;
  if (filter.empty()) return entries;
  const auto parts = Split(filter, '|');
  for (size_t i = 0; i < parts.size(); i += 2) {
    FileFilterEntry e;
    e.label = parts[i];
    // A label without a pattern list after it matches everything.
    const std::string pattern = i + 1 < parts.size() ? parts[i + 1] : "*";
    // Patterns are separated by ";"; a "," between them (as in "*.htm, *.html")
    // separates them too, so that every pattern matches its files.
    std::string separated = pattern;
    for (char& c : separated)
      if (c == ',') c = ';';
    for (std::string p : Split(separated, ';')) {
      while (!p.empty() && p.front() == ' ') p.erase(0, 1);
      while (!p.empty() && p.back() == ' ') p.pop_back();
      if (p.empty()) continue;
      if (EqualsNoCase(p, "*.exe")) e.executables = true;
      e.patterns.push_back(p == "*.*" ? "*" : p);
    }
    // "*.exe;*.com" ends as the single pattern "*" with `executables` set.
    if (e.patterns.empty() || e.executables) e.patterns.assign(1, "*");
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace qm
