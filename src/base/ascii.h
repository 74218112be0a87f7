#pragma once

#include <string>
#include <string_view>

namespace qm {

// ASCII-only case folding: the program compares settings words, tag names and
// captions without regard to case, and never through the locale.
char AsciiLower(char c);
std::string AsciiLower(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace qm
