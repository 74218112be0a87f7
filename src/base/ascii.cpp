/*
 * Folds case by byte arithmetic, so bytes outside A to Z, those of UTF-8 sequences included, pass
 * through unchanged.
 */
#include "base/ascii.h"

#include <algorithm>

namespace qm {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string AsciiLower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) { return AsciiLower(c); });
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // Sizes go first: std::equal reads as many bytes of b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace qm
