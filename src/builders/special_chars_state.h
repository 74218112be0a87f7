#pragma once

#include <string>

namespace qm {

// What the Special Characters palette keeps between its openings.
struct SpecialCharsState {
  // The text of the last cell clicked ("&eacute;"); empty after a click on
  // a cell without a sign, and at start-up.
  std::string SpecialCharText;
};

}  // namespace qm
