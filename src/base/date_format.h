#pragma once

#include <string>

#include "base/clock.h"

namespace qm {

// "December 16, 2026 ": full month name, two-digit day, comma, four-digit year
// and a trailing space.
std::string LongDateText(const DateTime& t);
// "7:05 PM" (h:mm AM/PM) or, with twoDigitHour, "07:05 PM" (hh:mm AM/PM).
// Midnight and noon are 12.
std::string TimeText(const DateTime& t, bool twoDigitHour = false);
// The date-and-time text tag commands insert: LongDateText, two blanks, then
// TimeText, so three blanks stand between year and time.
std::string DateAndTimeText(const DateTime& t);

}  // namespace qm
