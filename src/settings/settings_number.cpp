/*
 * Turns the text of a stored setting into a 16-bit integer in one left-to-right pass, without
 * floating point. The digits before the point build a whole number, those after it only pick the
 * rounding direction, and sign and range limits come last. Text after the number is ignored.
 */
#include "settings/settings_number.h"

#include <limits>

namespace qm {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int16_t SettingsNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // Whole part, saturating well past the 16-bit range.
  long whole = 0;
  bool anyDigit = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    anyDigit = true;
    // Once the value has seven digits, later ones are consumed but dropped: it cannot overflow and
    // still clamps below.
    if (whole < 1'000'000) whole = whole * 10 + (text[i] - '0');
  }
  // The fraction decides rounding only: below, exactly, or above one half.
  int half = -1;  // -1 below, 0 exactly a half, 1 above
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (i < text.size() && IsDigit(text[i])) {
      anyDigit = true;
      const int first = text[i++] - '0';
      bool restNonZero = false;
      for (; i < text.size() && IsDigit(text[i]); ++i) restNonZero |= text[i] != '0';
      if (first > 5 || (first == 5 && restNonZero))
        half = 1;
      else if (first == 5)
        half = 0;
    }
  }
  if (!anyDigit) return 0;
  // Runs before the sign is applied: "2.5" stays 2, "3.5" becomes 4 and "-3.5" becomes -4.
  if (half == 1 || (half == 0 && whole % 2 == 1)) ++whole;
  const long value = negative ? -whole : whole;
  if (value > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (value < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(value);
}

}  // namespace qm
