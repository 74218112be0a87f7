/*
 * Turns a DateTime into fixed English text, whatever the locale; DateAndTimeText joins the results
 * of the other two functions.
 */
#include "base/date_format.h"

#include <array>
#include <cstdio>

namespace qm {

std::string LongDateText(const DateTime& t) {
  static constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
  // A month outside 1 to 12 falls back to January, which keeps the index inside the table.
  const int m = (t.month >= 1 && t.month <= 12) ? t.month - 1 : 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s %02d, %04d ", kMonths[static_cast<size_t>(m)], t.day, t.year);
  return buf;
}

std::string TimeText(const DateTime& t, bool twoDigitHour) {
  // Hour 19 gives 7, while 0 and 12 leave remainder 0 and become 12.
  const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char buf[32];
  std::snprintf(buf, sizeof buf, twoDigitHour ? "%02d:%02d %s" : "%d:%02d %s", h12, t.minute,
                t.hour < 12 ? "AM" : "PM");
  return buf;
}

std::string DateAndTimeText(const DateTime& t) { return LongDateText(t) + "  " + TimeText(t); }

}  // namespace qm
