#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct FileFilterEntry {
  std::string label;                  // what the dialog shows, exactly as given
  std::vector<std::string> patterns;  // what it matches
  // The entry lists programs. Programs here carry no ".exe": such an entry
  // matches every name and the dialog keeps only the executable files.
  bool executables = false;
};

// Splits a filter list of alternating descriptions and patterns separated by
// "|" ("HTML (*.htm;*.html)|*.htm;*.html|All Files (*.*)|*.*"). Patterns are
// separated by ";" (or ","). "*.*" means every file, dotted or not, so it
// becomes "*"; an entry with "*.exe" (any case) lists executable files.
std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter);

}  // namespace qm
