#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct FileFilterEntry {
  std::string label;                  // what the dialog shows
  std::vector<std::string> patterns;  // what it matches
};

// Splits a filter list of alternating descriptions and patterns separated by
// "|" ("HTML (*.htm;*.html)|*.htm;*.html|All Files (*.*)|*.*"). Patterns are
// separated by ";". "*.*" means every file, dotted or not, so it becomes "*".
std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter);

}  // namespace qm
