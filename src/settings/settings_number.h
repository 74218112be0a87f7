#pragma once

#include <cstdint>
#include <string_view>

namespace qm {

// Reads a stored number: leading blanks are skipped, the longest leading
// decimal number (optional sign, digits, optional fraction) is taken, text
// without one reads as 0, and the result is the nearest 16-bit integer with
// halves going to the even neighbour. A number outside the 16-bit range reads
// as the nearest limit, -32768 or 32767.
std::int16_t SettingsNumber(std::string_view text);

}  // namespace qm
